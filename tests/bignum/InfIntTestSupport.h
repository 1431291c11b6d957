// What the big-number tests share: a number built from its two parts, the parts read back in a form
// that prints well on failure.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/bignum/InfInt.h"

namespace gravetap::bignum::tests {

/// The integer part and the hundredths of a number, compared as a pair.
struct Parts {
    std::string integer;
    int hundredths = 0;

    friend bool operator==(const Parts&, const Parts&) = default;
    friend void PrintTo(const Parts& parts, std::ostream* out) {
        *out << parts.integer << " and " << parts.hundredths << " hundredths";
    }
};

inline Parts PartsOf(const InfInt& number) { return {number.ToFullString(), number.Modulo()}; }

/// A number with hundredths, through the save form (the only public way to set both parts).
inline InfInt Amount(std::string_view integer, int hundredths) {
    InfInt number;
    number.Set(nlohmann::json{{"value", integer}, {"modulo", hundredths}});
    return number;
}

}  // namespace gravetap::bignum::tests
