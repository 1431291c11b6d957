// Layout of the portrait reference screen (1080 × 1920 canvas units, y up). Everything is anchored
// to the screen's edges and kept off the lower road, where the barricades and the fight are, so
// taller or wider screens only add room in the middle.
#include "game/ui/MainUIView.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/Character.h"
#include "game/shared/ResourceType.h"
#include "game/ui/CharInfo.h"
#include "game/ui/FontsConfigAsset.h"
#include "game/ui/HudButtonFace.h"
#include "game/ui/Notify.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/TMPTextMaterial.h"
#include "game/ui/WidgetFactory.h"

namespace gravetap::ui {

namespace {

using engine::RectPlacement;
using engine::SceneObject;

// Builds the whole HUD as a tree of scene widgets and hands out references to the parts that
// change later. The constructor works from top to bottom of the screen and leans on Built, whose
// helpers each make one kind of widget: a counter, a button with its badge, a fighter's line.
// Build order matters, since siblings made later are drawn over earlier ones and the references in
// MainUIWidgets can be bound only once their widgets exist. The scene objects hang under the
// canvas passed in, while the CharInfo objects behind the fighters' lines belong to Built and live
// as long as the view.
constexpr const char* BoldFont = "DejaVuSans-Bold";
constexpr glm::vec4 PanelColour{0.08F, 0.09F, 0.12F, 0.72F};
constexpr glm::vec4 BadgeColour{0.92F, 0.16F, 0.12F, 1.0F};
constexpr glm::vec4 BarBackColour{0.16F, 0.10F, 0.08F, 0.9F};
constexpr glm::vec4 BarFillColour{0.86F, 0.60F, 0.22F, 1.0F};
constexpr glm::vec4 CooldownColour{0.95F, 0.85F, 0.35F, 1.0F};
constexpr glm::vec4 FastBarColour{1.0F, 0.55F, 0.25F, 1.0F};
constexpr glm::vec4 White{1.0F};

// Sizes are in canvas units of the 1080-wide reference, and the offsets further down are worked
// out from them. After changing one, check the row or column that uses it against its container's
// size.
constexpr glm::vec2 CounterSize{330.0F, 96.0F};
constexpr glm::vec2 ButtonSize{196.0F, 172.0F};
constexpr glm::vec2 SideButtonSize{160.0F, 150.0F};
constexpr glm::vec2 LineSize{330.0F, 74.0F};
// Distance from one line's top to the next: 82 less the line's height of 74 leaves a gap of 8.
constexpr float LineStep = 82.0F;
// Negative because y points up and the list hangs from the top edge. The barricades' bar ends 346
// below that edge, so the first line starts 24 under it.
constexpr float FirstLineTop = -370.0F;

/// A widget anchored at a point of its parent, `offset` from it.
RectPlacement Anchored(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) noexcept {
    // The same point serves as both anchors, so the widget keeps `size` instead of stretching with
    // its parent. Button relies on this when it passes placement.sizeDelta on as the face's real
    // size.
    return RectPlacement{anchor, anchor, pivot, offset, size};
}

}  // namespace

// Keeps what must outlive the constructor: the services, the terms and the fighters' CharInfo
// objects. MainUIWidgets::charInfos holds bare pointers into `lines`, so those pointers are good
// only while this object exists.
struct MainUIView::Built {
    Services services;
    std::vector<std::unique_ptr<CharInfo>> lines;
    const engine::Localisation* terms = nullptr;

    // The same string is a key or a finished text depending on `terms`. With terms the label is
    // bound to the key and can follow a change of language; without them the string is shown as it
    // stands.
    void Caption(engine::TextLabel& label, const char* caption) const {
        if (terms != nullptr) {
            label.SetTerm(*terms, caption);
        } else {
            label.SetText(caption);
        }
    }

    SceneObject& Widget(const char* name, SceneObject& parent, const RectPlacement& placement) const {
        return WidgetFactory::AddWidget(services.scene, name, parent.GetTransform(), placement);
    }

    engine::Image& AddImage(SceneObject& widget, const std::string& sprite, const glm::vec4& colour) const {
        auto& image = widget.AddComponent<engine::Image>();
        image.SetSpriteName(sprite);
        image.SetColour(colour);
        return image;
    }

    // The look goes on the same object as the label, and Line depends on that to find the material
    // again through the label's owner.
    engine::TextLabel& Text(SceneObject& parent, const char* name, const RectPlacement& placement, float size,
                            FontMaterialType look) const {
        SceneObject& widget = Widget(name, parent, placement);
        engine::TextLabel& label = WidgetFactory::AddLabel(widget, BoldFont, size, White);
        widget.AddComponent<TMPTextMaterial>(services.fonts, look).UpdateMaterial();
        return label;
    }

    /// A button face with its icon and caption; `T` is OvButton or NotifyButton.
    template <typename T, typename... Args>
    T& Button(SceneObject& parent, const char* name, const RectPlacement& placement, const OvButtonSettings& settings,
              const std::string& icon, const char* caption, Args&&... args) const {
        // The back goes on the button's own object before the component, and the icon and caption
        // follow as the face's next step. The badge comes last, so it lies over them and doesn't
        // shift the child order that the hand button's icon lookup counts on.
        SceneObject& widget = Widget(name, parent, placement);
        const HudButtonFace face(services.scene, services.sprites, services.fonts, terms);
        face.AddBack(widget);
        // The extra arguments go to the constructor of `T` after the common ones. OvButton takes
        // none here; NotifyButton gets its signals, trigger and condition this way.
        T& button = widget.AddComponent<T>(OvButton::Services{services.tweens, services.fxSettings, services.sound},
                                           settings, std::forward<Args>(args)...);
        face.AddIconAndCaption(widget, placement.sizeDelta, icon, caption);
        if (settings.notifyEnabled) {
            // The badge is centred 18 units inside the top right corner and is 44 wide, so it
            // sticks out by 22 - 18 = 4 units on both sides. It takes no raycasts, which leaves a
            // press on that corner to the button, and it starts hidden until something asks for
            // it.
            SceneObject& badge = Widget("Notify", widget, Anchored({1.0F, 1.0F}, {0.5F, 0.5F}, {-18.0F, -18.0F}, {44.0F, 44.0F}));
            AddImage(badge, services.sprites.hud.badge, White).SetRaycastTarget(false);
            Notify& notify = badge.AddComponent<Notify>();
            notify.Hide();
            button.SetParts(nullptr, nullptr, &notify);
        }
        return button;
    }

    /// A currency counter: its icon on the left, the amount beside it.
    OvButton& Counter(SceneObject& parent, const char* name, float anchorX, shared::ResourceType type,
                      engine::TextLabel*& text, engine::Image*& icon) const {
        // `anchorX` is a fraction of the screen's width, so the counters spread out on wider
        // screens. At 1080 units they are centred at 194.4, 540 and 885.6; being 330 wide, they
        // leave about 15 units between neighbours and 29 at the screen's edges.
        SceneObject& widget = Widget(name, parent, Anchored({anchorX, 1.0F}, {0.5F, 1.0F}, {0.0F, -24.0F}, CounterSize));
        AddImage(widget, services.sprites.hud.panel, PanelColour);
        // A counter can be clicked like a button but gives no feedback of its own, hence animation
        // and sound are both off.
        auto& button = widget.AddComponent<OvButton>(
            OvButton::Services{services.tweens, services.fxSettings, services.sound},
            OvButtonSettings{.clickAnimationEnabled = false, .soundEnabled = false});
        // `icon` and `text` are outputs, set on each call. The icon covers 10 to 88 across the
        // panel and the text 100 to 320, so a long amount has 220 units on one line, as wrapping
        // is off.
        icon = &AddImage(Widget("Icon", widget, Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {10.0F, 0.0F}, {78.0F, 78.0F})),
                         services.sprites.GetPriceIcon(type).coloredIcon, White);
        icon->SetPreserveAspect(true);
        text = &Text(widget, "Text", Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {100.0F, 0.0F}, {220.0F, 80.0F}), 48.0F,
                     FontMaterialType::WhiteAndOutline);
        text->SetAlignment(engine::TextHorizontalAlignment::Left, engine::TextVerticalAlignment::Middle);
        text->SetWraps(false);
        return button;
    }

    // Makes one fighter's row and the CharInfo that drives it. It isn't const like the other
    // helpers because it adds to `lines`. `index` sets the height alone: index 3 puts the row 3 ×
    // 82 = 246 units below the container's top.
    CharInfo& Line(SceneObject& container, shared::Character character, std::size_t index) {
        const std::string name = "CharInfo" + engine::EnumName(character);
        SceneObject& line = Widget(name.c_str(), container,
                                   Anchored({0.0F, 1.0F}, {0.0F, 1.0F},
                                            {0.0F, -LineStep * static_cast<float>(index)}, LineSize));
        AddImage(line, services.sprites.hud.panel, PanelColour);
        AddImage(Widget("Portrait", line, Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {6.0F, 0.0F}, {64.0F, 64.0F})),
                 services.sprites.GetCharacterPortrait(character), White)
            .SetPreserveAspect(true);
        // The Basic icon is just the starting picture; the image is handed to CharInfo below as
        // its damageTypeImage.
        engine::Image& kind =
            AddImage(Widget("DamageIcon", line, Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {76.0F, 6.0F}, {46.0F, 46.0F})),
                     services.sprites.GetCharInfoDamageIcon(shared::DamageType::Basic), White);
        kind.SetPreserveAspect(true);
        engine::TextLabel& damage =
            Text(line, "Damage", Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {128.0F, 6.0F}, {196.0F, 52.0F}), 38.0F,
                 FontMaterialType::BasicDamage);
        damage.SetAlignment(engine::TextHorizontalAlignment::Left, engine::TextVerticalAlignment::Middle);
        damage.SetWraps(false);
        // The bar runs from 76 to 322 across the 330-wide line, starting under the damage icon,
        // and from 6 to 18 above its lower edge.
        const RectPlacement barPlace = Anchored({0.0F, 0.0F}, {0.0F, 0.0F}, {76.0F, 6.0F}, {246.0F, 12.0F});
        SceneObject& bar = Widget("Bar", line, barPlace);
        AddImage(bar, services.sprites.hud.barBack, BarBackColour);
        // Both fills cover the whole bar and grow from the left. The fast one is made second and
        // so lies over the cooldown; they share one place because a fighter shows one or the
        // other, depending on how short the cooldown is.
        auto filled = [this, &bar](const char* partName, const glm::vec4& colour) -> engine::Image& {
            engine::Image& image = AddImage(Widget(partName, bar, RectPlacement::FillParent()),
                                            services.sprites.hud.barFill, colour);
            image.SetType(engine::ImageType::Filled);
            image.SetFill(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
            return image;
        };
        engine::Image& cooldown = filled("Cooldown", CooldownColour);
        engine::Image& fast = filled("Fast", FastBarColour);
        // Dereferenced below without a check, which holds because Text puts a TMPTextMaterial on
        // each label it makes. A damage label built another way would have to bring its own.
        auto* material = damage.Owner().GetComponent<TMPTextMaterial>();
        // Each CharInfo has its own allocation, so the address returned here stays valid when
        // `lines` grows and moves its pointers. The constructor stores these addresses while later
        // lines are still being added.
        lines.push_back(std::make_unique<CharInfo>(
            character,
            CharInfo::Parts{.root = line,
                            .damageText = damage,
                            .damageTypeImage = kind,
                            .textMaterial = *material,
                            .cooldownProgress = cooldown,
                            .progressFast = fast},
            services.tweens, services.sprites, services.colours));
        // Lines start switched off, and the view never switches them on; that is left to whoever
        // holds the CharInfo.
        line.SetActive(false);
        return *lines.back();
    }
};

// Fills the fields with keys and sets `terms` along with them. The two belong together: without
// `terms`, Caption would show a key such as "HUDNightHelpText" on the screen. The pointer refers
// to the caller's Localisation, which has to outlive the view.
HudTexts HudTexts::FromTerms(const engine::Localisation& localisation) {
    return HudTexts{.units = "HUDUnitsButton",
                    .shop = "HUDShopButton",
                    .arsenal = "HUDArsenalButton",
                    .night = "HUDNightButton",
                    .tank = "HUDTankButton",
                    .hand = "HUDHandButton",
                    .friends = "HUDFriendsButton",
                    .camera = "HUDCameraButton",
                    .nightHelp = "HUDNightHelpText",
                    .terms = &localisation};
}

// `conditions` is taken by value because each of its three callables is moved into one button.
// `texts` is only read during construction; of it, the view keeps just the `terms` pointer.
MainUIView::MainUIView(const Services& services, engine::Transform& canvas, const HudTexts& texts,
                       BadgeConditions conditions)
    : _built(std::make_unique<Built>(Built{services, {}, texts.terms})) {
    // The const helpers are called through `b`; Line changes the list of fighters and therefore
    // goes through _built.
    const Built& b = *_built;
    SceneObject& root = WidgetFactory::AddWidget(services.scene, "Hud", canvas, RectPlacement::FillParent());
    (void)root.AddComponent<engine::CanvasGroup>();

    // ---- the top: currencies, wave, zombies ------------------------------------------------------
    engine::TextLabel* goldText = nullptr;
    // These pointers are null until the matching Counter call fills them. All three calls must
    // come before the widgets are gathered at the end, where they are dereferenced.
    engine::TextLabel* medalsText = nullptr;
    engine::TextLabel* gasolineText = nullptr;
    engine::Image* goldIcon = nullptr;
    engine::Image* medalsIcon = nullptr;
    engine::Image* gasolineIcon = nullptr;
    OvButton& gold = b.Counter(root, "Gold", 0.18F, shared::ResourceType::Gold, goldText, goldIcon);
    OvButton& medals = b.Counter(root, "Medals", 0.5F, shared::ResourceType::Medals, medalsText, medalsIcon);
    OvButton& gasoline = b.Counter(root, "Gasoline", 0.82F, shared::ResourceType::Gasoline, gasolineText, gasolineIcon);
    // A child of the medals counter, so it moves with it. It sits on the lower right corner, 10
    // units in and 52 wide, and overhangs by 16.
    OvButton& question = b.Button<OvButton>(medals.Owner(), "MedalsQuestion",
                                            Anchored({1.0F, 0.0F}, {0.5F, 0.5F}, {-10.0F, 10.0F}, {52.0F, 52.0F}),
                                            {.soundEnabled = false}, services.sprites.hud.badge, nullptr);

    // The top is stacked by hand, measured down from the edge: counters 24 to 120, wave 136 to
    // 232, zombies left 238 to 298, barricades' bar 306 to 346, fighters from 370. Making one
    // taller means moving those below it.
    SceneObject& wave = b.Widget("Wave", root, Anchored({0.5F, 1.0F}, {0.5F, 1.0F}, {0.0F, -136.0F}, {380.0F, 96.0F}));
    b.AddImage(wave, services.sprites.hud.panel, PanelColour);
    engine::Image& waveType =
        b.AddImage(b.Widget("WaveType", wave, Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {10.0F, 0.0F}, {80.0F, 80.0F})),
                   services.sprites.GetWaveSprite(shared::ZombieType::Basic), White);
    engine::TextLabel& waveNumber =
        b.Text(wave, "WaveNumber", Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {100.0F, 0.0F}, {270.0F, 80.0F}), 56.0F,
               FontMaterialType::YellowAndOutline);
    engine::TextLabel& zombiesLeft =
        b.Text(root, "ZombiesLeft", Anchored({0.5F, 1.0F}, {0.5F, 1.0F}, {0.0F, -238.0F}, {520.0F, 60.0F}), 40.0F,
               FontMaterialType::ZombiesCounter);
    engine::TextLabel& tutorialText =
        b.Text(root, "TutorialText", Anchored({0.5F, 0.72F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {960.0F, 140.0F}), 44.0F,
               FontMaterialType::WhiteAndOutline);

    // ---- what a night hides ---------------------------------------------------------------------
    SceneObject& content = b.Widget("HudContent", root, RectPlacement::FillParent());
    // A sibling of the content, not its child, so it can be shown while the content is hidden.
    SceneObject& nightHelp =
        b.Widget("NightHelp", root, Anchored({0.5F, 0.62F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {900.0F, 120.0F}));
    b.Caption(WidgetFactory::AddLabel(nightHelp, BoldFont, 52.0F, White), texts.nightHelp.c_str());
    nightHelp.AddComponent<TMPTextMaterial>(services.fonts, FontMaterialType::NightStartTitle).UpdateMaterial();
    nightHelp.SetActive(false);

    // Nine lines need 8 × 82 + 74 = 730 units of the 760 given here.
    SceneObject& lines = b.Widget("CharactersInfo", content,
                                  Anchored({0.0F, 1.0F}, {0.0F, 1.0F}, {16.0F, FirstLineTop}, {340.0F, 760.0F}));
    std::array<CharInfo*, MainUIWidgets::FighterLines> infos{};
    // Sets both the order on screen and the order in charInfos. The loop below runs to
    // FighterLines and indexes this array with the same number, so a new fighter needs an entry
    // here and a higher count there.
    const shared::Character order[] = {shared::Character::Hand,   shared::Character::Panda,
                                       shared::Character::Kitty,  shared::Character::Lizard,
                                       shared::Character::Racoon, shared::Character::Pig,
                                       shared::Character::Hedgehog, shared::Character::Squirrel,
                                       shared::Character::Mole};
    for (std::size_t i = 0; i < infos.size(); ++i) {
        infos[i] = &_built->Line(lines, order[i], i);
    }

    // ---- the barricades' bar --------------------------------------------------------------------
    SceneObject& barricades =
        b.Widget("Barricades", root, Anchored({0.5F, 1.0F}, {0.5F, 1.0F}, {0.0F, -306.0F}, {600.0F, 40.0F}));
    b.AddImage(barricades, services.sprites.hud.barBack, BarBackColour);
    engine::Image& barFill = b.AddImage(b.Widget("Fill", barricades, RectPlacement::FillParent()),
                                        services.sprites.hud.barFill, BarFillColour);
    barFill.SetType(engine::ImageType::Filled);
    barFill.SetFill(engine::FillMethod::Horizontal, engine::FillOrigin::Left);
    engine::TextLabel& barText = b.Text(barricades, "HP", RectPlacement::FillParent(), 32.0F,
                                        FontMaterialType::WhiteAndOutline);

    // ---- the buttons ----------------------------------------------------------------------------
    SceneObject& bottom = b.Widget("BottomButtons", content,
                                   Anchored({0.5F, 0.0F}, {0.5F, 0.0F}, {0.0F, 16.0F}, {1060.0F, ButtonSize.y}));
    // Slots are 210 units apart, starting at 8: slot 4 begins at 848 and ends at 1044, inside the
    // row's 1060. A sixth button of this size would not fit.
    auto slot = [](float index) {
        return Anchored({0.0F, 0.5F}, {0.0F, 0.5F}, {8.0F + index * (ButtonSize.x + 14.0F), 0.0F}, ButtonSize);
    };
    // A wrapper the size of the row, so the units button can be switched off from outside without
    // touching the button itself. Because it fills the row, slot positions come out the same as
    // for buttons placed directly in it. The night and tank buttons are wrapped likewise.
    SceneObject& unitsHud = b.Widget("UnitsHud", bottom, RectPlacement::FillParent());
    // notifyEnabled is what makes Button create the badge. Units and shop ask their condition
    // again when a currency changes, the arsenal when the number of boxes does, so a condition
    // that depends on something else would leave its badge stale.
    NotifyButton& units = b.Button<NotifyButton>(unitsHud, "UnitsButton", slot(0.0F), {.notifyEnabled = true},
                                                 HudButtonFace::Icon(services.sprites, HudButton::Units),
                                                 texts.units.c_str(), services.signals, NotifyTrigger::CurrencyChanged,
                                                 std::move(conditions.units));
    NotifyButton& shop = b.Button<NotifyButton>(bottom, "UpgradesButton", slot(1.0F), {.notifyEnabled = true},
                                                HudButtonFace::Icon(services.sprites, HudButton::Shop),
                                                texts.shop.c_str(), services.signals, NotifyTrigger::CurrencyChanged,
                                                std::move(conditions.shop));
    NotifyButton& arsenal = b.Button<NotifyButton>(
        bottom, "ArsenalButton", slot(2.0F), {.notifyEnabled = true},
        HudButtonFace::Icon(services.sprites, HudButton::Arsenal), texts.arsenal.c_str(), services.signals,
        NotifyTrigger::BoxCountChanged, std::move(conditions.arsenal));
    SceneObject& nightObject = b.Widget("Night", bottom, RectPlacement::FillParent());
    OvButton& night = b.Button<OvButton>(nightObject, "NightButton", slot(3.0F), {},
                                         HudButtonFace::Icon(services.sprites, HudButton::Night),
                                         texts.night.c_str());
    // The icon is shared with the preferences' sound button, as the camera button's is with the
    // music button; changing either sprite there changes it here too.
    OvButton& friends = b.Button<OvButton>(bottom, "FriendsButton", slot(4.0F), {},
                                           services.sprites.preferencesButtons.soundOn, texts.friends.c_str());

    // The column starts 280 units up, clear of the bottom row, which ends at 16 + 172 = 188.
    SceneObject& side = b.Widget("SideButtons", content,
                                 Anchored({1.0F, 0.0F}, {1.0F, 0.0F}, {-12.0F, 280.0F}, {SideButtonSize.x, 520.0F}));
    // Counted from the bottom in steps of 166: camera at 0, hand at 166, tank at 332, which ends
    // at 482 of the column's 520.
    auto sideSlot = [](float index) {
        return Anchored({0.5F, 0.0F}, {0.5F, 0.0F}, {0.0F, index * (SideButtonSize.y + 16.0F)}, SideButtonSize);
    };
    SceneObject& tankHud = b.Widget("TankHud", side, RectPlacement::FillParent());
    OvButton& tank = b.Button<OvButton>(tankHud, "TankButton", sideSlot(2.0F), {},
                                        HudButtonFace::Icon(services.sprites, HudButton::Tank), texts.tank.c_str());
    OvButton& changeHand = b.Button<OvButton>(side, "ChangeHandButton", sideSlot(1.0F), {},
                                              HudButtonFace::Icon(services.sprites, HudButton::Hand), texts.hand.c_str());
    // Takes the button's first child to be its icon, which holds as long as HudButtonFace adds the
    // icon before any other child and the child carries an Image. Neither step is checked, so a
    // change to the face's child order must be matched here.
    engine::Image& handIcon = *changeHand.Owner().GetTransform().GetChild(0).Owner().GetComponent<engine::Image>();
    OvButton& camera = b.Button<OvButton>(side, "CameraButton", sideSlot(0.0F), {},
                                          services.sprites.preferencesButtons.musicOn, texts.camera.c_str());

    // Last, so it is drawn over the rest.
    SceneObject& fxLayer = b.Widget("FX", root, RectPlacement::FillParent());
    // A small marker for a position, slightly above the middle of the screen; its RectTransform is
    // what gets passed on.
    SceneObject& spawn = b.Widget("MedalsSpawn", fxLayer, Anchored({0.5F, 0.55F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {10.0F, 10.0F}));

    // Most members are references, so the struct can't be filled bit by bit and is made in one go
    // at the end. The initialisers must keep the order of the fields in the header. Note that the
    // shop's button goes into barricadesButton.
    _widgets = std::make_unique<MainUIWidgets>(MainUIWidgets{.root = root,
                                                             .hudContent = content,
                                                             .nightHelpObject = nightHelp,
                                                             .charactersInfoContainer = lines,
                                                             .bottomButtonsContainer = bottom,
                                                             .goldText = *goldText,
                                                             .medalsText = *medalsText,
                                                             .gasolineText = *gasolineText,
                                                             .waveNumberText = waveNumber,
                                                             .zombiesLeftText = zombiesLeft,
                                                             .barricadesHP = barText,
                                                             .tutorialText = tutorialText,
                                                             .waveTypeImage = waveType,
                                                             .barricadesHPFill = barFill,
                                                             .handWeaponIcon = handIcon,
                                                             .medalsIcon = *medalsIcon,
                                                             .fxLayer = fxLayer,
                                                             .medalsSpawn = *spawn.GetComponent<engine::RectTransform>(),
                                                             .gold = gold,
                                                             .medals = medals,
                                                             .gasoline = gasoline,
                                                             .medalsQuestionButton = question,
                                                             .barricadesButton = shop,
                                                             .unitsButton = units,
                                                             .arsenalButton = arsenal,
                                                             .friendsButton = friends,
                                                             .changeHandButton = changeHand,
                                                             .cameraButton = camera,
                                                             .nightButton = night,
                                                             .tankButton = tank,
                                                             .nightButtonObject = nightObject,
                                                             .tankHudButton = tankHud,
                                                             .unitsHudButton = unitsHud,
                                                             .charInfos = infos});
}

// Defined here because Built is complete only in this file, and the unique_ptr needs the whole
// type to delete it. It frees the CharInfo objects but doesn't remove the widgets from the scene.
MainUIView::~MainUIView() = default;

}  // namespace gravetap::ui
