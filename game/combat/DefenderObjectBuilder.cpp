// The view lives in a child of the defender's root and the areas beside the root, so that hiding
// an unhired defender keeps its areas counting and turning it to a target moves neither area.
#include "game/combat/DefenderObjectBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/enums/EnumNames.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/CharSplashArea.h"
#include "game/combat/CharView.h"
#include "game/combat/CharViewDoubleWeapon.h"
#include "game/combat/CharacterAttackArea.h"
#include "game/combat/DefenderBody.h"
#include "game/combat/DefenderControllers.h"
#include "game/combat/DefenderLooks.h"
#include "game/combat/TankistController.h"
#include "game/combat/TankistView.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/world/MapData.h"

namespace gravetap::combat {

namespace {

/// Just above the pad, under the feet.
constexpr float ShadowHeight = 0.01F;
constexpr float ShadowThickness = 0.02F;

// Since this never returns, a caller may go straight on after its test: LookOf dereferences `look`
// right below the null check. Each refusal in this code goes through here, which gives the
// std::invalid_argument the header promises and a message that names the character.
[[noreturn]] void Refuse(shared::Character character, const std::string& problem) {
    throw std::invalid_argument(fmt::format("defender {}: {}", engine::EnumName(character), problem));
}

// The result is a reference into the looks table, not a copy, so it holds only as long as that
// table does.
const DefenderLook& LookOf(const DefenderLooks& looks, const world::DefenderPlace& place,
                           const config::CharacterBalanceData& row) {
    const DefenderLook* look = looks.Find(place.character);
    if (look == nullptr) {
        Refuse(place.character, fmt::format("no looks in {}", DefenderLooks::FileName));
    }
    // The counts must be equal, not just sufficient: 2 models for 3 weapons are refused, and so
    // are 3 models for 2 weapons.
    if (look->weapons.size() != row.Weapons().size()) {
        Refuse(place.character,
               fmt::format("{} weapon models in {} for {} weapons in {}", look->weapons.size(),
                           DefenderLooks::FileName, row.Weapons().size(), config::CharacterConfigAsset::FileName));
    }
    return *look;
}

/// `fits`: the place's character is the one the builder makes, which `mustBe` names.
void CheckPlace(const world::DefenderPlace& place, bool fits, std::string_view mustBe) {
    // The caller works out `fits`, since each Build method accepts different characters. It is
    // tested first, so a wrong character is reported before any missing piece.
    if (!fits) {
        Refuse(place.character, fmt::format("not {}", mustBe));
    }
    // BuildFrame and ControllerParts dereference these three without asking again, so this has to
    // run before them. The splash area is left out because a place may lack one; CheckSplash
    // decides when it is required.
    if (place.root == nullptr || place.attackArea == nullptr || place.shotSpawnPoint == nullptr) {
        Refuse(place.character, "the place needs a root, an attack area and a shot spawn point");
    }
}

// One splash weapon anywhere in the row is enough to require the area, whichever weapon the
// defender starts with. The reverse is allowed: a place with a splash area but no splash weapon
// passes, and BuildFrame still fills that area.
void CheckSplash(const world::DefenderPlace& place, const config::CharacterBalanceData& row) {
    const bool hasSplashWeapon =
        std::any_of(row.Weapons().begin(), row.Weapons().end(),
                    [](const config::WeaponData& weapon) { return weapon.HasTag(shared::WeaponTag::UseSplash); });
    if (hasSplashWeapon && place.splashArea == nullptr) {
        // Its splash shots would hit nobody.
        Refuse(place.character, "has splash weapons but its place has no splash area");
    }
}

// The shadow hangs from the root, beside the view object and not under it. Whatever is done to the
// view object therefore does not reach it, and the view gets it separately through its parts.
engine::SceneObject& BuildShadow(engine::SceneObject& root, engine::MeshRegistry& meshes,
                                 const DefenderLook& look, const glm::vec3& colour) {
    engine::SceneObject& shadow =
        root.GetScene().CreateObject(DefenderObjectBuilder::ShadowName, &root.GetTransform());
    shadow.GetTransform().SetLocalPosition({0.0F, ShadowHeight, 0.0F});
    // One width serves both horizontal sides, so the shadow is a square slab: a width of 1.5 gives
    // a box of 1.5 by 0.02 by 1.5.
    shadow.AddComponent<engine::MeshRenderer>(meshes,
                                              std::make_shared<const engine::Mesh>(engine::Mesh::Box(
                                                  {look.shadowWidth, ShadowThickness, look.shadowWidth})),
                                              colour);
    return shadow;
}


}  // namespace

DefenderObjectBuilder::DefenderObjectBuilder(const Services& services) : _services(services) {}

// Does the work the three Build methods share, and leaves them to choose the view and controller.
// It expects CheckPlace to have passed.
DefenderObjectBuilder::Frame DefenderObjectBuilder::BuildFrame(const world::DefenderPlace& place) {
    const config::CharacterBalanceData& row = _services.characters.GetCharacterData(place.character);
    // Both refusals, here and in LookOf, come before the first object is created, so a refused
    // place gets no half-built defender. Keep new checks above BuildShadow.
    CheckSplash(place, row);
    const DefenderLook& look = LookOf(_services.looks, place, row);

    engine::SceneObject& root = *place.root;
    engine::SceneObject& shadow = BuildShadow(root, _services.meshes, look, _services.looks.ShadowColour());
    engine::SceneObject& viewObject = _services.scene.CreateObject(ViewName, &root.GetTransform());
    DefenderBody& body = DefenderBody::Build(
        viewObject, {_services.meshes, _services.particles, _services.time, _services.random}, look);
    auto& animator = viewObject.AddComponent<engine::Animator>(_services.clips, _services.time);
    // The body and the view parts get the same animator, which sits on the view object above.
    body.FollowAnimator(&animator);

    auto& attackArea =
        place.attackArea->AddComponent<CharacterAttackArea>(_services.barricades, _services.random);
    // Each call joins one more listener to the map, and nothing here looks for an earlier
    // defender, so build a place once.
    _services.mapData.AddAttackAreaListener(attackArea);
    // Null is passed on as it is. After CheckSplash it can only mean that no weapon in the row
    // uses splash.
    CharSplashArea* splashArea = place.splashArea == nullptr
                                     ? nullptr
                                     : &place.splashArea->AddComponent<CharSplashArea>(_services.signals);
    return Frame{.viewObject = viewObject,
                 .body = body,
                 .viewParts = {.shadow = &shadow,
                               .weapons = body.MainHand().weapons,
                               .muzzles = body.MainHand().muzzles,
                               .animator = &animator,
                               .display = _services.display},
                 .attackArea = attackArea,
                 .splashArea = splashArea};
}

// Reads the areas from the frame but never `viewParts`, which the callers have already moved into
// the view. The view has to exist first, because the parts refer to it.
CharController::Parts DefenderObjectBuilder::ControllerParts(const world::DefenderPlace& place,
                                                             CharView& view, const Frame& frame) {
    return CharController::Parts{.view = view,
                                 .attackArea = frame.attackArea,
                                 .splashArea = frame.splashArea,
                                 .shotSpawnPoint = *place.shotSpawnPoint,
                                 .shotSpeedFactor = place.shotSpeedFactor};
}

CharController& DefenderObjectBuilder::Build(const world::DefenderPlace& place,
                                             const CharController::Services& services) {
    CheckPlace(place, world::IsAnimalDefender(place.character), "one of the eight animals");
    Frame frame = BuildFrame(place);
    const DefenderBody::Hand& second = frame.body.SecondHand();
    // The second hand alone decides the view: with no weapon models there it is a plain CharView,
    // with one or more a CharViewDoubleWeapon that also gets that hand's muzzles. Only one branch
    // runs, so the view parts are moved once.
    CharView& view =
        second.weapons.empty()
            ? frame.viewObject.AddComponent<CharView>(place.character, std::move(frame.viewParts))
            : frame.viewObject.AddComponent<CharViewDoubleWeapon>(place.character, std::move(frame.viewParts),
                                                                  second.weapons, second.muzzles);
    // The controller goes on the root while the view sits on the child object, so the two can be
    // switched separately. `services` here are the controller's own, not the builder's
    // `_services`.
    return DefenderControllers::Add(*place.root, place.character, services,
                                    ControllerParts(place, view, frame));
}

CharController& DefenderObjectBuilder::BuildTankist(const world::DefenderPlace& place,
                                                    const CharController::Services& services,
                                                    TankistModel::Factory& models) {
    CheckPlace(place, place.character == shared::Character::Tankist, "the tankist");
    Frame frame = BuildFrame(place);
    // The frame's parts carry the main hand only, and unlike Build this does not read the second
    // one.
    CharView& view = frame.viewObject.AddComponent<TankistView>(std::move(frame.viewParts));
    return place.root->AddComponent<TankistController>(services, ControllerParts(place, view, frame), models);
}

TankController& DefenderObjectBuilder::BuildTank(const world::DefenderPlace& place,
                                                 const CharController::Services& services,
                                                 const TankParts& tank) {
    CheckPlace(place, place.character == shared::Character::Tank, "the tank");
    // A missing look is let through on purpose: LookOf, called from BuildFrame, refuses it with
    // its own message. Only a look that exists but has no hatch is refused here.
    const DefenderLook* look = _services.looks.Find(place.character);
    if (look != nullptr && look->hatch.empty()) {
        // The boost opens and shuts it; without one its start and end would show nothing.
        Refuse(place.character, fmt::format("no hatch in its looks in {}", DefenderLooks::FileName));
    }
    Frame frame = BuildFrame(place);
    // Copied because `tank` is const and the hatch is filled in next; whatever hatch the caller
    // set is replaced by the one the body built.
    TankView::TankParts viewParts = tank.view;
    viewParts.hatch = frame.body.Hatch();
    TankView& view = frame.viewObject.AddComponent<TankView>(std::move(frame.viewParts), viewParts);
    // The controller gets the same view twice: as a CharView inside the common parts, and as a
    // TankView for what only the tank has.
    return place.root->AddComponent<TankController>(services, ControllerParts(place, view, frame), view,
                                                    tank.tank);
}

}  // namespace gravetap::combat
