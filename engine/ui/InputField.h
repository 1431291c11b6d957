// A one-line text field. A press gives it the keyboard focus; typed text is added at the end,
// Backspace takes the last character away, Return submits and ends the edit, Escape only ends it,
// and a press anywhere else ends it too. Typed text that is not UTF-8 is refused whole, control
// characters are dropped, and what the content type or the character limit does not allow is
// left out, so the field never holds text it should not.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/signals/Signal.h"
#include "engine/ui/InputContentType.h"
#include "engine/ui/Selectable.h"

namespace gravetap::engine {

class TextLabel;

class InputField : public Selectable {
public:
    InputField() = default;

    [[nodiscard]] const std::string& Text() const noexcept { return _text; }
    /// Replaces the text, keeping only what the field accepts. Not UTF-8: logged, nothing changes.
    bool SetText(std::string_view text);

    /// Characters (not bytes) the field holds at most; 0 for no limit. A lower limit cuts the text.
    [[nodiscard]] std::size_t CharacterLimit() const noexcept { return _characterLimit; }
    void SetCharacterLimit(std::size_t limit);
    [[nodiscard]] InputContentType ContentType() const noexcept { return _contentType; }
    /// Keeps of the current text only what the new type accepts.
    void SetContentType(InputContentType type);

    [[nodiscard]] bool IsFocused() const noexcept { return _isFocused; }

    /// The label that shows the text, and the one shown instead while the text is empty; the
    /// field's own descendants (or null).
    void SetTextLabel(TextLabel* label);
    void SetPlaceholder(TextLabel* placeholder);

    /// Every change of the text, typed or set.
    [[nodiscard]] Signal<std::string_view>& ValueChanged() noexcept { return _valueChanged; }
    /// Return pressed while focused.
    [[nodiscard]] Signal<std::string_view>& Submitted() noexcept { return _submitted; }
    /// The focus left the field, whatever the reason.
    [[nodiscard]] Signal<std::string_view>& EditEnded() noexcept { return _editEnded; }

    [[nodiscard]] bool TakesPress() const override { return true; }
    [[nodiscard]] bool TakesKeyboardFocus() const override { return IsInteractable(); }

protected:
    void OnFocusChanged(bool focused) override;
    void OnTextInput(std::string_view text) override;
    bool OnEditKey(EditKey key) override;
    void OnDisable() override;

private:
    /// Appends to `target` (holding `count` characters) what well-formed `source` holds that the
    /// field accepts; returns whether anything was added.
    bool AppendAccepted(std::string& target, std::size_t& count, std::string_view source) const;
    /// Rebuilds the text from well-formed `source`, which may be the text itself.
    void ReplaceText(std::string_view source);
    void Changed();
    void UpdateLabels();

    std::string _text;
    std::string _rebuilt;  // kept between rebuilds so that they do not allocate
    std::size_t _characterLimit = 0;
    std::size_t _characterCount = 0;
    InputContentType _contentType = InputContentType::Standard;
    bool _isFocused = false;
    TextLabel* _textLabel = nullptr;
    TextLabel* _placeholder = nullptr;
    Signal<std::string_view> _valueChanged;
    Signal<std::string_view> _submitted;
    Signal<std::string_view> _editEnded;
};

}  // namespace gravetap::engine
