// The currency row lies on the backdrop and fades with it: the backdrop is only partly dark, so the
// HUD's own row shows through while it darkens.
#include "game/windows/BarricadesBrokenView.h"

namespace gravetap::windows {

BarricadesBrokenView::BarricadesBrokenView(engine::Scene& scene, engine::Transform& windowsParent,
                                           engine::TweenEngine& tweens, const engine::Localisation& localisation,
                                           shared::Signals& signals)
    : MessageWindowView(scene, windowsParent,
                        {.name = "BarricadesBrokenWindow",
                         .messageName = "MessageText",
                         .backdropColour = glm::vec4{0.0F, 0.0F, 0.0F, 0.75F},
                         .panelColour = glm::vec4{0.35F, 0.09F, 0.07F, 1.0F}},
                        tweens, localisation, signals) {}

}  // namespace gravetap::windows
