// Buttons stacked down the panel; the window writes their labels at every show, in the language of
// the moment.
#include "game/windows/PreferencesView.h"

#include <array>
#include <string>
#include <vector>

#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::windows {

namespace {

using PreferencesWidgets::AddButton;
using PreferencesWidgets::Row;
using PreferencesWidgets::RowSize;
constexpr glm::vec4 ButtonColour = PreferencesWidgets::RowColour;
/// The flags' plates, in turn.
constexpr std::array FlagColours{glm::vec4{0.75F, 0.20F, 0.22F, 1.0F}, glm::vec4{0.90F, 0.72F, 0.10F, 1.0F},
                                 glm::vec4{0.15F, 0.45F, 0.75F, 1.0F}, glm::vec4{0.20F, 0.60F, 0.30F, 1.0F}};

// Builds the frame, then the buttons, then the window component on the frame's root; the component
// comes last because it is handed the parts of the finished buttons.
PreferencesWindow& BuildPreferences(engine::Scene& scene, engine::Transform& windowsParent,
                                    const PreferencesWindow::Services& services) {
    const PreferencesWidgets::Frame frame =
        PreferencesWidgets::BuildFrame(scene, windowsParent, "PreferencesWindow", {760.0F, 1100.0F});
    // Row takes the total as well as the index, and the buttons below use rows 0 to 7; a ninth
    // button needs Rows raised to 9 together with its own index 8.
    constexpr std::size_t Rows = 8;
    // Only the name and the row differ between the buttons, so size, colour and parent are fixed
    // here once.
    const auto add = [&](const char* name, std::size_t row) {
        return AddButton(scene, name, frame.panel, Row(row, Rows), RowSize, ButtonColour);
    };
    const PreferencesWidgets::LabelledButton music = add("MusicButton", 0);
    const PreferencesWidgets::LabelledButton sounds = add("SoundButton", 1);
    const PreferencesWidgets::LabelledButton language = add("LanguageButton", 2);
    const PreferencesWidgets::LabelledButton facebook = add("FacebookButton", 3);
    const PreferencesWidgets::LabelledButton display = add("DisplayButton", 4);
    const PreferencesWidgets::LabelledButton saves = add("SavesButton", 5);
    const PreferencesWidgets::LabelledButton report = add("ReportButton", 6);
    const PreferencesWidgets::LabelledButton close = add("CloseButton", 7);
    // Designated initialisers must follow the order in which Widgets declares its fields, not the
    // order on screen: report stands before saves here, although saves sits in row 5 and report in
    // row 6.
    auto& window = frame.root.AddComponent<PreferencesWindow>(
        frame.parts,
        PreferencesWindow::Widgets{.music = music.button,
                                   .musicButtonIcon = music.image,
                                   .musicButtonText = music.label,
                                   .sounds = sounds.button,
                                   .soundsButtonIcon = sounds.image,
                                   .soundsButtonText = sounds.label,
                                   .language = language.button,
                                   .languageButtonText = language.label,
                                   .facebook = facebook.button,
                                   .facebookButtonText = facebook.label,
                                   .display = display.button,
                                   .displayButtonText = display.label,
                                   .report = report.button,
                                   .reportButtonText = report.label,
                                   .saves = saves.button,
                                   .savesButtonText = saves.label,
                                   .close = close.button,
                                   .closeButtonText = close.label},
        services);
    // Switching off the root hides blocker, panel and buttons together, since they all hang below
    // it.
    frame.root.SetActive(false);
    return window;
}

// Uses the same frame size as the preferences window, but its rows come from data: one button per
// language, in the order Languages returns them. With an empty list the loop is skipped and the
// window has no language buttons.
LanguageWindow& BuildLanguage(engine::Scene& scene, engine::Transform& windowsParent,
                              const engine::Localisation& localisation, const LanguageWindow::Services& services) {
    const std::vector<std::string> languages = localisation.Languages();
    const PreferencesWidgets::Frame frame =
        PreferencesWidgets::BuildFrame(scene, windowsParent, "LanguageWindow", {760.0F, 1100.0F});
    std::vector<std::unique_ptr<LanguageItem>> buttons;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const PreferencesWidgets::LabelledButton flag =
            AddButton(scene, languages[i].c_str(), frame.panel, Row(i, languages.size()), RowSize, ButtonColour);
        auto item = std::make_unique<LanguageItem>(flag.button, flag.image, flag.label);
        // The plates repeat after four: index 3 gets the last colour, and index 4 gives 4 % 4 = 0,
        // the first again, so the lookup stays in range for any number of languages.
        item->UpdateInfo(languages[i], FlagColours.at(i % FlagColours.size()));
        buttons.push_back(std::move(item));
    }
    // Ownership of the items passes to the window here; the local list must not be used
    // afterwards.
    auto& window = frame.root.AddComponent<LanguageWindow>(frame.parts, std::move(buttons), services);
    frame.root.SetActive(false);
    return window;
}

}  // namespace

// Preferences is built first because its member is declared first. The view keeps plain pointers
// and frees nothing, so its accessors are valid only as long as the windows themselves exist.
PreferencesView::PreferencesView(engine::Scene& scene, engine::Transform& windowsParent,
                                 const PreferencesWindow::Services& preferences, const engine::Localisation& localisation,
                                 const LanguageWindow::Services& language)
    : _preferences(&BuildPreferences(scene, windowsParent, preferences)),
      _language(&BuildLanguage(scene, windowsParent, localisation, language)) {}

}  // namespace gravetap::windows
