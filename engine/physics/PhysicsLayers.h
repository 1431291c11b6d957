// The physics layers and tags the engine and the game agree on, and masks built from layers. A scene
// object's layer (0..31) decides what it collides with and which queries see it.
#pragma once

#include <cstdint>
#include <string_view>

namespace gravetap::engine {

inline constexpr int LayerCount = 32;
inline constexpr int DefaultLayer = 0;
/// Left out of the usual ray masks, so that an object can be seen through.
inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr int GroundLayer = 8;
inline constexpr int ZombieLayer = 9;

inline constexpr std::string_view GroundTag = "Ground";
inline constexpr std::string_view ZombieTag = "Zombie";

inline constexpr std::uint32_t AllLayers = 0xFFFFFFFFU;

/// The mask bit of a layer; 0 for a number outside 0..31.
[[nodiscard]] constexpr std::uint32_t LayerBit(int layer) noexcept {
    return layer >= 0 && layer < LayerCount ? 1U << static_cast<unsigned>(layer) : 0U;
}

/// Every layer but "Ignore Raycast".
inline constexpr std::uint32_t DefaultRaycastLayers = AllLayers & ~LayerBit(IgnoreRaycastLayer);

/// The layer of a name ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI", "Ground",
/// "Zombie"), or -1 for a name no layer has.
[[nodiscard]] int NameToLayer(std::string_view name) noexcept;
/// The name of a layer, or an empty text for a layer without one.
[[nodiscard]] std::string_view LayerToName(int layer) noexcept;

}  // namespace gravetap::engine
