// The HUD in a real scene with the shipped pictures and looks, a real profile, window manager and
// cameras: counters follow their signals, the stage decides the buttons (and waits while a window
// is open), fighters' lines switch between fill and running bar, a secondary camera and a night
// hide what they should, and the buttons open windows by class and report the tutorial's actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "engine/files/PersistentStorage.h"
#include "engine/localisation/Localisation.h"
#include "engine/loop/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/FXSettings.h"
#include "game/config/StartSettings.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Signals.h"
#include "game/ui/CharInfo.h"
#include "game/ui/FontsConfigAsset.h"
#include "game/ui/IHudTutorial.h"
#include "game/ui/MainUIController.h"
#include "game/ui/MainUIView.h"
#include "game/ui/Notify.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/TutorialOverlayWindow.h"
#include "game/ui/WindowsManager.h"
#include "game/world/CameraManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::ui {
namespace {

using engine::SceneObject;
using shared::Character;
using shared::DamageType;
using shared::TutorialAction;
using tutorial::UIUnlockState;

std::filesystem::path ConfigFolder() { return app::ShippedDataDir() / "config"; }

// The local statics load the files once, on first use, and keep the returned reference valid for
// every test in the process. characters comes first because sprites is loaded against it.
const SpriteConfigAsset& Sprites() {
    static const config::CharacterConfigAsset characters = config::CharacterConfigAsset::Load(ConfigFolder());
    static const SpriteConfigAsset sprites = SpriteConfigAsset::Load(ConfigFolder(), characters);
    return sprites;
}

const FontsConfigAsset& Fonts() {
    static const FontsConfigAsset fonts = FontsConfigAsset::Load(ConfigFolder());
    return fonts;
}

/// The tutorial's answers, set by each test; it records the actions reported.
class StageTutorial final : public IHudTutorial {
public:
    [[nodiscard]] UIUnlockState GetUiUnlockState() const override { return stage; }
    [[nodiscard]] TutorialAction GetActiveAction() const override { return active; }
    // Ignores which unlock is asked about: handDD answers for every one of them.
    [[nodiscard]] bool IsUnlockReached(tutorial::TutorialUnlocks) const override { return handDD; }
    void CompleteTutorialStep(TutorialAction action) override { reported.push_back(action); }

    // Starts at the last stage with no active action; a test that needs another answer sets it
    // before calling the HUD.
    UIUnlockState stage = UIUnlockState::ArsenalFriends;
    TutorialAction active = TutorialAction::None;
    bool handDD = true;
    std::vector<TutorialAction> reported;
};

// An empty window whose class is what matters: the barricades button has to open it by class.
class UpgradesWindow final : public WindowBase {
public:
    explicit UpgradesWindow(const WindowParts& parts) noexcept : WindowBase(parts) {}
};

// Wants to show for every action but None, so a single OnNewTutorialStep call with a real action
// is enough to open it.
class Overlay final : public TutorialOverlayWindow {
public:
    explicit Overlay(const WindowParts& parts) noexcept : TutorialOverlayWindow(parts) {}
    [[nodiscard]] bool NeedToShow(TutorialAction action) const override { return action != TutorialAction::None; }
};

// Builds a windows canvas and a HUD canvas in one scene, with the window manager first because the
// controller takes it by reference. Tests act through signals, direct calls and fired clicks, then
// step the loop where a change is animated, and finally read the widgets.
class MainUIControllerTest : public ::testing::Test {
protected:
    MainUIControllerTest() {
        // The loop steps the tween engine every frame; without this, RunFor would leave the
        // buttons' pops unfinished.
        loop.AddFrameSystem(tweens);
        SceneObject& windowsCanvas = scene.CreateObject("WindowsCanvas");
        windowsCanvas.AddComponent<engine::Canvas>();
        // Both windows are put under the canvas before the manager is added to it, since the
        // manager is handed no list of windows.
        AddWindow<UpgradesWindow>(windowsCanvas, "UpgradesWindow");
        AddWindow<Overlay>(windowsCanvas, "TutorialWindow");
        windows = &windowsCanvas.AddComponent<WindowsManager>(*signals, tweens, nullptr);

        SceneObject& hudCanvas = scene.CreateObject("HudCanvas");
        hudCanvas.AddComponent<engine::Canvas>();
        // The fixture keeps the view, while the controller receives only its widgets. The first
        // badge condition reads affordable through this at each call, so a test can flip the flag
        // after construction; the other two conditions answer false throughout.
        view = std::make_unique<MainUIView>(
            MainUIView::Services{scene, tweens, fx, Sprites(), Fonts(), *signals}, hudCanvas.GetTransform(),
            HudTexts{}, MainUIView::BadgeConditions{[this] { return affordable; }, [] { return false; }, [] {
                                                        return false;
                                                    }});
        hud = &hudCanvas.AddComponent<MainUIController>(
            MainUIController::Services{*signals, *windows, cameras, tutorial, Sprites(), localisation}, view->Widgets());
        // Binds the profile alone; the other fields of the argument keep their defaults.
        hud->BindGame({.profile = &profile});
    }

    // Builds the minimum WindowParts asks for: a root with a RectTransform, and Blocker and Panel
    // children with a CanvasGroup each. The window component goes on last because it is given
    // references to those children.
    template <typename T>
    T& AddWindow(SceneObject& canvas, const char* name) {
        SceneObject& object = scene.CreateObject(name, &canvas.GetTransform());
        // Switched off before the window component is added, so that the window starts closed.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto widget = [&](const char* part) -> engine::CanvasGroup& {
            SceneObject& child = scene.CreateObject(part, &object.GetTransform());
            child.AddComponent<engine::RectTransform>();
            return child.AddComponent<engine::CanvasGroup>();
        };
        engine::CanvasGroup& block = widget("Blocker");
        engine::CanvasGroup& panel = widget("Panel");
        return object.AddComponent<T>(WindowParts{.panelTransform = panel.GetTransform(),
                                                  .panelCanvasGroup = panel,
                                                  .blockCanvasGroup = block,
                                                  .animationDisabled = true});
    }

    // Called from the initialisers of the camera members, which works because scene is declared,
    // and so built, before them.
    static engine::Camera& AddCamera(engine::Scene& scene, const char* name) {
        return scene.CreateObject(name).AddComponent<engine::Camera>();
    }

    // Steps frames of 0.05 s until the time is covered. The 1e-6 absorbs rounding in the running
    // sum: ten steps add up to slightly less than 0.5, and without the margin RunFor(0.5) would
    // run eleven frames instead of ten.
    void RunFor(double seconds) {
        for (double run = 0.0; run + 1e-6 < seconds; run += 0.05) {
            loop.RunFrame(0.05);
        }
    }

    [[nodiscard]] const MainUIWidgets& W() const { return hud->Widgets(); }
    /// Back to nothing unlocked, as the HUD starts.
    void HideAll() {
        // The casts give all the pointers one type, which a braced list in a range-based for
        // needs.
        for (OvButton* button : {&W().medals, &W().gasoline, static_cast<OvButton*>(&W().barricadesButton),
                                 static_cast<OvButton*>(&W().unitsButton), static_cast<OvButton*>(&W().arsenalButton),
                                 &W().friendsButton, &W().cameraButton, &W().changeHandButton}) {
            button->Reset(false);
        }
        W().unitsHudButton.SetActive(false);
        W().tankHudButton.SetActive(false);
    }
    static bool Shown(const OvButton& button) { return button.Owner().ActiveSelf(); }

    // First, so that it outlives every subscriber in the scene.
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    // Declaration order is construction order here: loop needs scene, the cameras are created in
    // scene, cameras takes their addresses, storage needs folder, and profile needs storage and
    // signals. Destruction runs the other way round.
    engine::TweenEngine tweens;
    engine::Scene scene;
    engine::GameLoop loop{scene};
    config::FXSettings fx;
    // The only text these tests look up: {0} takes the number, so a count of 12 reads "Zombies:
    // 12".
    engine::Localisation localisation{"English", {{"HUDZombiesLeftText", "Zombies: {0}"}}};
    engine::Camera& mainCamera = AddCamera(scene, "Main");
    engine::Camera& secondCamera = AddCamera(scene, "Second");
    world::CameraManager cameras{{&mainCamera, &secondCamera}};
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    save::ProfileManager profile{config::StartSettings{}, storage, *signals, nullptr, nullptr};
    StageTutorial tutorial;
    bool affordable = false;
    // Not owned, and neither is hud: both components belong to their scene objects, so the
    // pointers are good only while scene lives.
    WindowsManager* windows = nullptr;
    std::unique_ptr<MainUIView> view;
    MainUIController* hud = nullptr;
};

TEST_F(MainUIControllerTest, CountersShowTheProfileInShortFormAndFollowItsSignals) {
    // Start is called by hand and no frame is run in this test, so each label has to change within
    // the very call that triggers it.
    hud->Start();
    profile.AddGold(bignum::InfInt(1234));
    EXPECT_EQ(W().goldText.Text(), profile.GetCurrencyString(shared::ResourceType::Gold));
    // 1234 is cut to one decimal and written with a comma. The check above ties the label to the
    // profile's own formatting, so the HUD must not format amounts its own way.
    EXPECT_EQ(W().goldText.Text(), "1,2 K");
    profile.AddResource(shared::ResourceType::Gasoline, 7);
    EXPECT_EQ(W().gasolineText.Text(), profile.GetCurrencyString(shared::ResourceType::Gasoline));
    // The profile was never given this amount, so the "3 Mln" expected in the fake info below has
    // to come from the label's value and not from the profile.
    hud->SetMedalsLabel(bignum::InfInt(3000000));
    EXPECT_EQ(W().medalsText.Text(), "3 Mln");
    const combat::FakeHudInfo fake = hud->GetFakeHudInfo();
    EXPECT_EQ(fake.gold, "1,2 K");
    EXPECT_EQ(fake.medals, "3 Mln");

    signals->Get<shared::WaveStartedSignal>().Fire(27, bignum::InfInt(10), shared::ZombieType::Fire);
    EXPECT_EQ(W().waveNumberText.Text(), "27");
    EXPECT_EQ(W().waveTypeImage.SpriteName(), Sprites().GetWaveSprite(shared::ZombieType::Fire));
    signals->Get<shared::UpdateZombieObjectsCountSignal>().Fire(12);
    EXPECT_EQ(W().zombiesLeftText.Text(), "Zombies: 12");
    // 42.5 of 170 is a quarter, hence the fill of 0.25. The label writes a decimal point, unlike
    // the comma in the currency strings.
    hud->UpdateBarricadesHP(42.5F, 170.0F);
    EXPECT_EQ(W().barricadesHP.Text(), "42.5");
    EXPECT_FLOAT_EQ(W().barricadesHPFill.FillAmount(), 0.25F);
}

TEST_F(MainUIControllerTest, StagesBringTheirButtons) {
    struct Case {
        UIUnlockState stage;
        bool units, barricades, gasoline, camera, medals, arsenal, friends, hand, unitsHud;
    };
    // Apart from the hand button, a stage keeps everything the rows above it brought. The hand
    // button is there at every stage but HandDD.
    const Case cases[] = {
        {UIUnlockState::Start, false, false, false, false, false, false, false, true, false},
        {UIUnlockState::UnitsButton, true, false, false, false, false, false, false, true, false},
        {UIUnlockState::BarricadesGasolineTank, true, true, true, true, false, false, false, true, true},
        {UIUnlockState::HandDD, true, true, true, true, false, false, false, false, true},
        {UIUnlockState::NightMedalsCamera, true, true, true, true, true, false, false, true, true},
        {UIUnlockState::ArsenalFriends, true, true, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // One HUD serves all the rows, so what the previous row showed is hidden first; otherwise
        // a leftover button would pass for one this stage brought.
        HideAll();
        // The tutorial's own answer stays at Start for every row, so the buttons have to follow
        // the stage passed in the call.
        tutorial.stage = UIUnlockState::Start;
        hud->OnUpdateUiUnlockState(c.stage);
        // A shown button is active at once, but a hidden one stays active until its pop out ends,
        // so frames must run before ActiveSelf is read.
        RunFor(0.5);
        const std::string name = engine::EnumName(c.stage);
        EXPECT_EQ(Shown(W().unitsButton), c.units) << name;
        EXPECT_EQ(Shown(W().barricadesButton), c.barricades) << name;
        EXPECT_EQ(Shown(W().gasoline), c.gasoline) << name;
        EXPECT_EQ(Shown(W().cameraButton), c.camera) << name;
        EXPECT_EQ(Shown(W().medals), c.medals) << name;
        EXPECT_EQ(Shown(W().arsenalButton), c.arsenal) << name;
        EXPECT_EQ(Shown(W().friendsButton), c.friends) << name;
        EXPECT_EQ(W().unitsHudButton.ActiveSelf(), c.unitsHud) << name;
        EXPECT_EQ(W().tankHudButton.ActiveSelf(), c.unitsHud) << name;
        // HandDD is left to the next test, which checks that the button goes without any
        // animation.
        if (c.stage != UIUnlockState::HandDD) {
            EXPECT_TRUE(Shown(W().changeHandButton)) << name;
        }
    }
}

TEST_F(MainUIControllerTest, HandDDHidesTheHandButtonAtOnceAndTheUnitsStepHidesTheUnitsButton) {
    hud->OnUpdateUiUnlockState(UIUnlockState::Start);
    RunFor(0.5);
    // The button has to be there first, or the check after HandDD would pass on a button that
    // never appeared.
    ASSERT_TRUE(Shown(W().changeHandButton));
    hud->OnUpdateUiUnlockState(UIUnlockState::HandDD);
    EXPECT_FALSE(Shown(W().changeHandButton)) << "no animation";
    // With this action active, the UnitsButton stage takes away the same button it brings when no
    // action is active, as in the table above.
    tutorial.active = TutorialAction::OpenUnitsWindow;
    hud->OnUpdateUiUnlockState(UIUnlockState::UnitsButton);
    RunFor(0.5);
    EXPECT_FALSE(Shown(W().unitsButton));
}

TEST_F(MainUIControllerTest, AStageWaitsWhileAWindowIsOpenButNotForTheTutorialOverlay) {
    hud->OnUpdateUiUnlockState(UIUnlockState::Start);
    windows->ShowWindow<UpgradesWindow>();
    RunFor(0.5);
    // Passed while UpgradesWindow is open, so it must change nothing yet: the arsenal button stays
    // hidden even after half a second of frames.
    hud->OnUpdateUiUnlockState(UIUnlockState::ArsenalFriends);
    RunFor(0.5);
    EXPECT_FALSE(Shown(W().arsenalButton));
    EXPECT_FALSE(W().charactersInfoContainer.ActiveSelf());
    // Names the same stage as the call made while the window was open, so the tutorial and that
    // call agree on what to apply at closing.
    tutorial.stage = UIUnlockState::ArsenalFriends;
    windows->HideWindow<UpgradesWindow>();
    RunFor(0.5);
    EXPECT_TRUE(Shown(W().arsenalButton)) << "applied when the last window closed";
    EXPECT_TRUE(W().charactersInfoContainer.ActiveSelf());

    // Back to an early stage with everything hidden, so the medals button can only come from the
    // call made under the overlay.
    tutorial.stage = UIUnlockState::Start;
    HideAll();
    windows->OnNewTutorialStep(TutorialAction::FirstWave);
    // Without an open overlay the last check would prove nothing, so the test stops here.
    ASSERT_TRUE(windows->IsWindowOpened<Overlay>());
    hud->OnUpdateUiUnlockState(UIUnlockState::NightMedalsCamera);
    RunFor(0.5);
    EXPECT_TRUE(Shown(W().medals)) << "the overlay does not count";
}

TEST_F(MainUIControllerTest, ShortCooldownsRunTheFastBarLongerOnesTheFill) {
    const bignum::InfInt damage(1500);
    // The first number stays 0.4 while the second goes from 0.3 here to 0.5 in the next call. The
    // limit between the running bar and the fill lies between those two values.
    hud->UpdateCharacterInfo(Character::Panda, 0.4F, 0.3F, &damage, DamageType::Fire, {});
    CharInfo& panda = *hud->GetCharInfo(Character::Panda);
    EXPECT_TRUE(panda.Root().ActiveSelf());
    EXPECT_TRUE(panda.FastBarActivated());
    // Null damage with type None leaves the damage label as it was: the checks below still find
    // 1500 as "1,5 K" in the Fire material.
    hud->UpdateCharacterInfo(Character::Panda, 0.4F, 0.5F, nullptr, DamageType::None, {});
    EXPECT_FALSE(panda.FastBarActivated());
    // Finds the label by position, as the third child of the line's root, so changing the order of
    // those children breaks this lookup.
    const auto* damageLabel = panda.Root().GetTransform().GetChild(2).Owner().GetComponent<engine::TextLabel>();
    ASSERT_NE(damageLabel, nullptr);
    EXPECT_EQ(damageLabel->Text(), "1,5 K");
    EXPECT_EQ(damageLabel->MaterialName(), Fonts().GetMaterial("DejaVuSans-Bold", FontMaterialType::FireDamage).name);

    // Of these calls only the Hand's passes a weapon id, and that id picks the icon.
    hud->UpdateCharacterInfo(Character::Hand, -1.0F, -1.0F, &damage, DamageType::Electro, "HandFire");
    EXPECT_EQ(W().handWeaponIcon.SpriteName(), *Sprites().GetHandWeaponIcon("HandFire"));
    // The tank has no line of its own. The update must be accepted quietly, and GetCharInfo stays
    // null for it, so callers need to check before dereferencing.
    hud->UpdateCharacterInfo(Character::Tank, 0.1F, 0.1F, &damage, DamageType::Fire, {});
    EXPECT_EQ(hud->GetCharInfo(Character::Tank), nullptr);

    hud->ResetOnNight();
    // panda is still a valid reference here: the reset hides the line and stops its bar but does
    // not destroy it.
    EXPECT_FALSE(panda.Root().ActiveSelf());
    EXPECT_FALSE(panda.FastBarActivated());
}

TEST_F(MainUIControllerTest, ASecondaryCameraHidesTheLinesAndStopsAllButTheHands) {
    // The last stage comes first, so that the buttons checked below have something to lose when
    // the camera changes.
    hud->OnUpdateUiUnlockState(UIUnlockState::ArsenalFriends);
    RunFor(0.5);
    // Fires the button's click signal directly, without a pointer press. There are two cameras, so
    // the first click leaves the main one and the second click, further down, returns to it.
    W().cameraButton.Clicked().Fire(W().cameraButton);
    RunFor(0.5);
    EXPECT_FALSE(W().charactersInfoContainer.ActiveSelf());
    EXPECT_FALSE(Shown(W().tankButton));
    EXPECT_FALSE(Shown(W().barricadesButton));
    EXPECT_FALSE(W().unitsButton.Interactable());
    // While the secondary camera is on, Kitty's line exists but stays off, whereas the Hand's is
    // switched on. ActiveSelf is an object's own flag, so the Hand's can be true although the
    // container was just found inactive.
    hud->UpdateCharacterInfo(Character::Kitty, bignum::InfInt(5), DamageType::Acid);
    EXPECT_FALSE(hud->GetCharInfo(Character::Kitty)->Root().ActiveSelf());
    hud->UpdateCharacterInfo(Character::Hand, bignum::InfInt(5), DamageType::Acid);
    EXPECT_TRUE(hud->GetCharInfo(Character::Hand)->Root().ActiveSelf());

    W().cameraButton.Clicked().Fire(W().cameraButton);
    RunFor(0.5);
    EXPECT_TRUE(W().charactersInfoContainer.ActiveSelf());
    EXPECT_TRUE(Shown(W().barricadesButton));
}

TEST_F(MainUIControllerTest, ANightHidesTheContentAndShowsItsHelp) {
    // No frame is run in this test: content and help must swap places inside the signal call
    // itself.
    signals->Get<shared::NightActiveChangedSignal>().Fire(true);
    EXPECT_FALSE(W().hudContent.ActiveSelf());
    EXPECT_TRUE(W().nightHelpObject.ActiveSelf());
    signals->Get<shared::NightActiveChangedSignal>().Fire(false);
    EXPECT_TRUE(W().hudContent.ActiveSelf());
    EXPECT_FALSE(W().nightHelpObject.ActiveSelf());
    signals->Get<shared::TimerStartedSignal>().Fire(shared::TimerType::Night);
    EXPECT_TRUE(W().nightButtonObject.ActiveSelf());
}

TEST_F(MainUIControllerTest, ButtonsOpenTheirWindowsByClassAndReportTheirSteps) {
    // Set up before the clicks, so that it is listening when the missing window is reported.
    tests::LogCapture log(spdlog::level::err);
    W().barricadesButton.Clicked().Fire(W().barricadesButton);
    EXPECT_TRUE(windows->IsWindowOpened<UpgradesWindow>());
    // This scene has no NightStartWindow, so the click ends in an error in the log. The tutorial
    // steps are reported all the same.
    W().nightButton.Clicked().Fire(W().nightButton);
    EXPECT_NE(log.Text().find("There is NO window with type NightStartWindow"), std::string::npos);
    // Order matters: one step from the barricades click, then two from the single night click, the
    // finger variant first.
    EXPECT_EQ(tutorial.reported,
              (std::vector{TutorialAction::OpenBarricadesWindowNoBlock, TutorialAction::OpenNightStartWindowFinger,
                           TutorialAction::OpenNightStartWindowNoFinger}));
    EXPECT_EQ(windows->GetOpenedWindowsCount(), 1U) << "a missing window changes nothing";
}

TEST_F(MainUIControllerTest, TheShopBadgeFollowsTheCurrencies) {
    // The button must be enabled first, because a disabled one does not listen to its signals and
    // the gold added below would pass it by.
    hud->OnUpdateUiUnlockState(UIUnlockState::ArsenalFriends);
    RunFor(0.5);
    Notify* badge = W().barricadesButton.GetNotify();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->IsShown());
    // Flipping the flag alone refreshes nothing. The condition is asked again when AddGold sends
    // the currency signal, so the order of these two lines matters.
    affordable = true;
    profile.AddGold(bignum::InfInt(10));
    EXPECT_TRUE(badge->IsShown());
}

}  // namespace
}  // namespace gravetap::ui
