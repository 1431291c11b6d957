// Names of enumeration values, declared once per enumeration with EnumTraits, so that saves,
// configuration and logs can use the names and parse them back tolerantly.
//
//   template <> struct EnumTraits<TimerType> {
//       static constexpr std::array Entries{EnumEntry{TimerType::Tank, "Tank"}, ...};
//       static constexpr bool IsFlags = false;   // optional; flag sets parse "A, B" and print "A, B"
//   };
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace gravetap::engine {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::Entries; };

template <NamedEnum E>
constexpr bool IsFlagsEnum() {
    if constexpr (requires { EnumTraits<E>::IsFlags; }) {
        return EnumTraits<E>::IsFlags;
    } else {
        return false;
    }
}

/// The declared name; for flags a ", "-joined list of the set bits' names; the number as text when
/// no name matches.
template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value);

/// A name (or a number, or for flags a list of names separated by commas) back to its value; nothing
/// when the text matches no value. Surrounding spaces are ignored.
template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnumName(std::string_view text, bool ignoreCase);

}  // namespace gravetap::engine

#include "engine/enums/EnumNames.inl"
