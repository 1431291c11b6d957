// The buttons stand in a column on the panel; the unhired animals' pictures in a row beneath it.
#include "game/windows/CharacterBuyWindow.h"

#include <cstddef>

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/CharController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/save/ProfileManager.h"
#include "game/shared/ResourceType.h"
#include "game/shared/Signals.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/CharacterInfoWindow.h"
#include "game/windows/WindowFrame.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowSprites.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

// The list fills the panel between the gold text, whose lower edge is also at 0.88, and the row of
// pictures, which ends at 0.14.
constexpr float ListTop = 0.88F;
constexpr float ListBottom = 0.16F;

}  // namespace

CharacterBuyWindow& CharacterBuyWindow::Build(engine::Scene& scene, engine::Transform& windowsParent,
                                              engine::TweenEngine& tweens, engine::Scheduler& scheduler,
                                              const engine::Localisation& localisation) {
    return WindowFrame::BuildWindow<CharacterBuyWindow>(scene, windowsParent, {.name = "CharacterBuyWindow"},
                                                        tweens, scheduler, localisation);
}

// Creates one button per entry of Fighters and one picture per entry after the first. The widgets
// carry no character data yet: Inject supplies the portraits, and prices and levels arrive when
// the window is shown.
CharacterBuyWindow::CharacterBuyWindow(const WindowFrame& frame, engine::Scene& scene,
                                       engine::TweenEngine& tweens, engine::Scheduler& scheduler,
                                       const engine::Localisation& localisation)
    : WindowBase(frame.parts),
      _closeButton(frame.closeButton.Owner()),
      _goldText(WindowWidgets::AddText(scene, "GoldText", frame.panel, Span({0.05F, 0.88F}, {0.6F, 0.92F}),
                                       48.0F)) {
    frame.title.SetTerm(localisation, "CharacterBuyWindowTitle");
    _closeClicked = frame.closeButton.Clicked().Connect<&CharacterBuyWindow::OnCloseClicked>(*this);

    engine::Transform& list =
        WindowWidgets::AddImage(scene, "Buttons", frame.panel, Span({0.03F, ListBottom}, {0.97F, ListTop}),
                                glm::vec4{0.0F})
            .Owner()
            .GetTransform();
    // The row count comes from the array itself, so adding a fighter makes the rows narrower
    // without any other change here.
    constexpr auto count = static_cast<int>(std::size(Fighters));
    for (int row = 0; row < count; ++row) {
        _buttons.push_back(std::make_unique<CharacterBuyButton>(
            scene, list, Fighters[static_cast<std::size_t>(row)], WindowWidgets::Row(row, count), tweens,
            scheduler, localisation));
    }

    engine::Transform& pictures =
        WindowWidgets::AddImage(scene, "Pictures", frame.panel, Span({0.03F, 0.02F}, {0.97F, 0.14F}),
                                glm::vec4{0.0F})
            .Owner()
            .GetTransform();
    // The first entry of Fighters has no picture, so the width is shared by the rest. With five
    // entries each gets 0.25, and the picture at index 2 spans 0.26 to 0.49 after the margin of
    // 0.01 on both sides.
    const float pictureWidth = 1.0F / static_cast<float>(std::size(Fighters) - 1);
    for (std::size_t index = 1; index < std::size(Fighters); ++index) {
        const shared::Character character = Fighters[index];
        const float left = pictureWidth * static_cast<float>(index - 1);
        _characterPictures[character] =
            &WindowWidgets::AddImage(scene, engine::EnumName(character).c_str(), pictures,
                                     Span({left + 0.01F, 0.0F}, {left + pictureWidth - 0.01F, 1.0F}),
                                     glm::vec4{1.0F})
                 .Owner();
    }
}

// Has to come before the window is enabled or shown. The buttons receive the same services and a
// reference back to this window, through which they refresh the gold label and open the hire
// window.
void CharacterBuyWindow::Inject(const WindowServices& services) {
    _services = &services;
    for (const auto& button : _buttons) {
        button->Init(*this, services);
    }
    for (const auto& [character, picture] : _characterPictures) {
        WindowSprites::Show(*picture->GetComponent<engine::Image>(),
                            services.sprites.GetCharacterPortrait(character));
    }
}

// The subscription lasts only while the window is enabled; changes of gold in between are caught
// up by OnShowStart, which refreshes everything.
void CharacterBuyWindow::OnGOEnable() {
    if (_services != nullptr) {
        _goldChanged = _services->signals.Get<shared::ProfileGoldChangedSignal>()
                           .Connect<&CharacterBuyWindow::OnProfileGoldChanged>(*this);
    }
}

void CharacterBuyWindow::OnGODisable() {
    _goldChanged = {};
}

void CharacterBuyWindow::OnShowStart() {
    if (_services == nullptr) {
        return;
    }
    // The lesson that opened the window also closes it: the finger must not leave by the corner.
    _closeButton.SetActive(_services->Tutorial().GetActiveAction() !=
                           shared::TutorialAction::OpenUnitsWindow);
    // Showing performs the same full refresh as a change of display, so both paths leave the
    // buttons in the same state.
    OnDisplayChanged();
}

void CharacterBuyWindow::OnDisplayChanged() {
    if (_services == nullptr) {
        return;
    }
    UpdateGold();
    for (const auto& button : _buttons) {
        UpdateButton(*button);
    }
}

// Chooses the mode of one button from the state of the roster. The Hand is not looked up there and
// counts as hired; any other character has to be found, or its button is switched off.
void CharacterBuyWindow::UpdateButton(CharacterBuyButton& button) {
    combat::CharacterCollection& roster = _services->roster;
    const shared::Character character = button.Character();
    const combat::CharController* animal =
        character == shared::Character::Hand ? nullptr : roster.Find(character);
    if (character != shared::Character::Hand && animal == nullptr) {
        // Not on this battlefield.
        button.GetTransform().Owner().SetActive(false);
        return;
    }
    // After the return above, a null animal can only mean the Hand. That is also why the hire
    // branch can use the pointer without a test.
    const bool hired = animal == nullptr || animal->IsPurchased();
    if (hired) {
        button.UpdateInfo(roster.GetCharacterUpgradeData(character));
    } else {
        button.UpdateInfo(*animal->Model().Data());
    }
    // The picture is the counterpart of the hired state: visible while the animal can still be
    // hired, hidden afterwards. A character without a picture is skipped.
    if (const auto picture = _characterPictures.find(character); picture != _characterPictures.end()) {
        picture->second->SetActive(!hired);
    }
    // Has to follow UpdateInfo, because the background is chosen by comparing the gold with the
    // price just set.
    button.OnGoldChanged();
}

// A change of gold affects what can be paid for, not the prices or modes, so the backgrounds and
// the label are refreshed without rebuilding each button.
void CharacterBuyWindow::OnProfileGoldChanged() {
    UpdateGold();
    for (const auto& button : _buttons) {
        button->OnGoldChanged();
    }
}

// Uses the services without a null test, so it may be called only after Inject. The buttons call
// it as well, after each level bought.
void CharacterBuyWindow::UpdateGold() {
    _goldText.SetText(_services->profile.GetCurrencyString(shared::ResourceType::Gold));
}

// Called by a button in hire mode. The balance data is passed on by address, so it has to stay
// valid while the hire window uses it.
void CharacterBuyWindow::OpenHire(const config::CharacterBalanceData& charData) {
    Hide();
    Windows().ShowWindow<CharacterInfoWindow>(CharacterInfoWindow::Info{&charData});
    UpdateGold();
}

void CharacterBuyWindow::OnHideStart() {
    // The window leaves under the finger: a hold must not go on buying unseen.
    for (const auto& button : _buttons) {
        // Applied to all the buttons without asking which one is held, since stopping an idle one
        // has no effect.
        button->StopAutoUpgrade();
    }
    // The buttons are stopped even without services; only the tutorial report depends on them. It
    // is made on every hide, whether by the close button or by OpenHire.
    if (_services != nullptr) {
        _services->Tutorial().CompleteTutorialStep(shared::TutorialAction::WaitForWindowClose);
    }
}

void CharacterBuyWindow::OnCloseClicked(engine::Button& /*button*/) {
    Hide();
}

}  // namespace gravetap::windows
