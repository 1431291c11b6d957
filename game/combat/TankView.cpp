// The countdown fades through a canvas group so that the label keeps its text while it fades.
#include "game/combat/TankView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"

namespace gravetap::combat {

// Puts the tank on the field with its hatch shut and its countdown transparent, then lets each
// piece be switched separately. Label, canvas group and hatch are each tested for null where they
// are used, so a tank without one of them still runs the rest. The fade in progress is kept in
// _lastSequence, which both a new ShowTimer and the destructor kill first.
TankView::TankView(Parts parts, const TankParts& tankParts)
    : CharView(shared::Character::Tank, std::move(parts)), _tankParts(tankParts) {}

TankView::~TankView() { _lastSequence.Kill(false); }

void TankView::OnAwake() {
    SetShown(true);
    ShowHatch(true);
    if (_tankParts.timerCanvasGroup != nullptr) {
        _tankParts.timerCanvasGroup->SetAlpha(0.0F);
    }
}

void TankView::ShowTimer(bool visible) {
    // Two fades on one canvas group would fight over its alpha: a countdown shown again during the
    // 0.5 s fade-out would be drawn back towards 0.
    _lastSequence.Kill(false);
    _lastSequence = {};
    if (_tankParts.timerCanvasGroup == nullptr) {
        return;
    }
    _lastSequence = _tankParts.tweens.CreateSequence()
                        .Append(engine::Tween::Fade(*_tankParts.timerCanvasGroup, visible ? 1.0F : 0.0F,
                                                    visible ? 0.0F : TimerFadeOutSeconds))
                        .Play();
}

void TankView::SetTimerText(std::string_view text) {
    if (_tankParts.timerText != nullptr) {
        _tankParts.timerText->SetText(text);
    }
}

void TankView::ShowHatch(bool visible) {
    if (_tankParts.hatch != nullptr) {
        _tankParts.hatch->SetActive(visible);
    }
}

}  // namespace gravetap::combat
