// The full-screen panel an ad plays in, over everything else: a dark layer that keeps touches from
// the game, the video (touching it visits the advertiser), a countdown of whole seconds and a close
// button that is always there. One panel serves every ad of the network, one ad at a time.
#pragma once

#include <string_view>

#include "engine/signals/Connection.h"

namespace gravetap::engine {

class Button;
class Scene;
class SceneObject;
class TextLabel;
class Transform;

class AdPanel {
public:
    /// What the panel tells the ad it is showing.
    class IListener {
    public:
        virtual void OnPanelCloseClicked() = 0;
        virtual void OnPanelVideoClicked() = 0;

    protected:
        ~IListener() = default;
    };

    /// Stable names, so that automation finds the widgets by path ("AdPanel/Close").
    static constexpr const char* RootName = "AdPanel";
    static constexpr const char* VideoName = "Video";
    static constexpr const char* CountdownName = "Countdown";
    static constexpr const char* CloseName = "Close";

    /// Builds the panel, hidden, as the last child of `parent`, which should be the root of the
    /// canvas drawn over all others. The scene owns the widgets and must outlive the panel.
    AdPanel(Scene& scene, Transform& parent, std::string_view fontName);
    AdPanel(const AdPanel&) = delete;
    AdPanel& operator=(const AdPanel&) = delete;
    ~AdPanel() = default;

    [[nodiscard]] bool IsOpen() const noexcept { return _listener != nullptr; }
    [[nodiscard]] const SceneObject& Root() const noexcept { return *_root; }
    [[nodiscard]] const TextLabel& Countdown() const noexcept { return *_countdown; }
    [[nodiscard]] Button& CloseButton() const noexcept { return *_close; }
    [[nodiscard]] Button& VideoButton() const noexcept { return *_video; }

    /// Shows the panel for `listener`, counting down from `secondsLeft`; false when it is taken.
    bool Open(IListener& listener, int secondsLeft);
    /// The seconds still to watch; at 0 the video is over and no longer visits the advertiser.
    void ShowSecondsLeft(int secondsLeft);
    /// Hides the panel; harmless when it is closed.
    void Close();

private:
    void OnCloseClicked(Button& button);
    void OnVideoClicked(Button& button);

    SceneObject* _root = nullptr;
    TextLabel* _countdown = nullptr;
    Button* _close = nullptr;
    Button* _video = nullptr;
    IListener* _listener = nullptr;
    Connection _closeClicked;
    Connection _videoClicked;
};

}  // namespace gravetap::engine
