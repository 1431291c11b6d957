// The game's small shared toolbox: the time form of the saves, countdown texts, tolerant enum parsing,
// list serialisation, save paths, the screen-shape test, volume in decibels and URL escaping.
#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/enums/EnumNames.h"
#include "engine/files/PersistentStorage.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/shared/ISavableObject.h"

namespace gravetap::shared::Helper {

/// The identifier of the empty equipment slot.
inline constexpr std::string_view EmptyPuzzleId = "Empty";
inline constexpr engine::DateTime Epoch = engine::DateTime::UnixEpoch();

/// Engine tags of collider groups; landings and shots compare a collider's tag with these.
namespace Tags {
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view TownColliders = "TownColliders";
inline constexpr std::string_view MapBorder = "MapBorder";
inline constexpr std::string_view Zombie = "Zombie";
}  // namespace Tags

/// Milliseconds since Epoch, truncated; the form every save file stores a time in.
[[nodiscard]] std::int64_t ToUnixTimeMs(engine::DateTime time) noexcept;
[[nodiscard]] engine::DateTime FromUnixTimeMs(std::int64_t milliseconds) noexcept;

/// "HH:MM:SS" with the days folded into the hours (26:05:03, 100:00:00); a span that is already
/// over (negative) shows 00:00:00.
[[nodiscard]] std::string TimeSpanToHHMMSS(engine::TimeSpan span);

/// The value whose name or number `value` holds, or `defaultType` when it holds none.
template <engine::NamedEnum T>
[[nodiscard]] T ParseEnum(std::string_view value, T defaultType, bool ignoreCase) {
    return engine::ParseEnumName<T>(value, ignoreCase).value_or(defaultType);
}

/// What SerializeList takes as an item, seen as the savable object it is.
namespace detail {

inline const shared::ISavableObject& AsSavable(const shared::ISavableObject& item) noexcept {
    return item;
}

template <typename T>
const shared::ISavableObject& AsSavable(const std::reference_wrapper<T>& item) noexcept {
    return item.get();
}

template <typename Pointer>
requires(!std::derived_from<Pointer, shared::ISavableObject>) && requires(const Pointer& pointer) {
    { *pointer } -> std::convertible_to<const shared::ISavableObject&>;
}
const shared::ISavableObject& AsSavable(const Pointer& item) noexcept {
    assert(item != nullptr && "a saved list holds an empty pointer");
    return *item;
}

}  // namespace detail

/// A JSON array of the items' Serialize() results, in order. Items may be savable objects,
/// references to them, or (smart) pointers to them.
template <std::ranges::input_range Items>
[[nodiscard]] nlohmann::json SerializeList(const Items& items) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items) {
        list.push_back(detail::AsSavable(item).Serialize());
    }
    return list;
}

/// The saves folder under the persistent folder, created when missing each time it is asked for.
/// Throws std::filesystem::filesystem_error when it cannot be created.
[[nodiscard]] std::filesystem::path SavesDirectoryPath(const engine::PersistentStorage& storage);
[[nodiscard]] std::filesystem::path GetSaveFilePath(const engine::PersistentStorage& storage,
                                                    std::string_view fileName);

/// Screen width / height to the spawn layout: true for 9:16 screens and taller ones, false for
/// 3:4 and the shapes in between.
[[nodiscard]] bool CalculateFactor(float factor) noexcept;
/// Mixer volume for a linear level; silence (-80 dB) for levels not above 0.
[[nodiscard]] float ConvertLinearToDecibels(float value) noexcept;
/// Percent-escapes every byte of UTF-8 text but the unreserved A-Z a-z 0-9 - _ . ~ (a space
/// becomes %20, a plus %2B), so that it can stand in a mailto: link.
[[nodiscard]] std::string GetEscapeURL(std::string_view text);

}  // namespace gravetap::shared::Helper
