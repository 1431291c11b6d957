// The pages that carry a button put it where the HUD has the same button, so the finger and the
// player's eye find it in its usual place; the close button's copy lies over the units window's own.
// The other pages point into the windows by path.
#include "game/windows/TutorialView.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/localisation/Localisation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/HudButtonFace.h"
#include "game/ui/OvButton.h"
#include "game/ui/WidgetFactory.h"
#include "game/windows/CloseUnitsWindowStep.h"
#include "game/windows/OpenBarricadesWindowStepBlock.h"
#include "game/windows/OpenBarricadesWindowStepNoBlock.h"
#include "game/windows/OpenHandChangeWindow.h"
#include "game/windows/OpenNightStartWindowStep.h"
#include "game/windows/OpenPuzzlesWindowStep.h"
#include "game/windows/OpenTankWindowStep.h"
#include "game/windows/OpenUnitsWindowStep.h"
#include "game/windows/TutorialCaption.h"
#include "game/windows/TutorialCloseButtonPage.h"
#include "game/windows/TutorialFinger.h"
#include "game/windows/TutorialPage.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

namespace {

using engine::RectPlacement;
using engine::SceneObject;

constexpr glm::vec4 HudButtonColour{0.20F, 0.44F, 0.78F, 1.0F};
constexpr glm::vec4 CloseColour{0.62F, 0.18F, 0.16F, 1.0F};
constexpr glm::vec4 BlockerColour{0.0F, 0.0F, 0.0F, 0.45F};

// Where the HUD lays out its buttons, in the canvas units of the whole screen.
constexpr glm::vec2 BottomSize{196.0F, 172.0F};
constexpr float BottomLeft = -522.0F;  ///< the first bottom button's left edge from the middle
constexpr float BottomStep = 210.0F;
constexpr float BottomLift = 16.0F;
constexpr glm::vec2 SideSize{160.0F, 150.0F};
constexpr float SideRight = -12.0F;
constexpr float SideLift = 280.0F;
constexpr float SideStep = 166.0F;

RectPlacement BottomSlot(int index) noexcept {
    return RectPlacement{{0.5F, 0.0F},
                         {0.5F, 0.0F},
                         {0.0F, 0.0F},
                         {BottomLeft + BottomStep * static_cast<float>(index), BottomLift},
                         BottomSize};
}

RectPlacement SideSlot(int index) noexcept {
    return RectPlacement{{1.0F, 0.0F},
                         {1.0F, 0.0F},
                         {1.0F, 0.0F},
                         {SideRight, SideLift + SideStep * static_cast<float>(index)},
                         SideSize};
}

/// Over the close button of a window built on the common frame (a 960 x 1400 panel in the middle).
RectPlacement OverFrameClose() noexcept {
    return RectPlacement{glm::vec2{0.5F}, glm::vec2{0.5F}, glm::vec2{0.5F}, {412.8F, 644.0F}, {96.0F, 84.0F}};
}

/// What a page's button looks like and what it says.
struct ButtonLook {
    RectPlacement placement;
    const char* caption;                  ///< a term, or a plain text when `isTerm` is false
    std::optional<ui::HudButton> copies;  ///< the HUD button it stands for, whose face it wears
    bool isTerm = true;
    glm::vec4 colour = HudButtonColour;
};

class Builder {
public:
    explicit Builder(const TutorialView::Parts& parts, SceneObject& container)
        : _parts(parts), _container(container) {}

    template <typename TPage>
    TutorialPage* WithButton(const char* action, const ButtonLook& look, bool blocks = false) const {
        SceneObject& page = Page(action);
        if (blocks) {
            // Under the button: the one touch left is the button's.
            WindowWidgets::AddImage(_parts.scene, "Blocker", page.GetTransform(), RectPlacement::FillParent(),
                                    BlockerColour);
        }
        return &page.AddComponent<TPage>(Button(page, look));
    }

    /// A page pointing at the first touchable widget of `paths`, from the windows' canvas down.
    TutorialPage* PointingAt(const char* action, std::vector<std::string> paths) const {
        auto& page = Page(action).AddComponent<TutorialPage>();
        page.SetFingerTargetPaths(_parts.windowsParent, std::move(paths));
        return &page;
    }

    TutorialPage* AtTopWindowClose(const char* action) const {
        return &Page(action).AddComponent<TutorialCloseButtonPage>();
    }

private:
    SceneObject& Page(const char* action) const {
        return ui::WidgetFactory::AddWidget(_parts.scene, action, _container.GetTransform(),
                                            RectPlacement::FillParent());
    }

    ui::OvButton& Button(SceneObject& page, const ButtonLook& look) const {
        SceneObject& widget =
            ui::WidgetFactory::AddWidget(_parts.scene, "Button", page.GetTransform(), look.placement);
        const ui::HudButtonFace* face = look.copies ? _parts.hudFace : nullptr;
        if (face != nullptr) {
            face->AddBack(widget);
        } else {
            widget.AddComponent<engine::Image>().SetColour(look.colour);
        }
        auto& button = widget.AddComponent<ui::OvButton>(
            ui::OvButton::Services{
                .tweens = _parts.tweens, .fxSettings = _parts.fxSettings, .sound = _parts.sound},
            ui::OvButtonSettings{});
        if (face != nullptr) {
            face->AddIconAndCaption(widget, look.placement.sizeDelta, face->Icon(*look.copies), look.caption);
            return button;
        }
        engine::TextLabel& label = WindowWidgets::AddText(_parts.scene, "Label", widget.GetTransform(),
                                                          RectPlacement::FillParent(), 36.0F);
        label.SetRaycastTarget(false);
        if (look.isTerm) {
            label.SetTerm(_parts.localisation, look.caption);
        } else {
            label.SetText(look.caption);
        }
        return button;
    }

    const TutorialView::Parts& _parts;
    SceneObject& _container;
};

// In the order a new player meets them.
std::vector<TutorialPage*> BuildPages(const Builder& b) {
    return {
        b.PointingAt("Begining", {"TutorialStartWindow/Panel/Button"}),
        b.WithButton<OpenUnitsWindowStep>("OpenUnitsWindow",
                                          {BottomSlot(0), "HUDUnitsButton", ui::HudButton::Units}),
        b.PointingAt("UpgradeHand", {"CharacterBuyWindow/Panel/Buttons/Hand"}),
        b.WithButton<CloseUnitsWindowStep>("CloseUnitsWindow",
                                           {OverFrameClose(), "X", std::nullopt, false, CloseColour}),
        b.PointingAt("ClickPandaButton", {"CharacterBuyWindow/Panel/Buttons/Panda"}),
        b.PointingAt("ClickHireButton", {"CharacterInfoWindow/Panel/BuyButton"}),
        b.WithButton<OpenBarricadesWindowStepBlock>(
            "OpenBarricadesWindowBlock", {BottomSlot(1), "HUDShopButton", ui::HudButton::Shop}, true),
        b.WithButton<OpenBarricadesWindowStepNoBlock>("OpenBarricadesWindowNoBlock",
                                                      {BottomSlot(1), "HUDShopButton", ui::HudButton::Shop}),
        // The first offer the player can pay, on whichever of the shop's pages is shown.
        b.PointingAt("BuyFirstUpgrade", {"UpgradesWindow/Panel/*/*/PriceButton"}),
        b.AtTopWindowClose("WaitForWindowClose"),
        b.WithButton<OpenTankWindowStep>("OpenTankWindow",
                                         {SideSlot(2), "HUDTankButton", ui::HudButton::Tank}),
        b.PointingAt("StartTank", {"TankWindow/Panel/StartButton"}),
        b.WithButton<OpenNightStartWindowStep>("OpenNightStartWindowFinger",
                                               {BottomSlot(3), "HUDNightButton", ui::HudButton::Night}),
        // Only one of the two is shown: free while the night's timer has run out, with an ad before.
        b.PointingAt("StartFirstNight", {"NightStartWindow/Panel/StartWithoutAdButton",
                                         "NightStartWindow/Panel/StartWithAdButton"}),
        // The night is played without a finger; once it is won, the finger shows the way out.
        b.PointingAt("FinishFirstNight", {"NightEndWindow/Panel/ContinueButton"}),
        b.WithButton<OpenPuzzlesWindowStep>("OpenPuzzlesWindow",
                                            {BottomSlot(2), "HUDArsenalButton", ui::HudButton::Arsenal}),
        b.PointingAt("ClickBoxTab", {"PuzzleWindow/Panel/TabRow/Tabs/BoxTab"}),
        b.PointingAt("ClickOpenBoxButton", {"PuzzleWindow/Panel/BoxTab/BoxOpenButton"}),
        b.WithButton<OpenHandChangeWindow>("OpenHandChangeWindow",
                                           {SideSlot(1), "HUDHandButton", ui::HudButton::Hand}),
        // The lesson is over once the window leaves: picking a weapon does that and is what it asks.
        b.PointingAt("StartRockMusic",
                     {"ChangeHandWindow/Panel/PuzzlesContainer/*", "ChangeHandWindow/Panel/CloseButton"}),
        b.PointingAt("ShowDeathWindow", {"BarricadesTutorialWindow/Panel/Button"}),
    };
}

TutorialWindow& BuildOverlay(const TutorialView::Parts& parts) {
    SceneObject& root = ui::WidgetFactory::AddWidget(parts.scene, "TutorialWindow", parts.windowsParent,
                                                     RectPlacement::FillParent());
    SceneObject& container = ui::WidgetFactory::AddWidget(parts.scene, "Container", root.GetTransform(),
                                                          RectPlacement::FillParent());
    auto& fade = container.AddComponent<engine::CanvasGroup>();
    std::vector<TutorialPage*> steps = BuildPages(Builder(parts, container));
    // Drawn in this order: the pages, the caption, the finger over everything.
    TutorialCaption& caption = TutorialCaption::Build(parts.scene, root.GetTransform());
    auto& window = root.AddComponent<TutorialWindow>(
        TutorialWindow::Parts{.window = {.panelTransform = container.GetTransform(),
                                         .panelCanvasGroup = fade,
                                         .blockCanvasGroup = fade},
                              .steps = std::move(steps),
                              .finger = TutorialFinger::Build(parts.scene, root.GetTransform(), parts.tweens),
                              .caption = caption});
    root.SetActive(false);
    return window;
}

}  // namespace

TutorialView::TutorialView(const Parts& parts)
    : _window(&BuildOverlay(parts)),
      _startWindow(&TutorialStartWindow::Build(parts.scene, parts.windowsParent, parts.localisation)),
      _barricadesWindow(
          &BarricadesTutorialWindow::Build(parts.scene, parts.windowsParent, parts.localisation)) {}

void TutorialView::Inject(const Services& services) {
    for (TutorialPage* page : _window->Steps()) {
        page->Inject(
            {.tutorialManager = services.tutorialManager, .windowsManager = services.windowsManager});
    }
    _startWindow->Inject(services.tutorialManager);
    _barricadesWindow->Inject({.tutorialManager = services.tutorialManager, .signals = services.signals});
}

}  // namespace gravetap::windows
