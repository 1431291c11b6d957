// A developer's tool: its labels are plain English, not terms. Pages are "Currencies", "Waves",
// "Switches" and "Debug"; each control sits at a fraction of its page.
#include "game/windows/CheatsView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/shared/PuzzleLevel.h"
#include "game/ui/WidgetFactory.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::windows {

namespace {

using ui::WidgetFactory::AddLabel;
using ui::WidgetFactory::AddWidget;
using ui::WidgetFactory::At;

// Sizes are in the units of the 1000 by 1500 frame, whereas positions are fractions of the parent.
// The button grids below step by 0.3 of the width, which is 300 units, exactly one button: a wider
// ButtonSize would make neighbours overlap.
constexpr glm::vec2 ButtonSize{300.0F, 90.0F};
constexpr glm::vec2 FieldSize{420.0F, 90.0F};
constexpr glm::vec4 ButtonColour{0.45F, 0.22F, 0.22F, 1.0F};
constexpr glm::vec4 FieldColour{0.92F, 0.92F, 0.88F, 1.0F};
constexpr glm::vec4 FieldTextColour{0.10F, 0.10F, 0.12F, 1.0F};
constexpr glm::vec4 LabelColour{0.98F, 0.95F, 0.88F, 1.0F};
constexpr float TextSize = 36.0F;

// Gives the controls their common size, font and colours. It holds nothing but the scene
// reference; the widgets it makes belong to scene objects, so the references it returns stay good
// after the builder itself has gone.
class Builder {
public:
    Builder(engine::Scene& scene) : _scene(scene) {}

    engine::Button& Button(const char* name, engine::Transform& parent, glm::vec2 at, const char* text) {
        const PreferencesWidgets::LabelledButton button =
            PreferencesWidgets::AddButton(_scene, name, parent, at, ButtonSize, ButtonColour);
        button.label.SetText(text);
        return button.button;
    }

    // The background image and the input component share one object, while the text is a child
    // that fills it. The child has to be made first, since the field is handed a pointer to its
    // label.
    engine::InputField& Field(const char* name, engine::Transform& parent, glm::vec2 at) {
        engine::SceneObject& object = AddWidget(_scene, name, parent, At(at, FieldSize));
        object.AddComponent<engine::Image>().SetColour(FieldColour);
        auto& field = object.AddComponent<engine::InputField>();
        field.SetTextLabel(&AddLabel(AddWidget(_scene, "Text", object.GetTransform(), engine::RectPlacement::FillParent()),
                                     PreferencesWidgets::Font, TextSize, FieldTextColour));
        return field;
    }

    // The text defaults to empty for labels that get their content later, such as GoldView and
    // MedalsView.
    engine::TextLabel& Label(const char* name, engine::Transform& parent, glm::vec2 at, const char* text = "") {
        engine::TextLabel& label =
            AddLabel(AddWidget(_scene, name, parent, At(at, FieldSize)), PreferencesWidgets::Font, TextSize, LabelColour);
        label.SetText(text);
        return label;
    }

    /// A switch: a slider of whole numbers from 0 (off) to 1 (on).
    engine::Slider& Switch(const char* name, engine::Transform& parent, glm::vec2 at, const char* text) {
        // The caption goes left of the given point and the slider right of it: with x at 0.5 they
        // land at 0.25 and 0.7. The joined name is a temporary that lasts until this call ends.
        Label((std::string(name) + "Label").c_str(), parent, {at.x - 0.25F, at.y}, text);
        engine::SceneObject& object = AddWidget(_scene, name, parent, At({at.x + 0.2F, at.y}, {200.0F, 70.0F}));
        object.AddComponent<engine::Image>().SetColour(FieldColour);
        // The coloured child is what the slider uses to show its value, so it must exist before
        // SetFillRect below takes its rectangle.
        engine::SceneObject& fill = AddWidget(_scene, "Fill", object.GetTransform(), engine::RectPlacement::FillParent());
        fill.AddComponent<engine::Image>().SetColour(ButtonColour);
        auto& slider = object.AddComponent<engine::Slider>();
        // With whole numbers the slider can rest only at the ends of a 0 to 1 range. No range is
        // set here, so that range comes from the slider's own defaults; changing those would
        // change what a switch can hold.
        slider.SetWholeNumbers(true);
        slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
        return slider;
    }

    // Each page covers the full width and the lower 0.88 of the panel, leaving a strip of 0.12, or
    // 180 of 1500 units, for the page buttons. Controls are then placed by fractions of the page:
    // a height of 0.5 on a page is 0.44 on the panel. The pages share this one rectangle, so they
    // lie over each other when more than one is active.
    engine::SceneObject& Page(const char* name, engine::Transform& panel) {
        // Under the row of page buttons.
        return AddWidget(_scene, name, panel,
                         engine::RectPlacement{glm::vec2{0.0F}, glm::vec2{1.0F, 0.88F}, glm::vec2{0.5F},
                                               glm::vec2{0.0F}, glm::vec2{0.0F}});
    }

private:
    engine::Scene& _scene;
};

}  // namespace

// Builds the frame, the navigation row and the four pages, and adds the window component last,
// because it is given every control made before it. The locals here are references into the scene,
// so nothing is lost when they go out of scope.
CheatsView::CheatsView(engine::Scene& scene, engine::Transform& windowsParent,
                       const std::vector<std::string>& languages) {
    const PreferencesWidgets::Frame frame =
        PreferencesWidgets::BuildFrame(scene, windowsParent, "CheatsWindow", {1000.0F, 1500.0F});
    Builder build(scene);
    engine::Transform& panel = frame.panel;
    // These three are children of the panel, not of a page, so switching pages off does not take
    // them away. Their height of 0.94 is the middle of the strip above the pages.
    engine::Button& previous = build.Button("PreviousButton", panel, {0.18F, 0.94F}, "<");
    engine::Button& close = build.Button("CloseButton", panel, {0.5F, 0.94F}, "Close");
    engine::Button& next = build.Button("NextButton", panel, {0.82F, 0.94F}, ">");

    engine::SceneObject& currencies = build.Page("Currencies", panel);
    engine::Transform& money = currencies.GetTransform();
    // Each currency has its field on the left and its button at the same height on the right. Gold
    // and medals also have a view label 0.1 below the field; gas has none.
    engine::InputField& gold = build.Field("GoldField", money, {0.3F, 0.85F});
    engine::TextLabel& goldView = build.Label("GoldView", money, {0.3F, 0.75F});
    engine::Button& addGold = build.Button("AddGoldButton", money, {0.78F, 0.85F}, "Add gold");
    engine::InputField& medals = build.Field("MedalsField", money, {0.3F, 0.6F});
    engine::TextLabel& medalsView = build.Label("MedalsView", money, {0.3F, 0.5F});
    engine::Button& addMedals = build.Button("AddMedalsButton", money, {0.78F, 0.6F}, "Add medals");
    engine::InputField& gas = build.Field("GasField", money, {0.3F, 0.35F});
    engine::Button& addGas = build.Button("AddGasButton", money, {0.78F, 0.35F}, "Add gas");

    engine::SceneObject& wavesPage = build.Page("Waves", panel);
    engine::Transform& waves = wavesPage.GetTransform();
    engine::InputField& wave = build.Field("WaveField", waves, {0.3F, 0.88F});
    engine::Button& calculate = build.Button("CalculateWaveButton", waves, {0.3F, 0.76F}, "Calculate");
    engine::Button& fromFirst = build.Button("CalculateFromFirstButton", waves, {0.75F, 0.76F}, "From first");
    engine::InputField& bossType = build.Field("BossTypeField", waves, {0.3F, 0.6F});
    engine::Button& testWave = build.Button("TestWaveButton", waves, {0.3F, 0.48F}, "Test wave");
    engine::Button& testBoss = build.Button("TestBossWaveButton", waves, {0.75F, 0.48F}, "Test boss");
    engine::Button& killAll = build.Button("KillAllButton", waves, {0.3F, 0.32F}, "Kill all");
    engine::Button& godMode = build.Button("GodModeButton", waves, {0.75F, 0.32F}, "God mode");

    engine::SceneObject& switchesPage = build.Page("Switches", panel);
    engine::Transform& switches = switchesPage.GetTransform();
    engine::Slider& ads = build.Switch("AdsSlider", switches, {0.5F, 0.88F}, "Ads");
    engine::Slider& content = build.Switch("ContentSlider", switches, {0.5F, 0.76F}, "All content");
    std::vector<CheatsWindow::LanguageButton> languageButtons;
    // Fills rows of three: the remainder gives the column and the whole-number division the row.
    // Index 4 is column 1 of row 1, so x is 0.5 and y is 0.48. Four rows, twelve languages, end at
    // 0.24 and stay above the reset button at 0.12.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const float x = 0.2F + 0.3F * static_cast<float>(i % 3);
        const float y = 0.6F - 0.12F * static_cast<float>(i / 3);
        // The same string serves as object name, caption and the language stored beside the
        // button.
        languageButtons.push_back(
            {build.Button(languages[i].c_str(), switches, {x, y}, languages[i].c_str()), languages[i]});
    }
    engine::Button& reset = build.Button("ResetProgressButton", switches, {0.5F, 0.12F}, "Reset progress");

    engine::SceneObject& debugPage = build.Page("Debug", panel);
    engine::Transform& debug = debugPage.GetTransform();
    engine::InputField& puzzleId = build.Field("PuzzleIdField", debug, {0.3F, 0.9F});
    std::vector<CheatsWindow::GradeButton> grades;
    // The buttons come from the enum's own table, so a new PuzzleLevel gets one without a change
    // here. Index 5 lands in column 2 of row 1, at x 0.8 and y 0.68. Three rows, nine grades, stay
    // clear of the date fields at 0.45.
    for (std::size_t i = 0; i < engine::EnumTraits<shared::PuzzleLevel>::Entries.size(); ++i) {
        const auto& [level, name] = engine::EnumTraits<shared::PuzzleLevel>::Entries[i];
        const float x = 0.2F + 0.3F * static_cast<float>(i % 3);
        const float y = 0.78F - 0.1F * static_cast<float>(i / 3);
        // Button takes C strings, so the name is copied into temporary strings that end with a
        // null; they live until the end of this statement.
        grades.push_back({build.Button(std::string(name).c_str(), debug, {x, y}, std::string(name).c_str()), level});
    }
    // Braced initialisers are evaluated from left to right, so the fields are created in the order
    // written, day to seconds. Designated initialisers must also follow the order of the struct's
    // members.
    const CheatsWindow::DateFields date{.day = build.Field("DayField", debug, {0.2F, 0.45F}),
                                        .month = build.Field("MonthField", debug, {0.5F, 0.45F}),
                                        .year = build.Field("YearField", debug, {0.8F, 0.45F}),
                                        .hours = build.Field("HoursField", debug, {0.2F, 0.35F}),
                                        .minutes = build.Field("MinutesField", debug, {0.5F, 0.35F}),
                                        .seconds = build.Field("SecondsField", debug, {0.8F, 0.35F})};
    engine::Button& unixTime = build.Button("UnixTimeButton", debug, {0.5F, 0.22F}, "Unix time");
    engine::Button& testAnalytics = build.Button("TestAnalyticsButton", debug, {0.5F, 0.1F}, "Test analytics");

    // The component belongs to the root object, and _window merely points at it, so Window() is
    // valid as long as that root lives. Both button lists are moved in and must not be read
    // afterwards.
    _window = &frame.root.AddComponent<CheatsWindow>(
        frame.parts,
        CheatsWindow::Widgets{.pages = {&currencies, &wavesPage, &switchesPage, &debugPage},
                              .nextPage = next,
                              .previousPage = previous,
                              .close = close,
                              .inputText = gold,
                              .goldViewText = goldView,
                              .addGold = addGold,
                              .medalsInputText = medals,
                              .medalsViewText = medalsView,
                              .addMedals = addMedals,
                              .gasInputText = gas,
                              .addGasoline = addGas,
                              .waveNumberText = wave,
                              .calculateWave = calculate,
                              .calculateFromFirst = fromFirst,
                              .testBossTypeText = bossType,
                              .testWave = testWave,
                              .testBossWave = testBoss,
                              .killAll = killAll,
                              .godMode = godMode,
                              .resetProgress = reset,
                              .adsSlider = ads,
                              .contentSlider = content,
                              .languages = std::move(languageButtons),
                              .puzzleIdText = puzzleId,
                              .grades = std::move(grades),
                              .date = date,
                              .unixTime = unixTime,
                              .testAnalytics = testAnalytics});
    // Switching off the root hides the panel with everything on it in one step, without touching
    // the active state of the individual pages.
    frame.root.SetActive(false);
}

}  // namespace gravetap::windows
