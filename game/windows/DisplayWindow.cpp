// The notation's button shows a sample number in the notation itself, so the choice reads the same
// in every language.
#include "game/windows/DisplayWindow.h"

#include <string>

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "engine/ui/TextLabel.h"
#include "game/bignum/InfInt.h"
#include "game/save/DisplaySettings.h"
#include "game/ui/WindowsManager.h"
#include "game/windows/PreferencesWindow.h"

namespace gravetap::windows {

namespace {

/// The next value of a named enumeration, wrapping round after the last.
template <typename E>
E Next(E value) {
    // Looks the value up by position, so the stepping follows the table's order and not the
    // numeric values. With three entries the last, at index 2, leads to (2 + 1) % 3 = 0.
    const auto& entries = engine::EnumTraits<E>::Entries;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].value == value) {
            return entries[(index + 1) % entries.size()].value;
        }
    }
    // Reached when the value is not in the table: the setting then starts again from the first
    // entry. The table must not be empty.
    return entries.front().value;
}

}  // namespace

// Both structs are copied, but their members are references, so the controls, settings and
// localisation must outlive the window.
DisplayWindow::DisplayWindow(const ui::WindowParts& parts, const Widgets& widgets, const Services& services)
    : WindowBase(parts), _widgets(widgets), _services(services) {}

void DisplayWindow::Init() {
    _actions.Bind(_widgets.notation, &DisplayWindow::OnNotationButtonClick);
    _actions.Bind(_widgets.textSize, &DisplayWindow::OnTextSizeButtonClick);
    _actions.Bind(_widgets.palette, &DisplayWindow::OnPaletteButtonClick);
    _actions.Bind(_widgets.flashing, &DisplayWindow::OnFlashingButtonClick);
    _actions.Bind(_widgets.close, &DisplayWindow::OnCloseButtonClick);
}

// The labels are written at each opening, so they match settings changed while the window was
// hidden.
void DisplayWindow::OnShowStart() { RefreshLabels(); }

// Tied to hiding and not to the close button, so the preferences return however the window is
// hidden.
void DisplayWindow::OnHideStart() { Windows().ShowWindow<PreferencesWindow>(); }

void DisplayWindow::OnDisplayChanged() { RefreshLabels(); }

// The settings raise the change, and the open window writes its labels from it.
void DisplayWindow::OnNotationButtonClick() {
    _services.settings.SetNotation(Next(_services.settings.GetNotation()));
}

void DisplayWindow::OnTextSizeButtonClick() { _services.settings.SetTextSize(Next(_services.settings.GetTextSize())); }

void DisplayWindow::OnPaletteButtonClick() { _services.settings.SetPalette(Next(_services.settings.GetPalette())); }

void DisplayWindow::OnFlashingButtonClick() {
    // A plain bool with no table of names, so it is negated instead of stepped through Next.
    _services.settings.SetFlashingReduced(!_services.settings.IsFlashingReduced());
}

void DisplayWindow::OnCloseButtonClick() { Hide(); }

std::string DisplayWindow::Line(std::string_view nameTerm, std::string_view value) const {
    return _services.localisation.GetTerm(nameTerm) + ": " + std::string(value);
}

// Rewrites all five labels whatever has changed, so no handler needs to know which label belongs
// to its setting.
void DisplayWindow::RefreshLabels() {
    const engine::Localisation& terms = _services.localisation;
    const save::DisplaySettings& settings = _services.settings;
    _widgets.notationText.SetText(Line("DisplayNotationButton", bignum::InfInt(1234567).ToString()));
    // The value's term is built from the enumerator's name: an entry called Large would look up
    // "DisplayTextSizeLarge". Renaming or adding an entry therefore needs a matching term; the
    // palette below works alike.
    _widgets.textSizeText.SetText(
        Line("DisplayTextSizeButton", terms.GetTerm("DisplayTextSize" + engine::EnumName(settings.GetTextSize()))));
    _widgets.paletteText.SetText(
        Line("DisplayPaletteButton", terms.GetTerm("DisplayPalette" + engine::EnumName(settings.GetPalette()))));
    // Borrows the preferences window's on and off terms, so both windows word a switch
    // identically.
    _widgets.flashingText.SetText(Line(
        "DisplayFlashingButton",
        terms.GetTerm(settings.IsFlashingReduced() ? PreferencesWindow::OnTerm : PreferencesWindow::OffTerm)));
    _widgets.closeText.SetText(terms.GetTerm("PreferencesCloseButton"));
}

}  // namespace gravetap::windows
