// The tweens only; each window decides what runs at their ends and when it hides.
#include "game/ui/MessageWindowAnimation.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/WindowBase.h"

namespace gravetap::ui {

using engine::Tween;

// Adds the shared steps of a message window's show and hide to a sequence the caller owns,
// returning it for chaining. Only end values are given, so the caller must set the starting scale
// and alpha.
engine::Sequence& MessageWindowAnimation::AppendBackdropFadeIn(engine::Sequence& sequence,
                                                               engine::CanvasGroup& backdrop) {
    return sequence.Append(Tween::Fade(backdrop, 1.0F, BackdropFadeSeconds));
}

engine::Sequence& MessageWindowAnimation::AppendPanelPop(engine::Sequence& sequence, engine::Transform& panel,
                                                         engine::CanvasGroup& panelGroup) {
    // The panel grows past full size while it fades in, then settles back to 1; Join makes the
    // fade run beside the growth.
    return sequence.Append(Tween::Scale(panel, WindowBase::OvershootScale, PanelPopSeconds))
        .Join(Tween::Fade(panelGroup, 1.0F, PanelPopSeconds))
        .Append(Tween::Scale(panel, 1.0F, PanelSettleSeconds));
}

engine::Sequence& MessageWindowAnimation::AppendFadeOut(engine::Sequence& sequence, engine::CanvasGroup& panelGroup,
                                                        engine::CanvasGroup& backdrop) {
    // Panel and backdrop fade together; scale is left alone.
    return sequence.Append(Tween::Fade(panelGroup, 0.0F, HideFadeSeconds))
        .Join(Tween::Fade(backdrop, 0.0F, HideFadeSeconds));
}

}  // namespace gravetap::ui
