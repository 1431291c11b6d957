// InfInt's texts: the full decimal form, the display forms of every counter and price label (the
// short one, 1,2 K, 3 Mln, 1 aa, with its magnitude suffixes, and the powers of ten), the debug form.
#include "game/bignum/InfInt.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include <fmt/format.h>

namespace gravetap::bignum {

namespace {

static_assert(GMP_NUMB_BITS <= 64, "a limb holds at most 20 decimal digits");

// The decimal text in a buffer kept between calls, since labels show numbers every frame. The view
// is valid until the next call.
std::string_view FullText(mpz_srcptr value) {
    thread_local std::string buffer;
    // 20 digits per limb, plus sign and terminator: cheaper than GMP's own count of digits.
    const std::size_t capacity = mpz_size(value) * 20 + 2;
    if (buffer.size() < capacity) {
        buffer.resize(capacity);
    }
    mpz_get_str(buffer.data(), 10, value);
    return buffer.data();
}

// The three-digit groups of a text of `length` characters; a minus sign counts as one.
int GroupCount(std::size_t length) { return static_cast<int>((length + 2) / 3); }

// 0 for texts of up to three characters, which carry no suffix.
int ModifierCode(std::size_t length) { return length < 4 ? 0 : GroupCount(length); }

// The leading group: what is left over after whole groups of three, or a whole group.
std::size_t HeadLength(std::size_t length) { return length % 3 == 0 ? 3 : length % 3; }

// Atomic because a worker thread may format a number for a log line while the player switches.
std::atomic<Notation> displayNotation{Notation::Short};

// A short text put together on the stack and appended in one piece. The longest is a sign, a head of
// three, ",9 " and three symbols of up to four UTF-8 bytes each, or a sign, "1.23e" and an exponent
// of up to 20 digits.
class SmallText {
public:
    void Add(char character) { _characters[_size++] = character; }
    void Add(std::string_view text) {
        for (const char character : text) {
            Add(character);
        }
    }
    void Add(std::size_t number) {
        const auto written = std::to_chars(_characters.data() + _size, _characters.data() + _characters.size(), number);
        _size = static_cast<std::size_t>(written.ptr - _characters.data());
    }
    [[nodiscard]] std::string_view View() const { return {_characters.data(), _size}; }

private:
    std::array<char, 32> _characters{};
    std::size_t _size = 0;
};

void AddCodePoint(SmallText& text, std::uint32_t code) {
    const auto byte = [](std::uint32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    if (code < 0x80) {
        text.Add(byte(code));
    } else if (code < 0x800) {
        text.Add(byte(0xC0 | (code >> 6)));
        text.Add(byte(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        text.Add(byte(0xE0 | (code >> 12)));
        text.Add(byte(0x80 | ((code >> 6) & 0x3F)));
        text.Add(byte(0x80 | (code & 0x3F)));
    } else {
        text.Add(byte(0xF0 | ((code >> 18) & 0x07)));
        text.Add(byte(0x80 | ((code >> 12) & 0x3F)));
        text.Add(byte(0x80 | ((code >> 6) & 0x3F)));
        text.Add(byte(0x80 | (code & 0x3F)));
    }
}

void AddModifier(SmallText& text, int numberOfThousands) {
    constexpr int firstDoubled = 6;
    constexpr int firstTripled = 32;
    constexpr std::string_view named[firstDoubled] = {"", "", "K", "Mln", "Bln", "Trl"};
    if (numberOfThousands < firstDoubled) {
        text.Add(named[static_cast<std::size_t>(std::max(numberOfThousands, 0))]);
        return;
    }
    if (numberOfThousands < firstTripled) {
        const auto letter = static_cast<char>(numberOfThousands + 91);
        text.Add(letter);
        text.Add(letter);
        return;
    }
    // Past 'Z' the codes run on beyond ASCII (from 95 groups on); labels take UTF-8, so each symbol
    // is written as its UTF-8 sequence rather than as one raw byte.
    const auto code = static_cast<std::uint32_t>(numberOfThousands) + 33;
    for (int copy = 0; copy < 3; ++copy) {
        AddCodePoint(text, code);
    }
}

// Digits are cut, never rounded: 1999 shows as 1,9 K.
void AddShort(SmallText& text, std::string_view digits) {
    const std::size_t headLength = HeadLength(digits.size());
    text.Add(digits.substr(0, headLength));
    const char next = digits[headLength];
    if (next != '0') {
        text.Add(',');
        text.Add(next);
    }
    text.Add(' ');
    AddModifier(text, GroupCount(digits.size()));
}

// Three significant digits, cut like the short form, with `headLength` of them before the point:
// one for scientific, up to three for engineering. The trailing zeros stay, so a label keeps its width.
void AddPowerOfTen(SmallText& text, std::string_view digits, std::size_t headLength) {
    constexpr std::size_t significant = 3;
    text.Add(digits.substr(0, headLength));
    if (headLength < significant) {
        text.Add('.');
        text.Add(digits.substr(headLength, significant - headLength));
    }
    text.Add('e');
    text.Add(digits.size() - headLength);
}

}  // namespace

std::string InfInt::ToFullString() const { return std::string(FullText(_value)); }

std::string InfInt::ToString() const {
    std::string text;
    AppendShortString(text);
    return text;
}

void InfInt::AppendShortString(std::string& out) const { AppendText(out, DisplayNotation()); }

void InfInt::AppendText(std::string& out, Notation notation) const {
    std::string_view digits = FullText(_value);
    SmallText text;
    // The sign stands before the shortened magnitude; counted as a digit it would show -999 as "-,9 K".
    if (digits.front() == '-') {
        text.Add('-');
        digits.remove_prefix(1);
    }
    if (digits.size() < 4) {
        text.Add(digits);
    } else if (notation == Notation::Scientific) {
        AddPowerOfTen(text, digits, 1);
    } else if (notation == Notation::Engineering) {
        AddPowerOfTen(text, digits, HeadLength(digits.size()));
    } else {
        AddShort(text, digits);
    }
    out += text.View();
}

void InfInt::SetDisplayNotation(Notation notation) noexcept { displayNotation.store(notation, std::memory_order_relaxed); }

Notation InfInt::DisplayNotation() noexcept { return displayNotation.load(std::memory_order_relaxed); }

std::string InfInt::DebugToString() const { return fmt::format("{}.{}", FullText(_value), _modulo); }

std::string InfInt::GetStringModifier(int numberOfThousands) {
    SmallText modifier;
    AddModifier(modifier, numberOfThousands);
    return std::string(modifier.View());
}

std::string InfInt::DuplicateSymbol(char symbol, int times) {
    return times > 0 ? std::string(static_cast<std::size_t>(times), symbol) : std::string();
}

int InfInt::GetStringModifierCode() const { return ModifierCode(FullText(_value).size()); }

std::string InfInt::GetStringMod() const { return GetStringModifier(GetStringModifierCode()); }

std::string InfInt::GetEventString() const { return GetStringMod(); }

float InfInt::GetProcentOfModifier(int modifier) const {
    const std::string_view full = FullText(_value);
    const int code = ModifierCode(full.size());
    if (code >= modifier) {
        return 1.0f;
    }
    if (std::int64_t{modifier} - code > 1) {
        return 0.0f;
    }
    // A negative number's leading group may be the minus sign alone; it reads as 0.
    std::string_view head = full.substr(0, HeadLength(full.size()));
    const bool negative = head.front() == '-';
    if (negative) {
        head.remove_prefix(1);
    }
    int leading = 0;
    for (const char digit : head) {
        leading = leading * 10 + (digit - '0');
    }
    return static_cast<float>(negative ? -leading : leading) / 1000.0f;
}

void PrintTo(const InfInt& value, std::ostream* out) { *out << value.DebugToString(); }

}  // namespace gravetap::bignum
