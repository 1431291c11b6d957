// Implementation of EnumNames.h; included from it.
#pragma once

#include <charconv>
#include <cstdint>

namespace gravetap::engine::detail {

inline std::string_view Trim(std::string_view text) noexcept {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

inline bool NamesEqual(std::string_view a, std::string_view b, bool ignoreCase) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (ignoreCase) {
            x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x;
            y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y - 'A' + 'a') : y;
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

template <NamedEnum E>
std::optional<E> ParseSingle(std::string_view text, bool ignoreCase) {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    for (const auto& entry : EnumTraits<E>::Entries) {
        if (NamesEqual(entry.name, text, ignoreCase)) {
            return entry.value;
        }
    }
    // A number is accepted as it stands, whether or not a name is declared for it.
    using Underlying = std::underlying_type_t<E>;
    Underlying number{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc{} && rest == end) {
        return static_cast<E>(number);
    }
    return std::nullopt;
}

}  // namespace gravetap::engine::detail

namespace gravetap::engine {

template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumTraits<E>::Entries) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    using Underlying = std::underlying_type_t<E>;
    if constexpr (IsFlagsEnum<E>()) {
        const auto bits = static_cast<Underlying>(value);
        std::string names;
        Underlying covered = 0;
        for (const auto& entry : EnumTraits<E>::Entries) {
            const auto flag = static_cast<Underlying>(entry.value);
            if (flag != 0 && (bits & flag) == flag) {
                names += names.empty() ? "" : ", ";
                names += entry.name;
                covered = static_cast<Underlying>(covered | flag);
            }
        }
        if (!names.empty() && covered == bits) {
            return names;
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view text, bool ignoreCase) {
    if constexpr (IsFlagsEnum<E>()) {
        using Underlying = std::underlying_type_t<E>;
        Underlying bits = 0;
        bool any = false;
        while (true) {
            const std::size_t comma = text.find(',');
            const auto part = detail::ParseSingle<E>(text.substr(0, comma), ignoreCase);
            if (!part) {
                return std::nullopt;
            }
            bits = static_cast<Underlying>(bits | static_cast<Underlying>(*part));
            any = true;
            if (comma == std::string_view::npos) {
                break;
            }
            text.remove_prefix(comma + 1);
        }
        return any ? std::optional<E>(static_cast<E>(bits)) : std::nullopt;
    } else {
        return detail::ParseSingle<E>(text, ignoreCase);
    }
}

}  // namespace gravetap::engine
