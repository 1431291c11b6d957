// The chosen weapon and equipment survive a visit to the weapon window: it returns with no argument
// when nothing was chosen, and only a new fighter resets them.
#include "game/windows/CharacterInfoWindow.h"

#include <cstddef>
#include <string>

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/CharacterCollection.h"
#include "game/config/CharacterBalanceData.h"
#include "game/config/WeaponData.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/ChangeWeaponWindow.h"
#include "game/windows/CharacterBuyWindow.h"
#include "game/windows/PuzzleItemCaption.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowSprites.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

}  // namespace

CharacterInfoWindow& CharacterInfoWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                                const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<CharacterInfoWindow>(scene, windowsParent,
                                                         {.name = "CharacterInfoWindow"}, localisation);
}

// Initialisers run in the order the members are declared, so the labels exist before the body
// connects any handler. The weapon row takes heights 0.38 to 0.46 and the equipment row 0.27 to
// 0.35; each label ends at 0.62 and the button beside it starts at 0.65, so a row's two spans must
// be moved together.
CharacterInfoWindow::CharacterInfoWindow(const WindowFrame& frame, engine::Scene& scene,
                                         const engine::Localisation& localisation)
    : UpdatableWindowBase(frame.parts),
      _localisation(localisation),
      _nameText(frame.title),
      _infoText(WindowWidgets::AddText(scene, "InfoText", frame.panel, Span({0.05F, 0.50F}, {0.95F, 0.66F}),
                                       44.0F)),
      _weaponItemView(WindowWidgets::AddText(scene, "WeaponItemView", frame.panel,
                                             Span({0.05F, 0.38F}, {0.62F, 0.46F}), 40.0F)),
      _equipItemView(WindowWidgets::AddText(scene, "EquipItemView", frame.panel,
                                            Span({0.05F, 0.27F}, {0.62F, 0.35F}), 40.0F)) {
    _infoText.SetWraps(true);
    _closeClicked = frame.closeButton.Clicked().Connect<&CharacterInfoWindow::OnCloseButton>(*this);
    _weaponClicked = WindowWidgets::AddButton(scene, "ChangeWeaponButton", frame.panel,
                                              Span({0.65F, 0.38F}, {0.95F, 0.46F}), "Weapon")
                         .button.Clicked()
                         .Connect<&CharacterInfoWindow::OnChangeWeaponButton>(*this);
    _equipClicked = WindowWidgets::AddButton(scene, "ChangeEquipButton", frame.panel,
                                             Span({0.65F, 0.27F}, {0.95F, 0.35F}), "Equipment")
                        .button.Clicked()
                        .Connect<&CharacterInfoWindow::OnChangeEquipButton>(*this);
    _buyClicked = WindowWidgets::AddButton(scene, "BuyButton", frame.panel,
                                           Span({0.25F, 0.06F}, {0.75F, 0.18F}), "Hire", 56.0F)
                      .button.Clicked()
                      .Connect<&CharacterInfoWindow::OnBuyButton>(*this);

    // A fully transparent image, wanted just for its transform: it gives the portraits one shared
    // rectangle, each filling it, so they lie on top of each other until Describe leaves one
    // active.
    engine::Transform& pictures = WindowWidgets::AddImage(scene, "Characters", frame.panel,
                                                          Span({0.3F, 0.68F}, {0.7F, 0.9F}), glm::vec4{0.0F})
                                      .Owner()
                                      .GetTransform();
    // Starts at 1 because Fighters[0] is the Hand, which gets no portrait here; the other eight
    // entries do.
    for (std::size_t index = 1; index < std::size(CharacterBuyWindow::Fighters); ++index) {
        const shared::Character character = CharacterBuyWindow::Fighters[index];
        _characters[character] =
            &WindowWidgets::AddImage(scene, engine::EnumName(character).c_str(), pictures,
                                     engine::RectPlacement::FillParent(), glm::vec4{1.0F})
                 .Owner();
    }
}

// Keeps a pointer, so the services must outlive the window. Portraits are filled in here rather
// than in the constructor because the sprites come with the services.
void CharacterInfoWindow::Inject(const WindowServices& services) {
    _services = &services;
    for (const auto& [character, picture] : _characters) {
        WindowSprites::Show(*picture->GetComponent<engine::Image>(),
                            services.sprites.GetCharacterPortrait(character));
    }
}

// The alternative held decides the action: a fighter resets the whole window through Describe, an
// item changes one choice through Choose. A null pointer of either kind changes nothing, which is
// how the selection stays put when the weapon window hands nothing back.
void CharacterInfoWindow::OnUpdateInfo(const CharacterInfoArgument& argument) {
    // There are two pointers to test: the outer one says whether the variant holds a fighter at
    // all, the inner one whether that fighter is null.
    if (const auto* const* charData = std::get_if<const config::CharacterBalanceData*>(&argument)) {
        if (*charData != nullptr) {
            Describe(**charData);
        }
    } else if (const progression::PuzzleItem* item = std::get<const progression::PuzzleItem*>(argument)) {
        Choose(*item);
    }
}

// Keeps pointers to the balance data and to a weapon inside it, so both must stay alive and in
// place while this window can still use them.
void CharacterInfoWindow::Describe(const config::CharacterBalanceData& charData) {
    _charData = &charData;
    const std::string name = engine::EnumName(charData.Character());
    _nameText.SetText(_localisation.GetTerm("Characters/" + name));
    // OnBuyButton checks and spends this same member, so the price shown is the price paid.
    _hirePrice.Set(charData.HirePrice());
    _infoText.SetText(
        _localisation.Format("CharacterInfoWindowPrice", _hirePrice.ToString(), "\n") +
        _localisation.Format("CharacterInfoWindowDamage", charData.DamageBase().ToString(), "\n") +
        _localisation.Format("CharacterInfoWindowCooldown", charData.CooldownSeconds(), "\n"));
    // Exactly one portrait matches a hireable animal; for a fighter without a portrait they would
    // all be switched off.
    for (const auto& [character, picture] : _characters) {
        picture->SetActive(character == charData.Character());
    }
    // The first weapon in the list is the default choice. front() needs a list that is not empty,
    // and ShowWeapon dereferences the pointer, so it has to be set before that call.
    _weaponData = &charData.Weapons().front();
    ShowWeapon();
    if (_services != nullptr) {
        _equipItem = _services->puzzles.GetPuzzle(progression::PuzzleManager::EmptyId);
    }
    _equipItemView.SetText(_equipItem != nullptr ? PuzzleItemCaption(*_equipItem, _localisation) : std::string());
}

// Equipment is taken as it is, whoever the fighter. An item of another type is treated as a weapon
// and looked up by id among the current fighter's weapons; if no fighter is set or the lookup
// gives null, the earlier choice and its label remain.
void CharacterInfoWindow::Choose(const progression::PuzzleItem& item) {
    if (item.Type() == progression::PuzzleType::Equip) {
        _equipItem = &item;
        _equipItemView.SetText(PuzzleItemCaption(item, _localisation));
        return;
    }
    if (_charData != nullptr) {
        if (const config::WeaponData* weapon = _charData->GetWeaponData(item.Id())) {
            _weaponData = weapon;
            ShowWeapon();
        }
    }
}

// Requires _weaponData to be set, as both callers do just before. Without services or a matching
// puzzle item the label falls back to the raw weapon id.
void CharacterInfoWindow::ShowWeapon() {
    const progression::PuzzleItem* item =
        _services != nullptr ? _services->puzzles.GetPuzzle(_weaponData->id) : nullptr;
    _weaponItemView.SetText(item != nullptr ? PuzzleItemCaption(*item, _localisation) : _weaponData->id);
}

// Every check comes before the spending, so a refused click costs nothing and leaves the window
// open. _weaponData needs no test of its own, because Describe sets it together with _charData.
void CharacterInfoWindow::OnBuyButton(engine::Button& /*button*/) {
    if (_services == nullptr || _charData == nullptr) {
        return;
    }
    // The units button asked before it opened this window, but the gold may have gone meanwhile.
    if (!_services->profile.CanSpendResource(shared::ResourceType::Gold, _hirePrice)) {
        return;
    }
    _services->profile.SpendResource(shared::ResourceType::Gold, _hirePrice);
    const std::string equip = _equipItem != nullptr ? _equipItem->Id() : std::string();
    _services->roster.BuyCharacter(_charData->Character(), *_weaponData, equip);
    // Reached only after a completed purchase, so a click refused for lack of gold does not finish
    // the tutorial step; hiring another fighter does not either.
    if (_charData->Character() == shared::Character::Panda) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::ClickHireButton);
    }
    Hide();
}

void CharacterInfoWindow::OnChangeWeaponButton(engine::Button& /*button*/) {
    OpenChangeWindow(progression::PuzzleType::Weapon);
}

void CharacterInfoWindow::OnChangeEquipButton(engine::Button& /*button*/) {
    OpenChangeWindow(progression::PuzzleType::Equip);
}

void CharacterInfoWindow::OpenChangeWindow(progression::PuzzleType changeType) {
    if (_charData == nullptr) {
        return;
    }
    _changeWindowSettings.UpdateInfo(*_charData, changeType);
    // The weapon window must be shown before this one hides: OnHideStart asks whether it is open,
    // and in the reverse order it would bring up the units window instead.
    Windows().ShowWindow<ChangeWeaponWindow>(_changeWindowSettings);
    Hide();
}

void CharacterInfoWindow::OnCloseButton(engine::Button& /*button*/) {
    Hide();
}

// Closing, hiring and changing an item all hide the window and meet here. With the weapon window
// open nothing more is shown; otherwise the player goes back to the units window.
void CharacterInfoWindow::OnHideStart() {
    if (!Windows().IsWindowOpened<ChangeWeaponWindow>()) {
        Windows().ShowWindow<CharacterBuyWindow>();
    }
}

}  // namespace gravetap::windows
