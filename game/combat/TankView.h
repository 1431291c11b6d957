// The tank's body: on the field from the start with its hatch shut; while the boost runs the hatch
// is open and a countdown label above the tank shows the time left, which fades out at the end.
#pragma once

#include <string_view>
#include <utility>

#include "engine/tween/SequenceHandle.h"
#include "game/combat/CharView.h"

namespace gravetap::engine {
class CanvasGroup;
class TextLabel;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::combat {

class TankView final : public CharView {
public:
    static constexpr float TimerFadeOutSeconds = 0.5F;

    /// The tank's own pieces; each may be null (no countdown label, no hatch model).
    struct TankParts {
        engine::TweenEngine& tweens;
        engine::CanvasGroup* timerCanvasGroup = nullptr;
        engine::TextLabel* timerText = nullptr;
        engine::SceneObject* hatch = nullptr;
    };

    TankView(Parts parts, const TankParts& tankParts);
    ~TankView() override;

    /// Visible: at once; hidden: a fade of TimerFadeOutSeconds, killing a running fade first.
    void ShowTimer(bool visible);
    void SetTimerText(std::string_view text);
    void ShowHatch(bool visible);
    /// The tank stays on the field when the boost ends.
    void ResetOnNight() override {}
    /// The end of TankHatchReturn: the hatch is back.
    void OnTimerEnded() override { ShowHatch(true); }

protected:
    /// Unlike the others, the tank is shown from the start, hatch shut and no countdown.
    void OnAwake() override;

private:
    TankParts _tankParts;
    engine::SequenceHandle _lastSequence;
};

}  // namespace gravetap::combat
