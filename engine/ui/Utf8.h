// The little UTF-8 an input field needs: checking text from the keyboard, counting characters
// for the limit, and stepping one character at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace gravetap::engine::utf8 {

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t byteCount;
};

/// The character starting at `offset`, or nothing when the bytes there are not well-formed UTF-8
/// (overlong forms, surrogates and values past U+10FFFF included).
[[nodiscard]] std::optional<DecodedCharacter> DecodeAt(std::string_view text, std::size_t offset) noexcept;
[[nodiscard]] bool IsValid(std::string_view text) noexcept;
/// Characters in well-formed text.
[[nodiscard]] std::size_t CountCharacters(std::string_view text) noexcept;
/// Where the last character of well-formed, non-empty text begins.
[[nodiscard]] std::size_t LastCharacterStart(std::string_view text) noexcept;

}  // namespace gravetap::engine::utf8
