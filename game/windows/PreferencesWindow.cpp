// The switches are read again at every show, so a change made elsewhere (the sound controller's
// own save, a login finishing while the window was closed) is what the player sees.
#include "game/windows/PreferencesWindow.h"

#include <fmt/format.h>

#include "engine/localisation/Localisation.h"
#include "engine/logging/Log.h"
#include "engine/time/IClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/Helper.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/IPreferencesSocial.h"
#include "game/windows/IPreferencesSound.h"
#include "game/windows/DisplayWindow.h"
#include "game/windows/IUrlOpener.h"
#include "game/windows/LanguageWindow.h"
#include "game/windows/SavesWindow.h"

namespace gravetap::windows {

namespace {

// ShowSwitch tints a switch's icon with one of these two, so the colour and the on/off word in the
// label come from the same flag.
constexpr glm::vec4 OnColour{0.30F, 0.70F, 0.35F, 1.0F};
constexpr glm::vec4 OffColour{0.40F, 0.40F, 0.45F, 1.0F};

}  // namespace

// The widgets are a set of references, so the copy kept here points at the same scene objects,
// which have to outlive the window. No click is bound yet; that waits for Init.
PreferencesWindow::PreferencesWindow(const ui::WindowParts& parts, const Widgets& widgets, Services services)
    : WindowBase(parts), _widgets(widgets), _services(std::move(services)) {}

// Has to run once per window. Bind adds an action without looking for an earlier one, so a second
// run would call each method twice per click, and the music switch would flip and flip straight
// back.
void PreferencesWindow::Init() {
    _actions.Bind(_widgets.music, &PreferencesWindow::OnMusicButtonClick);
    _actions.Bind(_widgets.sounds, &PreferencesWindow::OnSoundButtonClick);
    _actions.Bind(_widgets.language, &PreferencesWindow::OnLanguageButtonClick);
    _actions.Bind(_widgets.facebook, &PreferencesWindow::OnFacebookButtonClick);
    _actions.Bind(_widgets.display, &PreferencesWindow::OnDisplayButtonClick);
    _actions.Bind(_widgets.report, &PreferencesWindow::OnReportButtonClick);
    _actions.Bind(_widgets.saves, &PreferencesWindow::OnSavesButtonClick);
    _actions.Bind(_widgets.close, &PreferencesWindow::OnCloseButtonClick);
}

// The three refreshes together set the text of every button. Terms are looked up afresh here,
// which is how a language chosen while the window was hidden reaches its labels.
void PreferencesWindow::OnShowStart() {
    RefreshNames();
    RefreshSwitches();
    RefreshSocialLabel();
}

void PreferencesWindow::OnMusicButtonClick() {
    if (_services.sound != nullptr) {
        _services.sound->SetMusicOn(!_services.sound->IsMusicOn());
    }
    // Reads the state back from the sound service instead of assuming the flip took effect; the
    // window keeps no copy of its own. Without a service this redraws the switch as on.
    RefreshSwitches();
}

void PreferencesWindow::OnSoundButtonClick() {
    if (_services.sound != nullptr) {
        _services.sound->SetSoundOn(!_services.sound->IsSoundOn());
    }
    RefreshSwitches();
}

void PreferencesWindow::OnLanguageButtonClick() {
    Hide();
    Windows().ShowWindow<LanguageWindow>();
}

void PreferencesWindow::OnFacebookButtonClick() {
    IPreferencesSocial* social = _services.socialController;
    if (social == nullptr) {
        engine::Log::Info("Preferences: no social network to log in to");
        return;
    }
    if (social->IsLoggedIn()) {
        social->Logout();
        // The label goes back to the login term at once, without asking IsLoggedIn again.
        _widgets.facebookButtonText.SetText(_services.localisation.GetTerm(LoginTerm));
    } else {
        social->Login();
    }
}

void PreferencesWindow::OnDisplayButtonClick() {
    Hide();
    Windows().ShowWindow<DisplayWindow>();
}

void PreferencesWindow::OnReportButtonClick() {
    // Built before the opener is checked, because the log line needs the link too.
    const std::string link = ReportLink(_services.report, _services.clock.UtcNow());
    if (_services.urlOpener == nullptr) {
        engine::Log::Info("Preferences: problem report {}", link);
        return;
    }
    _services.urlOpener->OpenURL(link);
}

void PreferencesWindow::OnSavesButtonClick() {
    Hide();
    Windows().ShowWindow<SavesWindow>();
}

void PreferencesWindow::OnCloseButtonClick() { Hide(); }

// Static and fed with the time, so the link depends on nothing but the arguments. The subject
// carries the version and the UTC time, month first and on a 24-hour clock.
std::string PreferencesWindow::ReportLink(const ReportFacts& facts, engine::DateTime utcNow) {
    const std::string subject =
        fmt::format("Gravetap - {0} - {1}", facts.applicationVersion, utcNow.Format("MM/dd/yyyy HH:mm:ss"));
    const std::string body = "====================\n\nModel: " + facts.deviceModel + "\n\nOS: " +
                             facts.operatingSystem + "\n\nVersion: " + facts.applicationVersion +
                             "\n\n====================\n\n";
    // Subject and body are escaped separately, after they are put together: a raw "&" in a device
    // model would otherwise end the body early, and the line breaks could not stand in a link. The
    // address goes in as it is.
    return fmt::format("mailto:{0}?subject={1}&body={2}", facts.supportEmail, shared::Helper::GetEscapeURL(subject),
                       shared::Helper::GetEscapeURL(body));
}

// Sets the labels that depend on the language alone. Music, sound and login labels also depend on
// state and have their own refreshes.
void PreferencesWindow::RefreshNames() {
    const engine::Localisation& terms = _services.localisation;
    _widgets.languageButtonText.SetText(terms.GetTerm("PreferencesLanguageButton"));
    _widgets.displayButtonText.SetText(terms.GetTerm("PreferencesDisplayButton"));
    _widgets.reportButtonText.SetText(terms.GetTerm("PreferencesReportButton"));
    _widgets.savesButtonText.SetText(terms.GetTerm("PreferencesSavesButton"));
    _widgets.closeButtonText.SetText(terms.GetTerm("PreferencesCloseButton"));
}

void PreferencesWindow::RefreshSwitches() {
    const IPreferencesSound* sound = _services.sound;
    // The null test comes first, so a missing service is never called and its switch reads as on.
    ShowSwitch(_widgets.musicButtonIcon, _widgets.musicButtonText, "PreferencesMusicButton",
               sound == nullptr || sound->IsMusicOn());
    ShowSwitch(_widgets.soundsButtonIcon, _widgets.soundsButtonText, "PreferencesSoundButton",
               sound == nullptr || sound->IsSoundOn());
}

void PreferencesWindow::RefreshSocialLabel() {
    const bool loggedIn = _services.socialController != nullptr && _services.socialController->IsLoggedIn();
    _widgets.facebookButtonText.SetText(_services.localisation.GetTerm(loggedIn ? LogoutTerm : LoginTerm));
}

// Joins two translated terms, the name and the state, as "<name>: <state>".
void PreferencesWindow::ShowSwitch(engine::Image& icon, engine::TextLabel& text, std::string_view nameTerm,
                                   bool on) {
    icon.SetColour(on ? OnColour : OffColour);
    const engine::Localisation& terms = _services.localisation;
    text.SetText(terms.GetTerm(nameTerm) + ": " + terms.GetTerm(on ? OnTerm : OffTerm));
}

}  // namespace gravetap::windows
