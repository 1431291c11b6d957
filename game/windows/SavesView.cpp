// Canvas units of the portrait reference resolution, laid out top to bottom on a tall panel.
#include "game/windows/SavesView.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/WidgetFactory.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::windows {

namespace {

using PreferencesWidgets::AddButton;

// AddText and AddButton take places as fractions of the parent but sizes in canvas units, so
// changing this size moves the centres of the lines apart without resizing them. At 1500 high,
// neighbouring lines are 1500 / 13, about 115 units apart, which leaves some 25 between two
// 90-unit rows.
constexpr glm::vec2 PanelSize{900.0F, 1500.0F};
constexpr glm::vec4 ButtonColour{0.26F, 0.36F, 0.56F, 1.0F};
constexpr glm::vec4 RestoreColour{0.56F, 0.36F, 0.26F, 1.0F};
constexpr glm::vec4 TextColour{0.98F, 0.95F, 0.88F, 1.0F};
/// Title, the backups, the buttons' row, the message, the close button.
constexpr float Lines = SavesWindow::Rows + 4.0F;

/// The middle of line `index` down the panel, as a fraction of it.
float LineY(float index) { return 1.0F - (index + 1.0F) / (Lines + 1.0F); }

// The place is a fraction of `parent`, not of the panel: the same helper puts the title on the
// panel and a backup's text inside its row.
engine::TextLabel& AddText(engine::Scene& scene, const char* name, engine::Transform& parent, glm::vec2 at,
                           glm::vec2 size, float fontSize) {
    return ui::WidgetFactory::AddLabel(
        ui::WidgetFactory::AddWidget(scene, name, parent, ui::WidgetFactory::At(at, size)), PreferencesWidgets::Font,
        fontSize, TextColour);
}

SavesWindow::Row AddRow(engine::Scene& scene, engine::Transform& panel, std::size_t index) {
    const std::string name = "Backup" + std::to_string(index);
    engine::SceneObject& row = ui::WidgetFactory::AddWidget(
        scene, name.c_str(), panel, ui::WidgetFactory::At({0.5F, LineY(static_cast<float>(index) + 1.0F)}, {860.0F, 90.0F}));
    // In a row 860 wide the text covers about 10 to 610 and the restore button 630 to 850.
    // Widening either means moving its centre too, or they overlap.
    engine::TextLabel& text = AddText(scene, "Text", row.GetTransform(), {0.36F, 0.5F}, {600.0F, 90.0F}, 26.0F);
    const PreferencesWidgets::LabelledButton restore =
        AddButton(scene, "RestoreButton", row.GetTransform(), {0.86F, 0.5F}, {220.0F, 80.0F}, RestoreColour);
    return SavesWindow::Row{.root = row, .text = text, .restore = restore.button, .restoreText = restore.label};
}

}  // namespace

SavesView::SavesView(engine::Scene& scene, engine::Transform& windowsParent) {
    const PreferencesWidgets::Frame frame = PreferencesWidgets::BuildFrame(scene, windowsParent, "SavesWindow", PanelSize);
    engine::TextLabel& title = AddText(scene, "Title", frame.panel, {0.5F, LineY(0.0F)}, {860.0F, 90.0F}, 40.0F);
    // A Row holds references and has no default value, so each one has to be written out here. The
    // list must grow or shrink together with SavesWindow::Rows, or this stops compiling.
    std::array<SavesWindow::Row, SavesWindow::Rows> rows{
        AddRow(scene, frame.panel, 0), AddRow(scene, frame.panel, 1), AddRow(scene, frame.panel, 2),
        AddRow(scene, frame.panel, 3), AddRow(scene, frame.panel, 4), AddRow(scene, frame.panel, 5),
        AddRow(scene, frame.panel, 6), AddRow(scene, frame.panel, 7)};
    const float buttons = LineY(SavesWindow::Rows + 1.0F);
    const PreferencesWidgets::LabelledButton exportButton =
        AddButton(scene, "ExportButton", frame.panel, {0.27F, buttons}, {400.0F, 100.0F}, ButtonColour);
    const PreferencesWidgets::LabelledButton importButton =
        AddButton(scene, "ImportButton", frame.panel, {0.73F, buttons}, {400.0F, 100.0F}, ButtonColour);
    engine::TextLabel& message =
        AddText(scene, "Message", frame.panel, {0.5F, LineY(SavesWindow::Rows + 2.0F)}, {860.0F, 100.0F}, 24.0F);
    const PreferencesWidgets::LabelledButton close =
        AddButton(scene, "CloseButton", frame.panel, {0.5F, LineY(SavesWindow::Rows + 3.0F)}, {640.0F, 100.0F},
                  ButtonColour);
    // The component goes on the frame's root and gets references to the widgets built above, so
    // they have to outlive it. The view itself keeps just a pointer to the component.
    _window = &frame.root.AddComponent<SavesWindow>(
        frame.parts, SavesWindow::Widgets{.title = title,
                                          .rows = rows,
                                          .exportButton = exportButton.button,
                                          .exportText = exportButton.label,
                                          .importButton = importButton.button,
                                          .importText = importButton.label,
                                          .message = message,
                                          .close = close.button,
                                          .closeText = close.label});
    frame.root.SetActive(false);
}

}  // namespace gravetap::windows
