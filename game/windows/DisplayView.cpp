// Rows as the preferences' own, so both windows read as one set of settings.
#include "game/windows/DisplayView.h"

#include "engine/scene/SceneObject.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::windows {

namespace {

constexpr glm::vec2 PanelSize{760.0F, 1100.0F};
// Must equal the number of add calls below, whose row indexes run from 0 to 4. Row receives it
// with each index to place the button, so a new button needs both a new index and a higher count.
constexpr std::size_t Rows = 5;

// Builds the frame, then the buttons, then the window component that ties them to the services.
// The returned reference points to a component held by the frame's root object.
DisplayWindow& Build(engine::Scene& scene, engine::Transform& windowsParent, const DisplayWindow::Services& services) {
    const PreferencesWidgets::Frame frame =
        PreferencesWidgets::BuildFrame(scene, windowsParent, "DisplayWindow", PanelSize);
    // Fixes the parent, size and colour once, so the rows differ only in name and position. Each
    // call yields a button with its label, and both go to the window below.
    const auto add = [&](const char* name, std::size_t row) {
        return PreferencesWidgets::AddButton(scene, name, frame.panel, PreferencesWidgets::Row(row, Rows),
                                             PreferencesWidgets::RowSize, PreferencesWidgets::RowColour);
    };
    const PreferencesWidgets::LabelledButton notation = add("NotationButton", 0);
    const PreferencesWidgets::LabelledButton textSize = add("TextSizeButton", 1);
    const PreferencesWidgets::LabelledButton palette = add("PaletteButton", 2);
    const PreferencesWidgets::LabelledButton flashing = add("FlashingButton", 3);
    const PreferencesWidgets::LabelledButton close = add("CloseButton", 4);
    // Designated initialisers must keep the order in which Widgets declares its members. Those
    // members are references, so leaving one out does not compile.
    auto& window = frame.root.AddComponent<DisplayWindow>(frame.parts,
                                                          DisplayWindow::Widgets{.notation = notation.button,
                                                                                 .notationText = notation.label,
                                                                                 .textSize = textSize.button,
                                                                                 .textSizeText = textSize.label,
                                                                                 .palette = palette.button,
                                                                                 .paletteText = palette.label,
                                                                                 .flashing = flashing.button,
                                                                                 .flashingText = flashing.label,
                                                                                 .close = close.button,
                                                                                 .closeText = close.label},
                                                          services);
    // Hidden as the last step, once the window is fully assembled.
    frame.root.SetActive(false);
    return window;
}

}  // namespace

// Keeps only the component's address and does not own it, so the view's Window() is valid only as
// long as the scene keeps that object.
DisplayView::DisplayView(engine::Scene& scene, engine::Transform& windowsParent, const DisplayWindow::Services& services)
    : _window(&Build(scene, windowsParent, services)) {}

}  // namespace gravetap::windows
