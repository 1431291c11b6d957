// Puts a defender together on its authored place: the view with body, shadow, weapon models,
// muzzles and animator, the attack area (joined to the map's attack-area listeners), the splash
// area and the controller of its character.
#pragma once

#include "game/combat/CharController.h"
#include "game/world/SceneReferences.h"

namespace gravetap::engine {
class AnimationClipSet;
class IRandom;
class MeshRegistry;
class ParticleRegistry;
class Scene;
struct GameTime;
}  // namespace gravetap::engine
namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared

namespace gravetap::world {
class MapData;
}  // namespace gravetap::world


namespace gravetap::config {
class CharacterConfigAsset;
}  // namespace gravetap::config

namespace gravetap::combat {

class BarricadesController;
class DefenderLooks;

class DefenderObjectBuilder {
public:
    static constexpr const char* ViewName = "View";
    static constexpr const char* ShadowName = "Shadow";

    /// Everything here must outlive the defenders built.
    struct Services {
        engine::Scene& scene;
        engine::MeshRegistry& meshes;
        engine::ParticleRegistry& particles;
        const engine::GameTime& time;
        const DefenderLooks& looks;
        const engine::AnimationClipSet& clips;  ///< the defender states (data/animation/defender.json)
        engine::IRandom& random;
        shared::Signals& signals;
        world::MapData& mapData;
        const config::CharacterConfigAsset& characters;
        const BarricadesController* barricades = nullptr;  ///< null: no barricades to defend first
    };

    explicit DefenderObjectBuilder(const Services& services);

    /// Adds the view, the attack area, the splash area and the controller (subclass by character)
    /// to the place. Throws std::invalid_argument for a place the defender cannot fight from: not
    /// one of the eight animals, a missing piece, looks whose weapons do not match its row, or
    /// splash weapons without a splash area.
    CharController& Build(const world::DefenderPlace& place, const CharController::Services& services);

private:
    Services _services;
};

}  // namespace gravetap::combat
