// UTF-8 decoding after the Unicode standard's table of well-formed byte sequences.
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace gravetap::engine::utf8 {

namespace {

[[nodiscard]] std::uint8_t ByteAt(std::string_view text, std::size_t index) noexcept {
    // Where char is signed, bytes from 0x80 up are negative; unconverted, they would pass the
    // ASCII test in DecodeAt.
    return static_cast<std::uint8_t>(text[index]);
}

[[nodiscard]] bool IsContinuation(std::uint8_t byte) noexcept {
    return (byte & 0xC0U) == 0x80U;
}

}  // namespace

std::optional<DecodedCharacter> DecodeAt(std::string_view text, std::size_t offset) noexcept {
    if (offset >= text.size()) {
        return std::nullopt;
    }
    const std::uint8_t lead = ByteAt(text, offset);
    if (lead < 0x80U) {
        return DecodedCharacter{lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The lowest code point that needs this length; a smaller result is an overlong form, as C0 80
    // would be for 0.
    char32_t smallest = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        codePoint = lead & 0x1FU;
        smallest = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        codePoint = lead & 0x0FU;
        smallest = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        codePoint = lead & 0x07U;
        smallest = 0x10000;
    } else {
        // A stray continuation byte (0x80 to 0xBF) or a lead from 0xF8 up.
        return std::nullopt;
    }
    // The subtraction cannot wrap, since offset is already known to be below the size.
    if (text.size() - offset < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t byte = ByteAt(text, offset + i);
        if (!IsContinuation(byte)) {
            return std::nullopt;
        }
        // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The lead masks alone let through F4 90 80 80 (0x110000) and ED A0 80 (0xD800), so the range
    // is tested on the finished value.
    if (codePoint < smallest || codePoint > 0x10FFFF || isSurrogate) {
        return std::nullopt;
    }
    return DecodedCharacter{codePoint, length};
}

bool IsValid(std::string_view text) noexcept {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::optional<DecodedCharacter> character = DecodeAt(text, offset);
        if (!character) {
            return false;
        }
        // A decoded character has at least one byte, so the loop always advances. Empty text is
        // valid.
        offset += character->byteCount;
    }
    return true;
}

std::size_t CountCharacters(std::string_view text) noexcept {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counts the bytes that start a character, without decoding: 61 E2 82 AC gives 2.
        count += IsContinuation(ByteAt(text, i)) ? 0U : 1U;
    }
    return count;
}

std::size_t LastCharacterStart(std::string_view text) noexcept {
    std::size_t start = text.size();
    while (start > 0) {
        --start;
        // Steps back over continuation bytes to the lead: in 61 C3 A9 it skips A9 and stops at 1.
        // Empty text gives 0.
        if (!IsContinuation(ByteAt(text, start))) {
            break;
        }
    }
    return start;
}

}  // namespace gravetap::engine::utf8
