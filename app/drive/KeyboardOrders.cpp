/*
 * Sends text through the UI event system to the focused input field, reads back the field's whole
 * content for the reply, and presses Return last if asked.
 */
#include "app/drive/KeyboardOrders.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "engine/ui/EditKey.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEventSystem.h"

namespace gravetap::app {

nlohmann::ordered_json TypeText(engine::UiEventSystem& events, const nlohmann::ordered_json& command) {
    const std::string text = StringField(command, "text");
    // The cast gives null both when nothing is focused and when the focused handler is no
    // InputField, so one check refuses both.
    auto* field = dynamic_cast<engine::InputField*>(events.FocusedHandler());
    if (field == nullptr) {
        throw CommandError("no field has the keyboard; click one first");
    }
    events.TextInput(text);
    // Read before Return: the field may hand its text on and clear itself.
    nlohmann::ordered_json reply{{"text", field->Text()}};
    if (OptionalBoolField(command, "enter").value_or(false)) {
        events.EditKeyPressed(engine::EditKey::Return);
    }
    return reply;
}

}  // namespace gravetap::app
