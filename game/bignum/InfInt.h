// The game's number for every amount that grows without bound (gold, medals, prices, health, damage):
// an unbounded signed integer on GMP plus a count of hundredths for percentage arithmetic.
//
// Sharing: an InfInt owns its digits. Where two places must see one number, one place owns it and
// the other holds a reference: `const InfInt&` to read it, `InfInt&` to change it in place (the change
// is then seen through both). A copy is always spelled out: the copy constructor is explicit and
// copy assignment is `Set`. The shared constants are `const`, so the compiler refuses any in-place
// operation on them.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <gmp.h>
#include <nlohmann/json_fwd.hpp>

#include "game/bignum/Notation.h"

namespace gravetap::bignum {

class InfInt {
public:
    static const InfInt Zero;
    static const InfInt One;
    static const InfInt OneHundred;
    static const InfInt OneThousand;
    static const InfInt TenThousands;

    // ---- construction -------------------------------------------------------------------------
    InfInt() noexcept;
    explicit InfInt(int value);
    explicit InfInt(long value);
    explicit InfInt(long long value);
    /// Decimal text; a text that is not a whole decimal number logs an error and gives 0.
    explicit InfInt(std::string_view decimal);
    /// An independent copy of the integer part and the hundredths.
    explicit InfInt(const InfInt& other);
    InfInt(InfInt&& other) noexcept;
    InfInt& operator=(InfInt&& other) noexcept;
    InfInt& operator=(const InfInt&) = delete;  // use Set: in-place copies are explicit
    ~InfInt();

    /// The value of a whole decimal text ("-" allowed), or nothing when the text is not one.
    [[nodiscard]] static std::optional<InfInt> TryParse(std::string_view text);
    [[nodiscard]] static bool IsDecimal(std::string_view text) noexcept;

    // ---- operations that return a new number --------------------------------------------------
    friend InfInt operator+(const InfInt& a, const InfInt& b);
    friend InfInt operator-(const InfInt& a, const InfInt& b);
    friend InfInt operator*(const InfInt& a, const InfInt& b);
    friend InfInt operator*(const InfInt& a, int n);
    /// Integer quotient; the hundredths are a's when b has none, else a's / b's. A zero divisor logs
    /// an error and gives integer part 0.
    friend InfInt operator/(const InfInt& a, const InfInt& b);
    friend InfInt operator-(const InfInt& a);
    /// Integer square root with the hundredths' root rounded; a negative value logs and gives 0.
    [[nodiscard]] static InfInt Sqrt(const InfInt& a);

    // ---- in-place operations: no allocation when the result fits the storage ------------------
    InfInt& Add(const InfInt& b);
    InfInt& SubStract(const InfInt& b);
    InfInt& Multiply(const InfInt& b);
    InfInt& Multiply(int n);
    /// Multiply by floor(p * 100) taken in single precision, then DivideToPercents.
    InfInt& MultiplyInPercents(float p);
    InfInt& MultiplyInPercents(int p);
    InfInt& MultiplyInPercents(const InfInt& p);
    /// Divides the amount by 100, moving the last two digits into the hundredths.
    InfInt& DivideToPercents();
    /// Integer quotient, hundredths kept; a zero divisor logs an error and leaves 0.
    InfInt& Divide(const InfInt& b);
    InfInt& Divide(int n);
    InfInt& Set(int n);
    InfInt& Set(const InfInt& b);
    /// Decimal text; a non-decimal text logs an error and gives 0. Hundredths become 0.
    InfInt& Set(std::string_view decimal);
    // Without these a literal or std::string would be ambiguous between the text and the JSON forms.
    InfInt& Set(const char* decimal) { return Set(std::string_view(decimal)); }
    InfInt& Set(const std::string& decimal) { return Set(std::string_view(decimal)); }
    /// The save form {"value": text, "modulo": int}; throws nlohmann::json exceptions on a wrong shape
    /// (the number is then unchanged). Whole hundreds in "modulo" are carried into the integer part.
    InfInt& Set(const nlohmann::json& saved);
    /// As Set(saved); kept as its own name because save readers call it.
    InfInt& Deserialize(const nlohmann::json& saved);

    // ---- comparison: integer parts only, the hundredths are ignored ---------------------------
    // Defined here: an extra call would cost a third of GMP's own compare.
    friend bool operator==(const InfInt& a, const InfInt& b) noexcept {
        return mpz_cmp(a._value, b._value) == 0;
    }
    friend std::strong_ordering operator<=>(const InfInt& a, const InfInt& b) noexcept {
        return mpz_cmp(a._value, b._value) <=> 0;
    }
    /// 1 if greater or `other` is null, -1 if less, 0 otherwise (sorting by price).
    [[nodiscard]] int CompareTo(const InfInt* other) const noexcept;
    [[nodiscard]] int CompareTo(const InfInt& other) const noexcept { return CompareTo(&other); }

    // ---- parts -------------------------------------------------------------------------------
    /// Hundredths, always -99..99.
    [[nodiscard]] std::int32_t Modulo() const noexcept { return _modulo; }
    /// Of the integer part, like the comparisons.
    [[nodiscard]] bool IsZero() const noexcept;
    [[nodiscard]] bool IsNegative() const noexcept;
    /// The integer part when it fits, else the nearest bound.
    [[nodiscard]] std::int64_t ToInt64Saturated() const noexcept;
    /// The amount with its hundredths, as a double (inf beyond its range).
    [[nodiscard]] double ToDouble() const noexcept;

    // ---- text ---------------------------------------------------------------------------------
    /// Full decimal text of the integer part ("-" for negatives, no hundredths).
    [[nodiscard]] std::string ToFullString() const;
    /// The display form in the display notation (the short one, 1,2 K, 3 Mln, 1 aa, unless the
    /// player chose another). Digits are cut, never rounded; below 1000 every notation is the same.
    [[nodiscard]] std::string ToString() const;
    /// Appends the display form to `out`; allocates nothing once `out` has the capacity (labels
    /// redrawn every frame clear and refill one string).
    void AppendShortString(std::string& out) const;
    /// Appends the text in `notation`, whatever the display notation (logs keep the short form).
    void AppendText(std::string& out, Notation notation) const;
    /// The notation of every number on screen, one for the whole game; Short until set.
    static void SetDisplayNotation(Notation notation) noexcept;
    [[nodiscard]] static Notation DisplayNotation() noexcept;
    /// ToFullString() + "." + hundredths.
    [[nodiscard]] std::string DebugToString() const;
    [[nodiscard]] nlohmann::json Serialize() const;

    [[nodiscard]] static std::string GetStringModifier(int numberOfThousands);
    [[nodiscard]] static std::string DuplicateSymbol(char symbol, int times);
    [[nodiscard]] int GetStringModifierCode() const;
    [[nodiscard]] std::string GetStringMod() const;
    [[nodiscard]] std::string GetEventString() const;
    [[nodiscard]] float GetProcentOfModifier(int modifier) const;

    friend void PrintTo(const InfInt& value, std::ostream* out);

private:
    // The shared constants: read-only GMP values over static limbs, built before any dynamic
    // initialisation, so that static numbers elsewhere may copy them.
    constexpr InfInt(mp_limb_t* limbs, int limbCount) noexcept : _value MPZ_ROINIT_N(limbs, limbCount) {}

    /// Carries whole hundreds of `modulo` into the integer part; returns the hundredths left.
    std::int32_t CorrectModulo(std::int64_t modulo);
    /// CorrectModulo for a sum or product that may have left the -99..99 range.
    void Normalise(std::int64_t modulo) {
        _modulo = modulo > -100 && modulo < 100 ? static_cast<std::int32_t>(modulo) : CorrectModulo(modulo);
    }

    mpz_t _value;
    std::int32_t _modulo = 0;
};

// ---- the hottest in-place operations, defined here so that they cost what GMP itself costs -------
// The hundredths always lie in -99..99, so adding no hundredths or multiplying none changes nothing.

inline InfInt& InfInt::Add(const InfInt& b) {
    mpz_add(_value, _value, b._value);
    if (b._modulo != 0) {
        Normalise(std::int64_t{_modulo} + b._modulo);
    }
    return *this;
}

inline InfInt& InfInt::SubStract(const InfInt& b) {
    mpz_sub(_value, _value, b._value);
    if (b._modulo != 0) {
        Normalise(std::int64_t{_modulo} - b._modulo);
    }
    return *this;
}

inline InfInt& InfInt::Multiply(const InfInt& b) {
    mpz_mul(_value, _value, b._value);
    if (_modulo != 0) {
        Normalise(std::int64_t{_modulo} * b._modulo);
    }
    return *this;
}

inline InfInt& InfInt::Multiply(int n) {
    mpz_mul_si(_value, _value, n);
    if (_modulo != 0) {
        Normalise(std::int64_t{n} * _modulo);
    }
    return *this;
}

inline InfInt& InfInt::Set(const InfInt& b) {
    mpz_set(_value, b._value);
    _modulo = b._modulo;
    return *this;
}

}  // namespace gravetap::bignum
