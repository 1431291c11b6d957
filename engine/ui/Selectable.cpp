// Interactivity of a control: its own switch and the groups above it.
#include "engine/ui/Selectable.h"

#include "engine/ui/UiTree.h"

namespace gravetap::engine {

bool Selectable::IsInteractable() const noexcept {
    return _interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
}

}  // namespace gravetap::engine
