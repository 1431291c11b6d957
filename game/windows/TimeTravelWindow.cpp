// The jump runs while the blocker is opaque, so the field is cleared and refilled out of sight; the
// copy of the HUD is written before and after it so that the player sees what the jump brought.
#include "game/windows/TimeTravelWindow.h"

#include <fmt/format.h>

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/localisation/Localisation.h"
#include "engine/logging/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/windows/ITimeTravelApplier.h"

namespace gravetap::windows {

namespace MessageWindowAnimation = ui::MessageWindowAnimation;

// The services stay empty here, and every use of them below checks for that.
TimeTravelWindow::TimeTravelWindow(const ui::WindowParts& parts, const Texts& texts, engine::TweenEngine& tweens,
                                   engine::Scheduler& scheduler, const engine::Localisation& localisation) noexcept
    : UpdatableWindowBase(parts), _texts(texts), _tweens(tweens), _scheduler(scheduler), _localisation(localisation) {}

// The delayed hide holds a bare pointer to this window, so it must be cancelled before the window
// is gone.
TimeTravelWindow::~TimeTravelWindow() { StopRoutine(); }

void TimeTravelWindow::Inject(const Services& services) noexcept { _services.emplace(services); }

// The term carries the whole span in seconds: two hours give 7200 and so TimeTravelWindow7200Text,
// a name the localisation has to know.
std::string TimeTravelWindow::MessageTerm(engine::TimeSpan span) {
    return fmt::format(fmt::runtime(MessageTermFormat), span.Ticks() / engine::TimeSpan::TicksPerSecond);
}

const combat::IFakeHudInfo* TimeTravelWindow::Hud() const noexcept {
    return _services ? _services->mainUI : nullptr;
}

// ---- show ---------------------------------------------------------------------------------------

void TimeTravelWindow::OnShowStart() {
    // First copy, taken before the jump, so the row starts with the amounts the player had.
    _texts.fakeHud.CopyFrom(Hud());
    BlockCanvasGroup().SetAlpha(0.0F);
    PanelCanvasGroup().SetAlpha(0.0F);
    PanelTransform().SetLocalScale(glm::vec3(0.0F));
    if (FakeHudCanvasGroup() != nullptr) {
        FakeHudCanvasGroup()->SetAlpha(1.0F);
    }
    _texts.message.SetText(_localisation.GetTerm(MessageTerm(_timeToTravel)));
}

// Fades in the backdrop alone; the panel keeps the zero scale and alpha set in OnShowStart.
// OnShowEnd hangs on the fade's completion, which is what keeps the jump from starting while the
// field can still be seen.
void TimeTravelWindow::PlayShowAnimation() {
    MessageWindowAnimation::AppendBackdropFadeIn(CreateLastSequence(), BlockCanvasGroup())
        .OnComplete([this] { OnShowEnd(); })
        .Play();
}

// Clears what an earlier show left first: _hideCall keeps one handle, so a second pending hide
// could no longer be cancelled.
void TimeTravelWindow::OnShowEnd() {
    StopRoutine();
    _popSequence =
        MessageWindowAnimation::AppendPanelPop(_tweens.CreateSequence(), PanelTransform(), PanelCanvasGroup()).Play();
    // Without services the jump is skipped, but the window still pops its panel and hides itself
    // on time.
    if (_services) {
        _services->gameController.ApplyTimeTravel(_timeToTravel);
    } else {
        engine::Log::Error("TimeTravelWindow: shown before the game was injected; no jump");
    }
    // Second copy; it has to follow ApplyTimeTravel, or the row would keep the old amounts.
    _texts.fakeHud.CopyFrom(Hud());
    _hideCall = _scheduler.Delay(HideAfterSeconds, [this] {
        // Emptied before Hide, so that StopRoutine, run from OnHideStart, does not try to cancel
        // the call that is running now.
        _hideCall = {};
        Hide();
    });
}

// Runs at the show's end, the hide's start and destruction, often with nothing left to stop;
// emptying both handles makes a repeated call harmless.
void TimeTravelWindow::StopRoutine() {
    _popSequence.Kill(false);
    _popSequence = {};
    if (_hideCall != engine::ScheduleHandle{}) {
        _scheduler.Cancel(_hideCall);
        _hideCall = {};
    }
}

// ---- hide ---------------------------------------------------------------------------------------

void TimeTravelWindow::OnHideStart() { StopRoutine(); }

// The summary of the jump waits for the window to go, so that the two never cover each other.
void TimeTravelWindow::OnHideEnd() {
    if (_services) {
        _services->gameController.OnTimeTravelWindowHidden();
    }
}

void TimeTravelWindow::PlayHideAnimation() {
    MessageWindowAnimation::AppendFadeOut(CreateLastSequence(), PanelCanvasGroup(), BlockCanvasGroup())
        .OnComplete([this] { EndHide(); })
        .Play();
}

}  // namespace gravetap::windows
