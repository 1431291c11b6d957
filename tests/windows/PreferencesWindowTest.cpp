// The preferences window over its own widgets: the social label follows the login at every show and
// at once on a logout, the switches go through the sound controller, and the problem report is one
// mail link whose subject and body cannot add parts of their own.
#include "game/windows/PreferencesWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "app/drive/ScenePath.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/IPreferencesSocial.h"
#include "game/windows/IPreferencesSound.h"
#include "game/windows/IUrlOpener.h"
#include "game/windows/LanguageSetting.h"
#include "game/windows/PreferencesView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::windows {
namespace {

// Runs the preferences and language windows in a bare scene, without the rest of the game, and
// checks what their buttons do. Small fakes for login, sound and link opening hold plain fields
// that a test sets beforehand and reads afterwards. The fixture passes them to a PreferencesView,
// then puts a WindowsManager on the same object. A test shows a window through that manager, calls
// its click handlers directly and reads the labels back by scene path.
class SocialRecord final : public IPreferencesSocial {
public:
    [[nodiscard]] bool IsLoggedIn() const override { return loggedIn; }
    void Login() override { ++logins; }
    void Logout() override { loggedIn = false; }
    bool loggedIn = false;
    int logins = 0;
};

// Keeps real state instead of counting calls, so that the labels can follow what a toggle left
// here. Both switches start on.
class SoundRecord final : public IPreferencesSound {
public:
    [[nodiscard]] bool IsMusicOn() const override { return music; }
    [[nodiscard]] bool IsSoundOn() const override { return sound; }
    void SetMusicOn(bool on) override { music = on; }
    void SetSoundOn(bool on) override { sound = on; }
    bool music = true;
    bool sound = true;
};

class LinkRecord final : public IUrlOpener {
public:
    // The view is copied into a string, because what it points at may be gone when the test looks
    // at the list.
    void OpenURL(std::string_view url) override { links.emplace_back(url); }
    std::vector<std::string> links;
};

// The ampersand and spaces in the version give the escaping something to do; an unescaped & there
// would start a new part of the link.
const PreferencesWindow::ReportFacts Facts{.supportEmail = "help@gravetap.example",
                                           .applicationVersion = "1.2 & more",
                                           .deviceModel = "Pixel 7",
                                           .operatingSystem = "Android 14"};

class PreferencesWindowTest : public ::testing::Test {
protected:
    PreferencesWindowTest() {
        windowsObject.AddComponent<engine::Canvas>();
        view = std::make_unique<PreferencesView>(
            scene, windowsObject.GetTransform(),
            PreferencesWindow::Services{.localisation = localisation,
                                        .clock = clock,
                                        .report = Facts,
                                        .urlOpener = &opener,
                                        .sound = &sound,
                                        .socialController = &social},
            localisation, LanguageWindow::Services{.setting = setting, .signals = *signals});
        manager = &windowsObject.AddComponent<ui::WindowsManager>(*signals, tweens, nullptr);
    }
    // Members are destroyed in reverse order, so without this reset the view, the fakes, the
    // setting and the localisation would go before the scene whose windows were given them.
    ~PreferencesWindowTest() override { scenePtr.reset(); }

    std::string Label(const char* button) const {
        return app::FindByPath(scene, std::string("Windows/PreferencesWindow/Panel/") + button + "/Label")
            ->GetComponent<engine::TextLabel>()
            ->Text();
    }
    PreferencesWindow& Window() const { return view->Preferences(); }

    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    engine::TweenEngine tweens;
    std::unique_ptr<engine::Scene> scenePtr = std::make_unique<engine::Scene>();
    // Initialised from scenePtr, so it must be declared after it; likewise storage after folder,
    // setting after storage and localisation, and windowsObject after scene.
    engine::Scene& scene = *scenePtr;
    // Month, day, hour, minute and second are single digits, so the report's 01/04/2027 09:05:07
    // shows both the zero padding and the month coming first.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2027, 1, 4, 9, 5, 7)};
    engine::Localisation localisation = engine::Localisation::Load(app::ShippedDataDir() / "i18n");
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    LanguageSetting setting{storage, localisation};
    SocialRecord social;
    SoundRecord sound;
    LinkRecord opener;
    engine::SceneObject& windowsObject = scene.CreateObject("Windows");
    std::unique_ptr<PreferencesView> view;
    ui::WindowsManager* manager = nullptr;
};

TEST_F(PreferencesWindowTest, OpenedWhileLoggedInItShowsLogoutAndALogoutSwitchesToLoginAtOnce) {
    social.loggedIn = true;
    manager->ShowWindow<PreferencesWindow>();
    EXPECT_EQ(Label("FacebookButton"), "Log out");
    Window().OnFacebookButtonClick();
    EXPECT_FALSE(social.loggedIn);
    EXPECT_EQ(Label("FacebookButton"), "Log in");

    // The fake's Logout has cleared loggedIn, so the same button now takes the login branch.
    Window().OnFacebookButtonClick();
    EXPECT_EQ(social.logins, 1) << "logged out, the button logs in";
}

TEST_F(PreferencesWindowTest, TheSwitchesToggleTheSoundControllerAndShowWhatItHolds) {
    // The switches start apart and are still apart after both taps, so a label that showed the
    // other switch would fail at either stage.
    sound.sound = false;
    manager->ShowWindow<PreferencesWindow>();
    EXPECT_EQ(Label("MusicButton"), "Music: On");
    EXPECT_EQ(Label("SoundButton"), "Sounds: Off");
    Window().OnMusicButtonClick();
    Window().OnSoundButtonClick();
    EXPECT_FALSE(sound.music);
    EXPECT_TRUE(sound.sound);
    EXPECT_EQ(Label("MusicButton"), "Music: Off");
    EXPECT_EQ(Label("SoundButton"), "Sounds: On");
}

TEST_F(PreferencesWindowTest, TheReportOpensOneMailLinkWithItsSubjectAndBodyEscaped) {
    manager->ShowWindow<PreferencesWindow>();
    Window().OnReportButtonClick();
    ASSERT_EQ(opener.links.size(), 1U);
    // Every reserved character of the values is escaped: the version 1.2 & more becomes
    // 1.2%20%26%20more in subject and body alike, slashes become %2F, colons %3A and line breaks
    // %0A.
    EXPECT_EQ(opener.links[0],
              "mailto:help@gravetap.example"
              "?subject=Gravetap%20-%201.2%20%26%20more%20-%2001%2F04%2F2027%2009%3A05%3A07"
              "&body=%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%0A%0AModel%3A%20Pixel%207"
              "%0A%0AOS%3A%20Android%2014%0A%0AVersion%3A%201.2%20%26%20more%0A%0A"
              "%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%0A%0A");
    // Compares the first & in the link with the place where &body= begins, so a raw & in the
    // subject would be found earlier and fail.
    EXPECT_EQ(opener.links[0].find('&'), opener.links[0].find("&body=")) << "the only & separates the body";
}

TEST_F(PreferencesWindowTest, TheLanguageButtonSwapsThePreferencesForTheLanguageWindow) {
    manager->ShowWindow<PreferencesWindow>();
    Window().OnLanguageButtonClick();
    EXPECT_FALSE(manager->IsWindowOpened<PreferencesWindow>());
    EXPECT_TRUE(manager->IsWindowOpened<LanguageWindow>());

    const tests::LogCapture log(spdlog::level::err);
    view->Language().ChangeLanguage("Klingon");
    EXPECT_TRUE(manager->IsWindowOpened<LanguageWindow>()) << "an unknown language changes nothing";
    // A known language closes this window and brings the preferences back with their labels
    // already translated. The expected word comes from the shipped i18n data.
    view->Language().ChangeLanguage("Spanish");
    EXPECT_FALSE(manager->IsWindowOpened<LanguageWindow>());
    EXPECT_TRUE(manager->IsWindowOpened<PreferencesWindow>());
    EXPECT_EQ(Label("LanguageButton"), "Idioma");
}

}  // namespace
}  // namespace gravetap::windows
