// The base of the tutorial's two small windows: a frame without its close button, a title, a few
// lines of text and one button ("Panel/Button") that closes the window; what the closing means to
// the tutorial is the window's own.
#pragma once

#include <string_view>

#include "engine/signals/Connection.h"
#include "game/ui/WindowBase.h"

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
}  // namespace gravetap::engine
namespace gravetap::tutorial {
class TutorialManager;
}

namespace gravetap::windows {

struct WindowFrame;

class TutorialPanelWindow : public ui::WindowBase {
public:
    /// The terms of the window's three texts.
    struct Terms {
        std::string_view title;
        std::string_view text;
        std::string_view button;
    };

protected:
    TutorialPanelWindow(const WindowFrame& frame, engine::Scene& scene,
                        const engine::Localisation& localisation, const Terms& terms);

    void SetTutorial(tutorial::TutorialManager& tutorialManager) noexcept {
        _tutorialManager = &tutorialManager;
    }
    /// Null, and logged, while the tutorial has not been handed over.
    [[nodiscard]] tutorial::TutorialManager* Tutorial() const;

private:
    void OnButton(engine::Button& button);

    tutorial::TutorialManager* _tutorialManager = nullptr;
    engine::Connection _clicked;
};

}  // namespace gravetap::windows
