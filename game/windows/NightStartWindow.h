// The offer of the night: what it would pay in medals, and the button that starts it. While the
// night lock runs, a countdown shows when the night comes free and only a watched video starts it;
// when the lock runs out with the window open, the free button takes the video button's place.
#pragma once

#include "engine/scheduling/Scheduler.h"
#include "engine/signals/Connection.h"
#include "game/shared/AdType.h"
#include "game/ui/WindowBase.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::engine {
class Localisation;
}

namespace gravetap::windows {

struct WindowFrame;
struct WindowServices;

class NightStartWindow final : public ui::WindowBase {
public:
    static constexpr const char* DescriptionTerm = "NightStartWindowText";
    static constexpr const char* TimerTerm = "NightStartWindowTimerText";
    static constexpr double TickSeconds = 1.0;

    static NightStartWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                   engine::Scheduler& scheduler, const engine::Localisation& localisation);

    NightStartWindow(const WindowFrame& frame, engine::Scene& scene, engine::Scheduler& scheduler,
                     const engine::Localisation& localisation);
    ~NightStartWindow() override;

    void Inject(const WindowServices& services) noexcept { _services = &services; }

    [[nodiscard]] bool IsCountingDown() const noexcept { return _timerTask != engine::ScheduleHandle{}; }

protected:
    void OnGOEnable() override;
    void OnGODisable() override;
    void OnShowStart() override;
    void OnDisplayChanged() override;
    void OnHideStart() override;
    void PlayShowAnimation() override;

private:
    [[nodiscard]] bool IsLockRunning() const;
    /// The free button starts the night: no lock runs, or the first night's lesson waives it.
    [[nodiscard]] bool OffersFreeNight() const;
    void StopTimer();
    void Tick();
    void ShowButtons(bool locked);
    void OnAdFinished(shared::AdType adType, bool isFinished);
    /// The night has started: the window gives way, to the end window when the night is won at once.
    void OnNightStarted();
    void OnStartWithAdButton(engine::Button& button);
    void OnStartWithoutAdButton(engine::Button& button);
    void OnCloseButton(engine::Button& button);

    engine::Scheduler& _scheduler;
    const engine::Localisation& _localisation;
    engine::TextLabel& _descriptionText;
    engine::TextLabel& _timerText;
    WindowWidgets::ButtonWidget _startWithAdButton;
    WindowWidgets::ButtonWidget _startWithoutAdButton;
    engine::ScheduleHandle _timerTask{};
    const WindowServices* _services = nullptr;
    engine::Connection _adFinished;
    engine::Connection _closeClicked;
    engine::Connection _adClicked;
    engine::Connection _freeClicked;
};

}  // namespace gravetap::windows
