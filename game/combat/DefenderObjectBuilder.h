// Puts a defender together on its authored place: the view with body, shadow, weapon models,
// muzzles and animator, the attack area (joined to the map's attack-area listeners), the splash
// area and the controller of its character; the same for the tank boost's tankist and tank.
#pragma once

#include "game/combat/CharController.h"
#include "game/combat/TankController.h"
#include "game/combat/TankView.h"
#include "game/combat/TankistModel.h"
#include "game/world/SceneReferences.h"

namespace gravetap::engine {
class AnimationClipSet;
class IRandom;
class MeshRegistry;
class ParticleRegistry;
class Scene;
class SceneObject;
struct GameTime;
}  // namespace gravetap::engine
namespace gravetap::shared {
class Signals;
}  // namespace gravetap::shared

namespace gravetap::save {
class DisplaySettings;
}

namespace gravetap::world {
class MapData;
}  // namespace gravetap::world


namespace gravetap::config {
class CharacterConfigAsset;
}  // namespace gravetap::config

namespace gravetap::combat {

class BarricadesController;
class CharSplashArea;
class CharacterAttackArea;
class DefenderBody;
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
        const save::DisplaySettings* display = nullptr;    ///< null: the muzzles always flash
    };

    /// The tank's own pieces beside a defender's: its countdown (its label may be null) and hatch
    /// come from the view's parts, less the hatch, which the builder makes from the looks.
    struct TankParts {
        TankController::TankServices tank;
        TankView::TankParts view;
    };

    explicit DefenderObjectBuilder(const Services& services);

    /// Adds the view, the attack area, the splash area and the controller (subclass by character)
    /// to the place. Throws std::invalid_argument for a place the defender cannot fight from: not
    /// one of the eight animals, a missing piece, looks whose weapons do not match its row, or
    /// splash weapons without a splash area.
    CharController& Build(const world::DefenderPlace& place, const CharController::Services& services);
    /// The same for the tankist's place, with its own view and controller; refused likewise.
    CharController& BuildTankist(const world::DefenderPlace& place, const CharController::Services& services,
                                 TankistModel::Factory& models);
    /// The same for the tank's place; its looks must have a hatch.
    TankController& BuildTank(const world::DefenderPlace& place, const CharController::Services& services,
                              const TankParts& tank);

private:
    /// Everything of a defender but its view and controller.
    struct Frame {
        engine::SceneObject& viewObject;
        DefenderBody& body;
        CharView::Parts viewParts;
        CharacterAttackArea& attackArea;
        CharSplashArea* splashArea;
    };

    [[nodiscard]] Frame BuildFrame(const world::DefenderPlace& place);
    [[nodiscard]] static CharController::Parts ControllerParts(const world::DefenderPlace& place,
                                                               CharView& view, const Frame& frame);

    Services _services;
};

}  // namespace gravetap::combat
