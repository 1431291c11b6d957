// Input fields: focus from presses, typed text, the character limit counted in characters, text
// that is not UTF-8 or not allowed, the editing keys, and the signals the cheats window uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/engine/UiTestScene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

using tests::UiTestScene;

// Drives an input field the way a player does, with taps, typed pieces and editing keys sent
// through the event system, and checks the text, the focus and the signals that result. The
// fixture builds a field with a text label and a placeholder, plus a background to tap on when the
// focus should leave. Typed text reaches a field only after a tap has focused it, so most tests
// begin with one. The field's three signals are written into one shared log, which makes their
// relative order part of what is checked.
struct FieldLog {
    std::vector<std::string> events;
    void OnChanged(std::string_view text) { events.push_back("changed " + std::string(text)); }
    void OnSubmitted(std::string_view text) { events.push_back("submitted " + std::string(text)); }
    void OnEnded(std::string_view text) { events.push_back("ended " + std::string(text)); }
};

// Members are constructed in the order they are declared, and later ones use earlier ones: the
// event system needs the scene's canvases, and the components need their objects. Keep that order
// when adding members.
class UiInputField : public testing::Test {
protected:
    FieldLog log;  // outlives the scene, whose teardown ends the edit of a focused field
    UiTestScene ui;
    UiEventSystem events{ui.canvases};
    SceneObject& fieldObject = ui.Box("gold", {100.0F, 1000.0F}, {600.0F, 100.0F});
    SceneObject& textObject = ui.Box("text", fieldObject, {0.0F, 0.0F}, {600.0F, 100.0F});
    SceneObject& placeholderObject = ui.Box("placeholder", fieldObject, {0.0F, 0.0F}, {600.0F, 100.0F});
    // The background ends at y 900 and the field starts at y 1000, so a tap on one cannot land on
    // the other.
    SceneObject& backgroundObject = ui.Box("background", {0.0F, 0.0F}, {1080.0F, 900.0F});
    InputField& field = fieldObject.AddComponent<InputField>();
    TextLabel& text = textObject.AddComponent<TextLabel>();
    TextLabel& placeholder = placeholderObject.AddComponent<TextLabel>();
    const glm::vec2 onField = ui.Screen({300.0F, 1050.0F});
    const glm::vec2 elsewhere = ui.Screen({500.0F, 400.0F});

    void SetUp() override {
        fieldObject.AddComponent<Image>();
        backgroundObject.AddComponent<Image>();
        field.SetTextLabel(&text);
        field.SetPlaceholder(&placeholder);
        // The log is subscribed by reference, so the signals write straight into the fixture's
        // member.
        field.ValueChanged().Subscribe<&FieldLog::OnChanged>(log);
        field.Submitted().Subscribe<&FieldLog::OnSubmitted>(log);
        field.EditEnded().Subscribe<&FieldLog::OnEnded>(log);
    }

    // Press and release use the same pointer and place, so no press is left open when the next
    // step begins.
    void Tap(glm::vec2 at) {
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }

    using Events = std::vector<std::string>;
};

TEST_F(UiInputField, TypesIntoTheFocusedFieldOnly) {
    events.TextInput("12");
    EXPECT_EQ(field.Text(), "");  // not focused yet

    Tap(onField);
    ASSERT_TRUE(field.IsFocused());
    EXPECT_EQ(events.FocusedHandler(), &field);
    events.TextInput("12");
    events.TextInput("5");
    EXPECT_EQ(field.Text(), "125");
    // The label repeats the field's text after every accepted piece, and the placeholder is
    // switched off as long as there is text.
    EXPECT_EQ(text.Text(), "125");
    EXPECT_FALSE(placeholder.IsEnabled());

    // Losing the focus ends the edit but keeps the text; the 9 typed afterwards goes nowhere.
    Tap(elsewhere);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(events.FocusedHandler(), nullptr);
    events.TextInput("9");
    EXPECT_EQ(field.Text(), "125");
    // A change reports the whole text and not just the new piece, hence 125 after typing 5.
    EXPECT_EQ(log.events, (Events{"changed 12", "changed 125", "ended 125"}));
}

TEST_F(UiInputField, ReturnSubmitsAndEndsEscapeOnlyEnds) {
    Tap(onField);
    events.TextInput("Basic");
    events.EditKeyPressed(EditKey::Return);
    EXPECT_FALSE(field.IsFocused());
    // Return raises submitted before ended, so a listener to the first hears it before the edit is
    // reported as over.
    EXPECT_EQ(log.events, (Events{"changed Basic", "submitted Basic", "ended Basic"}));

    log.events.clear();
    Tap(onField);
    // Escape does not restore or clear anything: the text is still Basic, and only the ended
    // signal follows.
    events.EditKeyPressed(EditKey::Escape);
    EXPECT_EQ(log.events, (Events{"ended Basic"}));
    events.EditKeyPressed(EditKey::Return);  // nothing has the focus now
    EXPECT_EQ(log.events, (Events{"ended Basic"}));
}

TEST_F(UiInputField, BackspaceTakesAWholeCharacter) {
    Tap(onField);
    // The é takes more than one byte in UTF-8. Removing a single byte would leave a broken
    // sequence instead of Z.
    events.TextInput("Zé");
    events.EditKeyPressed(EditKey::Backspace);
    EXPECT_EQ(field.Text(), "Z");
    events.EditKeyPressed(EditKey::Backspace);
    events.EditKeyPressed(EditKey::Backspace);  // on empty text: nothing to take
    EXPECT_EQ(field.Text(), "");
    // The placeholder comes back as soon as the text is empty, even while the field keeps the
    // focus.
    EXPECT_TRUE(placeholder.IsEnabled());
    EXPECT_TRUE(field.IsFocused());
    // Three backspaces give two changes, since the one on empty text is silent. The last entry
    // ends in a space because the text after it is empty.
    EXPECT_EQ(log.events, (Events{"changed Zé", "changed Z", "changed "}));
}

TEST_F(UiInputField, KeepsOnlyWhatTheFieldAccepts) {
    struct Case {
        std::string name;
        InputContentType type;
        // Zero means no limit, as the rows that accept text with a limit of 0 show.
        std::size_t limit;
        // Each entry is sent as a separate piece, which matters because invalid UTF-8 is refused
        // per piece.
        std::vector<std::string> typed;
        std::string expected;
    };
    // With a limit of 3, cd after ab still adds its c. In the first number row -1a2-3 becomes -123
    // and 4.5 adds 45. In the last row the valid b and bracket go down with the broken byte
    // between them, and the encoded surrogate is refused too, leaving ok and the later exclamation
    // mark. The literal with \x7F is split in two because the d would otherwise be read as part of
    // the hex escape.
    const std::vector<Case> cases{
        {"a limit counts characters, not bytes", InputContentType::Standard, 3, {"äöüß"}, "äöü"},
        {"typing past the limit adds nothing", InputContentType::Standard, 3, {"ab", "cd", "e"}, "abc"},
        {"control characters are dropped",
         InputContentType::Standard,
         0,
         {"a\tb\nc\x7F"
          "d"},
         "abcd"},
        {"whole numbers: digits and a leading minus",
         InputContentType::IntegerNumber,
         0,
         {"-1a2-3", "4.5"},
         "-12345"},
        {"whole numbers: a minus after a digit is dropped",
         InputContentType::IntegerNumber,
         0,
         {"7", "-8"},
         "78"},
        {"not UTF-8: the whole piece is refused",
         InputContentType::Standard,
         0,
         {"ok", "b\xC3(", "\xED\xA0\x80", "!"},
         "ok!"},
    };
    tests::LogCapture capture;
    for (const Case& testCase : cases) {
        // The old text is cleared before the rules change, so nothing from the previous row is
        // trimmed into the next one.
        ASSERT_TRUE(field.SetText(""));
        field.SetContentType(testCase.type);
        field.SetCharacterLimit(testCase.limit);
        Tap(onField);
        for (const std::string& piece : testCase.typed) {
            events.TextInput(piece);
        }
        EXPECT_EQ(field.Text(), testCase.expected) << testCase.name;
        // Ends the edit, so that every row starts with a fresh focus.
        Tap(elsewhere);
    }
    EXPECT_NE(capture.Text().find("not UTF-8"), std::string::npos);
}

TEST_F(UiInputField, SettingTextOrALimitKeepsTheFieldWithinItsRules) {
    field.SetCharacterLimit(4);
    // Too long a text is cut to the limit and still counts as a success: 7 characters become the
    // first 4.
    ASSERT_TRUE(field.SetText("wave 12"));
    EXPECT_EQ(field.Text(), "wave");
    EXPECT_EQ(text.Text(), "wave");

    // Tightening a rule applies to the text already there. The limit cuts wave to wa, and the
    // switch to whole numbers then drops both letters.
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.Text(), "wa");
    field.SetContentType(InputContentType::IntegerNumber);
    EXPECT_EQ(field.Text(), "");

    tests::LogCapture capture;
    ASSERT_TRUE(field.SetText("42"));
    // The byte FF cannot occur in UTF-8. Unlike text that is too long, such text is refused as a
    // whole: false is returned, 42 stays and one line is logged.
    EXPECT_FALSE(field.SetText("\xFF"));
    EXPECT_EQ(field.Text(), "42");
    EXPECT_EQ(capture.LineCount(), 1);

    // Setting the same text again is no change.
    log.events.clear();
    ASSERT_TRUE(field.SetText("42"));
    EXPECT_TRUE(log.events.empty());
}

TEST_F(UiInputField, ANonInteractableFieldTakesNoFocusAndLosesItWhenSwitchedOff) {
    field.SetInteractable(false);
    Tap(onField);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(events.FocusedHandler(), nullptr);

    field.SetInteractable(true);
    Tap(onField);
    ASSERT_TRUE(field.IsFocused());
    // No tap or key ends the edit here. Deactivating the object must release the focus in the
    // field and in the event system, or typed text would still go to a closed window.
    fieldObject.SetActive(false);  // its window closed
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(events.FocusedHandler(), nullptr);
    events.TextInput("1");
    EXPECT_EQ(field.Text(), "");
    // The single entry shows that the tap on the non-interactable field raised nothing, and that
    // the edit cut short by deactivation still reported its end, with empty text.
    EXPECT_EQ(log.events, (Events{"ended "}));
}

TEST_F(UiInputField, APressOnAnotherFieldMovesTheFocus) {
    SceneObject& medalsObject = ui.Box("medals", {100.0F, 1200.0F}, {600.0F, 100.0F});
    medalsObject.AddComponent<Image>();
    InputField& medals = medalsObject.AddComponent<InputField>();

    Tap(onField);
    events.TextInput("1");
    // The second field spans y 1200 to 1300, so this tap hits it directly, without a tap on the
    // background in between.
    Tap(ui.Screen({300.0F, 1250.0F}));
    events.TextInput("2");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_TRUE(medals.IsFocused());
    EXPECT_EQ(field.Text(), "1");
    EXPECT_EQ(medals.Text(), "2");
    // Only the first field is connected to the log, so the 2 typed into the other one does not
    // appear.
    EXPECT_EQ(log.events, (Events{"changed 1", "ended 1"}));
}

}  // namespace
}  // namespace gravetap::engine
