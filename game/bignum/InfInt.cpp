// InfInt's arithmetic on GMP: the hundredths rules, in-place operations that work in the storage the
// number already has, comparison and the save form. Cases GMP would abort on are answered here.
#include "game/bignum/InfInt.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/logging/Log.h"

namespace gravetap::bignum {

namespace {

// 64-bit amounts and hundredths carries go through GMP's long functions where a long has 64 bits;
// where it has 32 (the browser), values beyond a long take the slower way through GMP's import.
constexpr bool LongHolds64Bits = sizeof(long) >= sizeof(std::int64_t);

std::uint64_t Magnitude(std::int64_t n) noexcept {
    return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

void SetInt64(mpz_ptr value, std::int64_t n) {
    if constexpr (LongHolds64Bits) {
        mpz_set_si(value, static_cast<long>(n));
        return;
    }
    const std::uint64_t magnitude = Magnitude(n);
    mpz_import(value, 1, 1, sizeof magnitude, 0, 0, &magnitude);
    if (n < 0) {
        mpz_neg(value, value);
    }
}

/// Adds n (of either sign) to value.
void AddInt64(mpz_ptr value, std::int64_t n) {
    const std::uint64_t magnitude = Magnitude(n);
    if constexpr (!LongHolds64Bits) {
        if (magnitude > std::numeric_limits<unsigned long>::max()) {
            mpz_t addend;
            mpz_init(addend);
            SetInt64(addend, n);
            mpz_add(value, value, addend);
            mpz_clear(addend);
            return;
        }
    }
    const auto part = static_cast<unsigned long>(magnitude);
    if (n < 0) {
        mpz_sub_ui(value, value, part);
    } else {
        mpz_add_ui(value, value, part);
    }
}

// Never written: the constants are const, so only GMP's read-only functions see them.
mp_limb_t constantLimbs[] = {1, 100, 1000, 10000};

// GMP reads NUL-terminated text and also accepts blanks inside it, so the text is checked first and
// copied into a reused buffer.
bool AssignDecimal(mpz_ptr value, std::string_view text) {
    if (!InfInt::IsDecimal(text)) {
        return false;
    }
    thread_local std::string terminated;
    terminated.assign(text);
    mpz_set_str(value, terminated.c_str(), 10);
    return true;
}

void LogNotDecimal(std::string_view text) {
    // A damaged save may hold any amount of text; the start of it is enough to find it.
    constexpr std::size_t shownLength = 100;
    engine::Log::Error("InfInt: \"{}{}\" is not a whole decimal number; using 0", text.substr(0, shownLength),
                       text.size() > shownLength ? "..." : "");
}

void LogDivisionByZero(const InfInt& dividend) {
    engine::Log::Error("InfInt: {} divided by zero; the quotient is 0", dividend.ToFullString());
}

}  // namespace

constinit const InfInt InfInt::Zero{constantLimbs, 0};
constinit const InfInt InfInt::One{constantLimbs, 1};
constinit const InfInt InfInt::OneHundred{constantLimbs + 1, 1};
constinit const InfInt InfInt::OneThousand{constantLimbs + 2, 1};
constinit const InfInt InfInt::TenThousands{constantLimbs + 3, 1};

// ---- construction -----------------------------------------------------------------------------

InfInt::InfInt() noexcept { mpz_init(_value); }

InfInt::InfInt(int value) { mpz_init_set_si(_value, value); }

InfInt::InfInt(long value) { mpz_init_set_si(_value, value); }

InfInt::InfInt(long long value) {
    mpz_init(_value);
    SetInt64(_value, value);
}

InfInt::InfInt(std::string_view decimal) {
    mpz_init(_value);
    if (!AssignDecimal(_value, decimal)) {
        LogNotDecimal(decimal);
    }
}

// One spare limb: GMP reserves a limb more than the larger operand before it adds, so a copy made to
// be added to would otherwise reallocate on its first addition.
InfInt::InfInt(const InfInt& other) : _modulo(other._modulo) {
    mpz_init2(_value, (mpz_size(other._value) + 1) * GMP_NUMB_BITS);
    mpz_set(_value, other._value);
}

InfInt::InfInt(InfInt&& other) noexcept : _modulo(other._modulo) {
    mpz_init(_value);
    mpz_swap(_value, other._value);
    other._modulo = 0;
}

InfInt& InfInt::operator=(InfInt&& other) noexcept {
    mpz_swap(_value, other._value);
    std::swap(_modulo, other._modulo);
    return *this;
}

InfInt::~InfInt() { mpz_clear(_value); }

std::optional<InfInt> InfInt::TryParse(std::string_view text) {
    InfInt parsed;
    if (!AssignDecimal(parsed._value, text)) {
        return std::nullopt;
    }
    return parsed;
}

bool InfInt::IsDecimal(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (const char character : text) {
        if (character < '0' || character > '9') {
            return false;
        }
    }
    return true;
}

// ---- operations that return a new number ------------------------------------------------------

InfInt operator+(const InfInt& a, const InfInt& b) {
    InfInt sum;
    mpz_add(sum._value, a._value, b._value);
    sum.Normalise(std::int64_t{a._modulo} + b._modulo);
    return sum;
}

InfInt operator-(const InfInt& a, const InfInt& b) {
    InfInt difference;
    mpz_sub(difference._value, a._value, b._value);
    difference.Normalise(std::int64_t{a._modulo} - b._modulo);
    return difference;
}

InfInt operator*(const InfInt& a, const InfInt& b) {
    InfInt product;
    mpz_mul(product._value, a._value, b._value);
    product.Normalise(std::int64_t{a._modulo} * b._modulo);
    return product;
}

InfInt operator*(const InfInt& a, int n) {
    InfInt product;
    mpz_mul_si(product._value, a._value, n);
    product.Normalise(std::int64_t{n} * a._modulo);
    return product;
}

InfInt operator/(const InfInt& a, const InfInt& b) {
    InfInt quotient;
    if (mpz_sgn(b._value) == 0) {
        LogDivisionByZero(a);
    } else {
        mpz_tdiv_q(quotient._value, a._value, b._value);
    }
    if (b._modulo == 0) {
        quotient._modulo = a._modulo;
    } else {
        quotient.Normalise(std::int64_t{a._modulo} / b._modulo);
    }
    return quotient;
}

InfInt operator-(const InfInt& a) {
    InfInt negated;
    mpz_neg(negated._value, a._value);
    negated._modulo = a._modulo;
    return negated;
}

InfInt InfInt::Sqrt(const InfInt& a) {
    InfInt root;
    if (mpz_sgn(a._value) < 0) {
        engine::Log::Error("InfInt: square root of the negative {}; the root is 0", a.ToFullString());
    } else {
        mpz_sqrt(root._value, a._value);
    }
    root._modulo = a._modulo > 0 ? static_cast<std::int32_t>(std::lround(std::sqrt(a._modulo))) : 0;
    return root;
}

// ---- in-place operations ----------------------------------------------------------------------

InfInt& InfInt::MultiplyInPercents(float p) {
    // Single precision on purpose: 0.53f * 100 is 52.999996f and counts as 52 percent.
    const float percent = std::floor(p * 100.0f);
    constexpr float intRange = 2147483648.0f;
    if (!(percent >= -intRange && percent < intRange)) {
        engine::Log::Error("InfInt: percentage {} is out of range; {} left unchanged", p, DebugToString());
        return *this;
    }
    return MultiplyInPercents(static_cast<int>(percent));
}

InfInt& InfInt::MultiplyInPercents(int p) { return Multiply(p).DivideToPercents(); }

InfInt& InfInt::MultiplyInPercents(const InfInt& p) { return Multiply(p).DivideToPercents(); }

InfInt& InfInt::DivideToPercents() {
    const int sign = mpz_sgn(_value);
    if (sign == 0) {
        return *this;
    }
    // The remainder of the truncating division is the last two digits with the number's sign, so
    // -1234 becomes -12 and -34 hundredths, the same amount as 1234 mirrored.
    const auto lastTwoDigits = static_cast<std::int64_t>(mpz_tdiv_q_ui(_value, _value, 100));
    Normalise(_modulo + sign * lastTwoDigits);
    return *this;
}

InfInt& InfInt::Divide(const InfInt& b) {
    if (mpz_sgn(b._value) == 0) {
        LogDivisionByZero(*this);
        mpz_set_ui(_value, 0);
        return *this;
    }
    mpz_tdiv_q(_value, _value, b._value);
    return *this;
}

InfInt& InfInt::Divide(int n) {
    if (n == 0) {
        LogDivisionByZero(*this);
        mpz_set_ui(_value, 0);
        return *this;
    }
    const long divisor = n;
    mpz_tdiv_q_ui(_value, _value, static_cast<unsigned long>(divisor < 0 ? -divisor : divisor));
    if (divisor < 0) {
        mpz_neg(_value, _value);
    }
    return *this;
}

InfInt& InfInt::Set(int n) {
    mpz_set_si(_value, n);
    _modulo = 0;
    return *this;
}

InfInt& InfInt::Set(std::string_view decimal) {
    if (!AssignDecimal(_value, decimal)) {
        LogNotDecimal(decimal);
        mpz_set_ui(_value, 0);
    }
    _modulo = 0;
    return *this;
}

InfInt& InfInt::Set(const nlohmann::json& saved) {
    // Both members are read before anything changes, so a save of the wrong shape throws and leaves
    // the number as it was.
    const auto& text = saved.at("value").get_ref<const std::string&>();
    std::int64_t modulo = 0;
    if (const auto member = saved.find("modulo"); member != saved.end()) {
        // A fraction would be cut silently, and a huge one would not convert at all.
        if (!member->is_number_integer()) {
            throw nlohmann::json::type_error::create(302, "\"modulo\" must be a whole number", &*member);
        }
        modulo = member->get<std::int64_t>();
    }
    if (!AssignDecimal(_value, text)) {
        LogNotDecimal(text);
        mpz_set_ui(_value, 0);
        _modulo = 0;
        return *this;
    }
    Normalise(modulo);
    return *this;
}

InfInt& InfInt::Deserialize(const nlohmann::json& saved) { return Set(saved); }

nlohmann::json InfInt::Serialize() const { return {{"value", ToFullString()}, {"modulo", _modulo}}; }

// ---- comparison -------------------------------------------------------------------------------

int InfInt::CompareTo(const InfInt* other) const noexcept {
    if (other == nullptr) {
        return 1;
    }
    const int comparison = mpz_cmp(_value, other->_value);
    return (comparison > 0) - (comparison < 0);
}

// ---- parts ------------------------------------------------------------------------------------

bool InfInt::IsZero() const noexcept { return mpz_sgn(_value) == 0; }

bool InfInt::IsNegative() const noexcept { return mpz_sgn(_value) < 0; }

std::int64_t InfInt::ToInt64Saturated() const noexcept {
    if (mpz_fits_slong_p(_value) != 0) {
        return mpz_get_si(_value);
    }
    if (!LongHolds64Bits && mpz_sizeinbase(_value, 2) < 64) {  // beyond a long, within 64 bits
        std::uint64_t magnitude = 0;
        mpz_export(&magnitude, nullptr, 1, sizeof magnitude, 0, 0, _value);
        return IsNegative() ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    }
    return IsNegative() ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

double InfInt::ToDouble() const noexcept {
    // GMP leaves the result of an overflowing conversion to the system; say it plainly.
    if (mpz_sizeinbase(_value, 2) > static_cast<std::size_t>(std::numeric_limits<double>::max_exponent)) {
        const double infinity = std::numeric_limits<double>::infinity();
        return IsNegative() ? -infinity : infinity;
    }
    return mpz_get_d(_value) + _modulo / 100.0;
}

// ---- normalising ------------------------------------------------------------------------------

std::int32_t InfInt::CorrectModulo(std::int64_t modulo) {
    // Truncating division carries exactly what moving one hundred at a time would, in one step.
    if (const std::int64_t carry = modulo / 100; carry != 0) {
        AddInt64(_value, carry);
    }
    return static_cast<std::int32_t>(modulo % 100);
}

}  // namespace gravetap::bignum
