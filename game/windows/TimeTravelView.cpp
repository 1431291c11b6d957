// The currency row has a layer of its own, opaque from the show's start: it stands where the HUD's
// row is while the backdrop darkens over it, and turns to the new amounts at the jump.
#include "game/windows/TimeTravelView.h"

namespace gravetap::windows {

TimeTravelView::TimeTravelView(engine::Scene& scene, engine::Transform& windowsParent, engine::TweenEngine& tweens,
                               engine::Scheduler& scheduler, const engine::Localisation& localisation)
    : MessageWindowView(scene, windowsParent,
                        {.name = "TimeTravelWindow",
                         .messageName = "Message",
                         .backdropColour = glm::vec4{0.02F, 0.03F, 0.08F, 1.0F},
                         .panelColour = glm::vec4{0.10F, 0.16F, 0.36F, 1.0F},
                         .isFakeHudLayered = true},
                        tweens, scheduler, localisation) {}

}  // namespace gravetap::windows
