// Builds the HUD's widget tree in code, in canvas units of the portrait reference screen: the
// currency row and the wave line at the top, the fighters' lines down the left, the barricades'
// bar and the row of buttons at the bottom. Names are the paths `drive` clicks.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "game/ui/NotifyButton.h"
#include "game/ui/OvButton.h"

namespace gravetap::engine {
class Image;
class Localisation;
class RectTransform;
class Scene;
class SceneObject;
class TextLabel;
class Transform;
class TweenEngine;
}  // namespace gravetap::engine

namespace gravetap::config {
struct FXSettings;
}

namespace gravetap::ui {

class KindColours;
class CharInfo;
class FontsConfigAsset;
class SpriteConfigAsset;

/// The captions of the HUD's buttons and its fixed lines: plain texts, or with `terms` the keys of
/// terms, which the labels show again in a language chosen later.
struct HudTexts {
    std::string units = "Units";
    std::string shop = "Shop";
    std::string arsenal = "Arsenal";
    std::string night = "Night";
    std::string tank = "Tank";
    std::string hand = "Hand";
    std::string friends = "Friends";
    std::string camera = "Camera";
    std::string nightHelp = "Night";
    const engine::Localisation* terms = nullptr;

    /// The terms "HUDUnitsButton" … "HUDCameraButton" and "HUDNightHelpText".
    [[nodiscard]] static HudTexts FromTerms(const engine::Localisation& localisation);
};

struct MainUIWidgets {
    static constexpr std::size_t FighterLines = 9;  ///< the Hand and the eight animals

    engine::SceneObject& root;
    engine::SceneObject& hudContent;
    engine::SceneObject& nightHelpObject;
    engine::SceneObject& charactersInfoContainer;
    engine::SceneObject& bottomButtonsContainer;
    engine::TextLabel& goldText;
    engine::TextLabel& medalsText;
    engine::TextLabel& gasolineText;
    engine::TextLabel& waveNumberText;
    engine::TextLabel& zombiesLeftText;
    engine::TextLabel& barricadesHP;
    engine::TextLabel& tutorialText;
    engine::Image& waveTypeImage;
    engine::Image& barricadesHPFill;
    engine::Image& handWeaponIcon;
    engine::Image& medalsIcon;  ///< where flying medals land
    engine::SceneObject& fxLayer;  ///< above everything of the HUD: flying medals
    engine::RectTransform& medalsSpawn;  ///< the point the night's medals spring up around
    OvButton& gold;
    OvButton& medals;
    OvButton& gasoline;
    OvButton& medalsQuestionButton;
    NotifyButton& barricadesButton;  ///< opens the shop
    NotifyButton& unitsButton;
    NotifyButton& arsenalButton;
    OvButton& friendsButton;
    OvButton& changeHandButton;
    OvButton& cameraButton;
    OvButton& nightButton;
    OvButton& tankButton;
    engine::SceneObject& nightButtonObject;
    engine::SceneObject& tankHudButton;
    engine::SceneObject& unitsHudButton;
    std::array<CharInfo*, FighterLines> charInfos;
};

class MainUIView {
public:
    struct Services {
        engine::Scene& scene;
        engine::TweenEngine& tweens;
        const config::FXSettings& fxSettings;
        const SpriteConfigAsset& sprites;
        const FontsConfigAsset& fonts;
        shared::Signals& signals;
        IButtonSound* sound = nullptr;
        const KindColours* colours = nullptr;  ///< null: damage numbers keep their font looks' colours
    };
    /// What the three badges ask.
    struct BadgeConditions {
        NotifyButton::Condition shop;
        NotifyButton::Condition units;
        NotifyButton::Condition arsenal;
    };

    /// Builds the tree under `canvas`; the fighters' lines are owned by the view.
    MainUIView(const Services& services, engine::Transform& canvas, const HudTexts& texts,
               BadgeConditions conditions);
    MainUIView(const MainUIView&) = delete;
    MainUIView& operator=(const MainUIView&) = delete;
    ~MainUIView();

    [[nodiscard]] const MainUIWidgets& Widgets() const noexcept { return *_widgets; }

private:
    struct Built;
    std::unique_ptr<Built> _built;
    std::unique_ptr<MainUIWidgets> _widgets;
};

}  // namespace gravetap::ui
