// A file that cannot be read is refused with its reason, and the clipboard keeps what it held.
#include "app/drive/ClipboardOrders.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "engine/files/Files.h"
#include "engine/platform/IClipboard.h"

namespace gravetap::app {

nlohmann::ordered_json ClipboardOrders::Use(const nlohmann::ordered_json& command) {
    const bool hasText = command.contains("text");
    const bool hasFile = command.contains("file");
    if (hasText && hasFile) {
        throw CommandError("give \"text\" or \"file\", not both");
    }
    // Stays unset when neither field is given, which makes the command a plain read.
    std::optional<std::string> text;
    if (hasText) {
        text = StringField(command, "text");
    } else if (hasFile) {
        const std::string file = StringField(command, "file");
        // Reading can fail in two ways: an exception is passed on with its reason, and an empty
        // optional is reported as a file that is not there. Both leave before the clipboard is
        // touched.
        try {
            text = engine::Files::ReadAll(file);
        } catch (const std::exception& error) {
            throw CommandError(fmt::format("cannot read \"{}\": {}", file, error.what()));
        }
        if (!text) {
            throw CommandError(fmt::format("there is no file \"{}\"", file));
        }
    }
    // Tests whether a text was given, not whether it has characters, so an empty text read from a
    // file is still set.
    if (text && !_clipboard.SetText(*text)) {
        throw CommandError("the clipboard did not take the text");
    }
    // Read back from the clipboard instead of echoing the input, so the reply shows what it holds
    // now.
    const std::optional<std::string> now = _clipboard.GetText();
    return nlohmann::ordered_json{{"text", now ? nlohmann::ordered_json(*now) : nlohmann::ordered_json(nullptr)}};
}

}  // namespace gravetap::app
