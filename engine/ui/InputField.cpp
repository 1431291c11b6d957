// Input field editing: focus, typed text, the content type and the character limit.
#include "engine/ui/InputField.h"

#include <optional>

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Utf8.h"

namespace gravetap::engine {

namespace {

// Line breaks, tabs and the like come as keys or not at all in a one-line field.
bool IsControlCharacter(char32_t character) noexcept {
    // These are the two Unicode control ranges with delete between them; 0xA0, the no-break space,
    // is the first character accepted again.
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

bool InputField::SetText(std::string_view text) {
    if (!utf8::IsValid(text)) {
        Log::Error("InputField '{}': text that is not UTF-8 ignored", Owner().Name());
        return false;
    }
    ReplaceText(text);
    // True means the text was well formed, not that all of it was kept: the type and the limit may
    // have dropped some.
    return true;
}

void InputField::SetCharacterLimit(std::size_t limit) {
    _characterLimit = limit;
    // Running the current text through the filter again applies the new limit: "12345" with a
    // limit of 3 becomes "123", and listeners hear of it only if something was cut.
    ReplaceText(_text);
}

void InputField::SetContentType(InputContentType type) {
    _contentType = type;
    ReplaceText(_text);
}

void InputField::SetTextLabel(TextLabel* label) {
    _textLabel = label;
    UpdateLabels();
}

void InputField::SetPlaceholder(TextLabel* placeholder) {
    _placeholder = placeholder;
    UpdateLabels();
}

void InputField::OnFocusChanged(bool focused) {
    // Repeated calls stop here, so EditEnded fires once per lost focus, even when OnDisable
    // follows an ordinary loss of focus.
    if (focused == _isFocused) {
        return;
    }
    _isFocused = focused;
    if (!focused) {
        _editEnded.Fire(_text);
    }
}

void InputField::OnTextInput(std::string_view text) {
    if (!_isFocused || !IsInteractable()) {
        return;
    }
    if (!utf8::IsValid(text)) {
        Log::Warn("InputField '{}': typed text that is not UTF-8 ignored", Owner().Name());
        return;
    }
    if (AppendAccepted(_text, _characterCount, text)) {
        Changed();
    }
}

bool InputField::OnEditKey(EditKey key) {
    if (!IsInteractable()) {
        return false;
    }
    switch (key) {
        case EditKey::Backspace:
            if (!_text.empty()) {
                // A character may take several bytes, so the cut is made where the last one
                // starts; the count still drops by just one.
                _text.resize(utf8::LastCharacterStart(_text));
                --_characterCount;
                Changed();
            }
            return true;
        case EditKey::Return:
            _submitted.Fire(_text);
            // Submitting does not clear the focus here; false is returned as for Escape, and
            // EditEnded waits for OnFocusChanged.
            return false;
        case EditKey::Escape:
            return false;
    }
    return true;
}

void InputField::OnDisable() {
    OnFocusChanged(false);
}

bool InputField::AppendAccepted(std::string& target, std::size_t& count, std::string_view source) const {
    bool added = false;
    for (std::size_t offset = 0; offset < source.size();) {
        const std::optional<utf8::DecodedCharacter> character = utf8::DecodeAt(source, offset);
        if (!character) {
            break;  // callers pass checked text; stop rather than copy a broken tail
        }
        const std::string_view bytes = source.substr(offset, character->byteCount);
        offset += character->byteCount;
        // The limit counts characters already in the target, so typing into a full field adds
        // nothing.
        if (_characterLimit != 0 && count >= _characterLimit) {
            break;
        }
        const char32_t codePoint = character->codePoint;
        const bool isDigit = codePoint >= U'0' && codePoint <= U'9';
        // A minus fits only as the first character kept. With a limit of 3, "12-345" typed into an
        // empty number field gives "123": the minus is skipped and the 4 meets the limit. A lone
        // "-" is accepted, so a listener must not assume the text parses as a number.
        const bool fitsType =
            _contentType == InputContentType::Standard || isDigit || (codePoint == U'-' && target.empty());
        if (IsControlCharacter(codePoint) || !fitsType) {
            continue;
        }
        target.append(bytes);
        ++count;
        added = true;
    }
    return added;
}

void InputField::ReplaceText(std::string_view source) {
    _rebuilt.clear();
    std::size_t count = 0;
    AppendAccepted(_rebuilt, count, source);
    // Equal text means an equal count too, so nothing needs storing and no listener is called.
    if (_rebuilt == _text) {
        return;
    }
    // The source may be a view of the text itself, so it must not be read after this swap.
    _text.swap(_rebuilt);
    _characterCount = count;
    Changed();
}

void InputField::Changed() {
    // Labels are updated before the signal, so listeners find them already showing the new text.
    UpdateLabels();
    _valueChanged.Fire(_text);
}

void InputField::UpdateLabels() {
    if (_textLabel != nullptr) {
        _textLabel->SetText(_text);
    }
    if (_placeholder != nullptr) {
        _placeholder->SetEnabled(_text.empty());
    }
}

}  // namespace gravetap::engine
