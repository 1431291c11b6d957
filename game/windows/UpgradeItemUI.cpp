/*
 * Shows one upgrade offer with its texts, picture and price, and buys it on a click on either the
 * item or its price button. UpdateInfo takes the offer, settles whether it is unlocked and fills
 * the widgets; UpdatePrice can then run alone to refresh what the player can pay. Only a pointer
 * to the offer is kept, so the offer has to live until the next UpdateInfo or a purchase. The
 * services must be set before the first UpdateInfo.
 */
#include "game/windows/UpgradeItemUI.h"

#include <string>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/config/UpgradeBalanceData.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/UpgradeManager.h"
#include "game/save/ProfileManager.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/windows/UpgradeOfferTexts.h"
#include "game/windows/WindowServices.h"
#include "game/windows/WindowSprites.h"

namespace gravetap::windows {

namespace {

using WindowWidgets::Span;

constexpr glm::vec4 ItemColour{0.20F, 0.24F, 0.34F, 1.0F};

}  // namespace

// The other widgets are children of _item, and the price icon of _priceButton, so those two
// members have to be initialised before them. Icon and Portrait share one rectangle, as do
// PriceButton and LockPrice; the update methods show one of each pair at a time.
UpgradeItemUI::UpgradeItemUI(engine::Scene& scene, engine::Transform& parent, const char* name,
                             const engine::RectPlacement& placement, const engine::Localisation& localisation)
    : _localisation(localisation),
      _item(WindowWidgets::AddButton(scene, name, parent, placement, "", 30.0F)),
      _priceButton(WindowWidgets::AddButton(scene, "PriceButton", _item.object.GetTransform(),
                                            Span({0.72F, 0.15F}, {0.98F, 0.85F}), "", 36.0F)),
      _title(WindowWidgets::AddText(scene, "Title", _item.object.GetTransform(),
                                    Span({0.22F, 0.5F}, {0.7F, 0.95F}), 36.0F)),
      _description(WindowWidgets::AddText(scene, "Description", _item.object.GetTransform(),
                                          Span({0.22F, 0.05F}, {0.7F, 0.5F}), 28.0F)),
      _icon(WindowWidgets::AddImage(scene, "Icon", _item.object.GetTransform(),
                                    Span({0.02F, 0.1F}, {0.2F, 0.9F}), glm::vec4{1.0F})),
      _portrait(WindowWidgets::AddImage(scene, "Portrait", _item.object.GetTransform(),
                                        Span({0.02F, 0.1F}, {0.2F, 0.9F}), glm::vec4{1.0F})),
      _priceIcon(WindowWidgets::AddImage(scene, "PriceIcon", _priceButton.object.GetTransform(),
                                         Span({0.02F, 0.2F}, {0.25F, 0.8F}), glm::vec4{1.0F})),
      _lockPriceObject(WindowWidgets::AddText(scene, "LockPrice", _item.object.GetTransform(),
                                              Span({0.72F, 0.15F}, {0.98F, 0.85F}), 36.0F)
                           .Owner()) {
    _item.back.SetColour(ItemColour);
    _description.SetWraps(true);
    _lockPriceObject.GetComponent<engine::TextLabel>()->SetText("Locked");
    // Both buttons lead to the same handler, so a click anywhere on the item buys the offer.
    _itemClicked = _item.button.Clicked().Connect<&UpgradeItemUI::OnClick>(*this);
    _priceClicked = _priceButton.button.Clicked().Connect<&UpgradeItemUI::OnClick>(*this);
}

void UpgradeItemUI::SetActive(bool active) {
    _item.object.SetActive(active);
}

bool UpgradeItemUI::IsActive() const noexcept {
    // Asks for the whole hierarchy, so an item switched on under a hidden parent counts as
    // inactive.
    return _item.object.ActiveInHierarchy();
}

void UpgradeItemUI::UpdateInfo(progression::UpgradeInfo& offer) {
    _upgradeInfo = &offer;
    const config::UpgradeBalanceData& data = offer.Data();
    // Has to be settled before UpdatePrice, which branches on the stored result and does not look
    // the access up again.
    _upgradeEnabled = _services->upgrades.CheckUpgradeAccess(data.UpgradeType);
    UpdatePrice();
    const UpgradeOfferTexts texts = UpgradeOfferTexts::Of(data, !_upgradeEnabled, _localisation);
    _title.SetText(texts.title);
    _description.SetText(texts.description);
    // PortraitIcon is a marker and not a sprite index, so it must not reach GetUpgradeIcon.
    if (texts.icon != UpgradeOfferTexts::PortraitIcon) {
        WindowSprites::Show(_icon, _services->sprites.GetUpgradeIcon(static_cast<std::size_t>(texts.icon)));
    }
    _icon.Owner().SetActive(texts.showsKindIcon);
    _portrait.Owner().SetActive(!texts.showsKindIcon);
    if (!texts.showsKindIcon) {
        WindowSprites::Show(_portrait, _services->sprites.GetCharacterPortrait(data.Character));
    }
}

void UpgradeItemUI::UpdatePrice() {
    // After a purchase there is no offer until the next UpdateInfo; a refresh in between leaves
    // the widgets as they are.
    if (_upgradeInfo == nullptr) {
        return;
    }
    const progression::UpgradeInfo& offer = *_upgradeInfo;
    const shared::ResourceType currency = offer.Data().PriceType;
    // A locked offer shows the lock text in place of the price and cannot be clicked, whatever the
    // player owns.
    if (!_upgradeEnabled) {
        _item.button.SetInteractable(false);
        _priceButton.button.SetInteractable(false);
        _priceButton.object.SetActive(false);
        _lockPriceObject.SetActive(true);
        return;
    }
    _lockPriceObject.SetActive(false);
    _priceButton.object.SetActive(true);
    const bool isGasoline = currency == shared::ResourceType::Gasoline;
    // Gasoline prices come from PriceGasoline, other currencies from the optional Price. An offer
    // with no Price counts as unpayable, and has_value is tested first so that the empty optional
    // is not read.
    const bool canPay = isGasoline ? _services->profile.CanSpendResource(currency, offer.PriceGasoline())
                                   : offer.Price().has_value() &&
                                         _services->profile.CanSpendResource(currency, *offer.Price());
    const ui::PriceIcon& icon = _services->sprites.GetPriceIcon(currency);
    WindowSprites::Show(_priceIcon, canPay ? icon.coloredIcon : icon.grayscaledIcon);
    _priceButton.back.SetColour(canPay ? WindowWidgets::ButtonColour : WindowWidgets::DisabledColour);
    _item.button.SetInteractable(canPay);
    _priceButton.button.SetInteractable(canPay);
    // An offer without a Price gets an empty label.
    _priceButton.label.SetText(isGasoline ? std::to_string(offer.PriceGasoline())
                                          : (offer.Price() ? offer.Price()->ToString() : std::string()));
}

bool UpgradeItemUI::IsBuyable() const noexcept {
    // UpdatePrice sets both buttons alike, so this gives the state as of the last refresh, not a
    // fresh look at the player's resources.
    return _upgradeInfo != nullptr && _item.button.Interactable() && _priceButton.button.Interactable();
}

void UpgradeItemUI::OnClick(engine::Button& /*button*/) {
    if (!IsBuyable() || _services == nullptr) {
        return;
    }
    progression::UpgradeInfo& offer = *_upgradeInfo;
    // The shop may discard the bought offer; the window refills the views from the signal.
    _upgradeInfo = nullptr;
    if (!_services->upgrades.BuyUpgrade(offer)) {
        // Restored only when the purchase fails, so the same offer can be tried again. After a
        // success the pointer is left alone, since a refill during BuyUpgrade may already have set
        // a new offer.
        _upgradeInfo = &offer;
    }
}

}  // namespace gravetap::windows
