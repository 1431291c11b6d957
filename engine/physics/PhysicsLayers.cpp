// The table of named layers.
#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <utility>

namespace gravetap::engine {

namespace {

// One small table serves both lookups, which scan it from the start by name or by number. A layer
// missing here, such as 3, still works as a number.
constexpr std::array<std::pair<int, std::string_view>, 7> NamedLayers{{
    {DefaultLayer, "Default"},
    {1, "TransparentFX"},
    {IgnoreRaycastLayer, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {GroundLayer, "Ground"},
    {ZombieLayer, "Zombie"},
}};

}  // namespace

int NameToLayer(std::string_view name) noexcept {
    for (const auto& [layer, layerName] : NamedLayers) {
        if (layerName == name) {
            return layer;
        }
    }
    // LayerBit turns -1 into 0, so an unknown name gives an empty mask.
    return -1;
}

std::string_view LayerToName(int layer) noexcept {
    for (const auto& [namedLayer, layerName] : NamedLayers) {
        if (namedLayer == layer) {
            return layerName;
        }
    }
    return {};
}

}  // namespace gravetap::engine
