// The state's `objects`: every scene object outside the interface, depth first. By far the largest
// part of a state, so its entries are kept from one read to the next and refilled in place: a read
// of a scene whose objects keep their names allocates next to nothing.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace gravetap::engine {
class Scene;
class SceneObject;
}  // namespace gravetap::engine

namespace gravetap::app {

class SceneObjectsReport {
public:
    /// The objects as they are now. The entries move into the result; Recycle gives them back.
    [[nodiscard]] nlohmann::ordered_json Describe(const engine::Scene& scene);
    /// Takes back the entries of a reply that has been written out; a reply without `objects`
    /// changes nothing.
    void Recycle(nlohmann::ordered_json& reply) noexcept;

private:
    void Describe(const engine::SceneObject& object);

    nlohmann::ordered_json::array_t _entries;
    /// Entries filled so far in this read.
    std::size_t _filled = 0;
    /// The path of the object being described, grown and shrunk with the walk.
    std::string _path;
};

}  // namespace gravetap::app
