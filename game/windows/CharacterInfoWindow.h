// The hire window of one animal: its name, price, damage and cooldown, the weapon and the equipment
// it will be hired with (each changed in the weapon window) and the hire button. Closing it, or
// hiring, returns to the units window.
#pragma once

#include <map>
#include <variant>

#include "engine/signals/Connection.h"
#include "game/bignum/InfInt.h"
#include "game/progression/PuzzleType.h"
#include "game/shared/Character.h"
#include "game/ui/UpdatableWindowBase.h"

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace gravetap::engine
namespace gravetap::config {
class CharacterBalanceData;
struct WeaponData;
}  // namespace gravetap::config
namespace gravetap::progression {
class PuzzleItem;
}

namespace gravetap::windows {

struct WindowFrame;
struct WindowServices;

/// What the weapon window lists: the fighter's weapons or its equipment.
struct ChangeWeaponWindowSettings {
    const config::CharacterBalanceData* CharData = nullptr;
    progression::PuzzleType ChangeType = progression::PuzzleType::Weapon;

    void UpdateInfo(const config::CharacterBalanceData& charData,
                    progression::PuzzleType changeType) noexcept {
        CharData = &charData;
        ChangeType = changeType;
    }
};

/// A fighter to describe afresh, or the item chosen in the weapon window.
using CharacterInfoArgument =
    std::variant<const config::CharacterBalanceData*, const progression::PuzzleItem*>;

class CharacterInfoWindow final : public ui::UpdatableWindowBase<CharacterInfoArgument> {
public:
    static CharacterInfoWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                                      const engine::Localisation& localisation);

    CharacterInfoWindow(const WindowFrame& frame, engine::Scene& scene,
                        const engine::Localisation& localisation);

    void Inject(const WindowServices& services);

    [[nodiscard]] const config::WeaponData* ChosenWeapon() const noexcept { return _weaponData; }
    [[nodiscard]] const progression::PuzzleItem* ChosenEquip() const noexcept { return _equipItem; }

protected:
    void OnUpdateInfo(const CharacterInfoArgument& argument) override;
    void OnHideStart() override;

private:
    void Describe(const config::CharacterBalanceData& charData);
    void Choose(const progression::PuzzleItem& item);
    void ShowWeapon();
    void OnBuyButton(engine::Button& button);
    void OnChangeWeaponButton(engine::Button& button);
    void OnChangeEquipButton(engine::Button& button);
    void OnCloseButton(engine::Button& button);
    void OpenChangeWindow(progression::PuzzleType changeType);

    const engine::Localisation& _localisation;
    engine::TextLabel& _nameText;
    engine::TextLabel& _infoText;
    engine::TextLabel& _weaponItemView;
    engine::TextLabel& _equipItemView;
    std::map<shared::Character, engine::SceneObject*> _characters;
    const config::CharacterBalanceData* _charData = nullptr;
    const config::WeaponData* _weaponData = nullptr;
    const progression::PuzzleItem* _equipItem = nullptr;
    bignum::InfInt _hirePrice;
    ChangeWeaponWindowSettings _changeWindowSettings;
    const WindowServices* _services = nullptr;
    engine::Connection _buyClicked;
    engine::Connection _weaponClicked;
    engine::Connection _equipClicked;
    engine::Connection _closeClicked;
};

}  // namespace gravetap::windows
