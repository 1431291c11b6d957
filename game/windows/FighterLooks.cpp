/*
 * Turns a fighter into a fixed opaque colour, one lookup for its portrait and one for its button.
 * Both depend on the argument alone and keep no state, so they can be called at any time and in
 * any order.
 */
#include "game/windows/FighterLooks.h"

namespace gravetap::windows {

glm::vec4 FighterLooks::PortraitColour(shared::Character character) noexcept {
    using shared::Character;
    switch (character) {
        case Character::Hand: return {0.93F, 0.78F, 0.62F, 1.0F};
        case Character::Panda: return {0.95F, 0.95F, 0.95F, 1.0F};
        case Character::Kitty: return {0.98F, 0.60F, 0.25F, 1.0F};
        case Character::Lizard: return {0.40F, 0.80F, 0.30F, 1.0F};
        case Character::Racoon: return {0.50F, 0.50F, 0.55F, 1.0F};
        case Character::Pig: return {0.98F, 0.65F, 0.72F, 1.0F};
        case Character::Hedgehog: return {0.55F, 0.38F, 0.22F, 1.0F};
        case Character::Squirrel: return {0.85F, 0.45F, 0.15F, 1.0F};
        case Character::Mole: return {0.30F, 0.25F, 0.22F, 1.0F};
        // A character without a case of its own gets this neutral grey, so the lookup has an
        // answer for every value.
        default: return {0.6F, 0.6F, 0.6F, 1.0F};
    }
}

glm::vec4 FighterLooks::ButtonBack(shared::Character character) noexcept {
    return character == shared::Character::Hand ? glm::vec4{0.55F, 0.30F, 0.62F, 1.0F}
                                                : glm::vec4{0.20F, 0.50F, 0.72F, 1.0F};
}

}  // namespace gravetap::windows
