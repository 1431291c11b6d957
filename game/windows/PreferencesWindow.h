// The preferences window: music and sound switches, the language window, the social-network login,
// the display window and the problem report sent as a mail link.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/ui/WindowBase.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::engine {
class IClock;
class Image;
class Localisation;
class TextLabel;
}  // namespace gravetap::engine

namespace gravetap::windows {

class IPreferencesSocial;
class IPreferencesSound;
class IUrlOpener;

class PreferencesWindow final : public ui::WindowBase {
public:
    static constexpr std::string_view LoginTerm = "PreferencesFacebookLoginButton";
    static constexpr std::string_view LogoutTerm = "PreferencesFacebookLogoutButton";
    static constexpr std::string_view OnTerm = "PreferencesOn";
    static constexpr std::string_view OffTerm = "PreferencesOff";

    struct Widgets {
        engine::Button& music;
        engine::Image& musicButtonIcon;
        engine::TextLabel& musicButtonText;
        engine::Button& sounds;
        engine::Image& soundsButtonIcon;
        engine::TextLabel& soundsButtonText;
        engine::Button& language;
        engine::TextLabel& languageButtonText;
        engine::Button& facebook;
        engine::TextLabel& facebookButtonText;
        engine::Button& display;
        engine::TextLabel& displayButtonText;
        engine::Button& report;
        engine::TextLabel& reportButtonText;
        engine::Button& saves;
        engine::TextLabel& savesButtonText;
        engine::Button& close;
        engine::TextLabel& closeButtonText;
    };

    /// What goes into the problem report besides the time.
    struct ReportFacts {
        std::string supportEmail;
        std::string applicationVersion;
        std::string deviceModel;
        std::string operatingSystem;
    };

    /// Null switches leave the music and sound buttons without effect, shown on; a null social
    /// network is never logged in; a null opener only logs the link.
    struct Services {
        const engine::Localisation& localisation;
        const engine::IClock& clock;
        ReportFacts report;
        IUrlOpener* urlOpener = nullptr;
        IPreferencesSound* sound = nullptr;
        IPreferencesSocial* socialController = nullptr;
    };

    PreferencesWindow(const ui::WindowParts& parts, const Widgets& widgets, Services services);

    void OnMusicButtonClick();
    void OnSoundButtonClick();
    void OnLanguageButtonClick();
    void OnFacebookButtonClick();
    void OnDisplayButtonClick();
    void OnReportButtonClick();
    void OnSavesButtonClick();
    void OnCloseButtonClick();

    /// "mailto:{address}?subject={subject}&body={body}" with subject and body percent-escaped.
    [[nodiscard]] static std::string ReportLink(const ReportFacts& facts, engine::DateTime utcNow);

protected:
    void Init() override;
    void OnShowStart() override;

private:
    void RefreshNames();
    void RefreshSwitches();
    void RefreshSocialLabel();
    void ShowSwitch(engine::Image& icon, engine::TextLabel& text, std::string_view nameTerm, bool on);

    Widgets _widgets;
    Services _services;
    PreferencesWidgets::ButtonActions<PreferencesWindow> _actions{*this};
};

}  // namespace gravetap::windows
