// The window of a time travel: it covers the field, pops the message of the span, has the game
// perform the jump while the player cannot touch the field, shows the new currencies in its copy of
// the HUD and, after a moment, hides itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scheduling/Scheduler.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/SequenceHandle.h"
#include "game/ui/MessageWindowAnimation.h"
#include "game/ui/MessageWindowTexts.h"
#include "game/ui/UpdatableWindowBase.h"

namespace gravetap::engine {
class Localisation;
class TextLabel;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::combat {
class IFakeHudInfo;
}

namespace gravetap::windows {

class ITimeTravelApplier;

class TimeTravelWindow final : public ui::UpdatableWindowBase<engine::TimeSpan> {
public:
    /// Built with the span's total seconds: TimeTravelWindow3600Text.
    static constexpr std::string_view MessageTermFormat = "TimeTravelWindow{0}Text";
    /// From the jump to the window hiding itself.
    static constexpr double HideAfterSeconds = ui::MessageWindowAnimation::HideAfterSeconds;

    using Texts = ui::MessageWindowTexts;

    /// The game exists only after the windows are in place, so it is injected later. A null HUD
    /// leaves the copy of the currencies empty.
    struct Services {
        ITimeTravelApplier& gameController;
        combat::IFakeHudInfo* mainUI = nullptr;
    };

    TimeTravelWindow(const ui::WindowParts& parts, const Texts& texts, engine::TweenEngine& tweens,
                     engine::Scheduler& scheduler, const engine::Localisation& localisation) noexcept;
    ~TimeTravelWindow() override;

    void Inject(const Services& services) noexcept;

    [[nodiscard]] engine::TimeSpan TimeToTravel() const noexcept { return _timeToTravel; }
    /// The message's term for a span: "TimeTravelWindow{total seconds}Text".
    [[nodiscard]] static std::string MessageTerm(engine::TimeSpan span);

protected:
    void OnUpdateInfo(const engine::TimeSpan& timeToTravel) override { _timeToTravel = timeToTravel; }
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;
    void OnHideEnd() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    [[nodiscard]] const combat::IFakeHudInfo* Hud() const noexcept;
    void StopRoutine();

    Texts _texts;
    engine::TweenEngine& _tweens;
    engine::Scheduler& _scheduler;
    const engine::Localisation& _localisation;
    std::optional<Services> _services;
    engine::TimeSpan _timeToTravel;
    engine::SequenceHandle _popSequence;
    engine::ScheduleHandle _hideCall{};
};

}  // namespace gravetap::windows
