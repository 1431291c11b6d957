// How big numbers read on screen: the game's own short form with its magnitude names, or powers of
// ten for players who prefer to compare exponents.
#pragma once

#include <cstdint>

namespace gravetap::bignum {

enum class Notation : std::uint8_t {
    Short,        ///< 1,2 K · 3 Mln · 1 aa
    Scientific,   ///< 1.23e15: three significant digits, any exponent
    Engineering,  ///< 123e12: three significant digits, the exponent a multiple of three
};

}  // namespace gravetap::bignum
