// An entry is a fixed set of members, so refilling one assigns its values where they are: strings
// keep their room, numbers and flags are overwritten. A new entry is built member by member into room
// made for it, as an initializer list would first build every member as a two-element array.
#include "app/drive/SceneObjectsReport.h"

#include <array>
#include <cstddef>
#include <glm/vec3.hpp>
#include <utility>

#include "app/drive/ReportNumbers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;

// Member positions of an entry.
enum Member : std::size_t { Name, Path, Tag, Layer, Active, Position, MemberCount };
constexpr std::array<const char*, MemberCount> MemberNames{"name",  "path",   "tag",
                                                           "layer", "active", "position"};
constexpr double PositionUnitsPerMetre = 1000.0;  // millimetres

/// The member's value, by place: the ordered map's own [] looks members up by name.
json& At(json::object_t& members, Member member) {
    return (members.begin() + static_cast<std::ptrdiff_t>(member))->second;
}

json NewEntry() {
    json entry(json::value_t::object);
    auto& members = entry.get_ref<json::object_t&>();
    members.reserve(MemberCount);
    for (const char* name : MemberNames) {
        members.emplace_back(name, nullptr);
    }
    At(members, Name) = std::string();
    At(members, Path) = std::string();
    At(members, Tag) = std::string();
    json position(json::value_t::array);
    position.get_ref<json::array_t&>().resize(3);
    At(members, Position) = std::move(position);
    return entry;
}

}  // namespace

json SceneObjectsReport::Describe(const engine::Scene& scene) {
    _filled = 0;
    _path.clear();
    if (_entries.capacity() < scene.ObjectCount()) {
        _entries.reserve(scene.ObjectCount());
    }
    for (const engine::SceneObject* root : scene.Roots()) {
        Describe(*root);
    }
    _entries.resize(_filled);
    return json(std::move(_entries));
}

void SceneObjectsReport::Recycle(json& reply) noexcept {
    const auto found = reply.find("objects");
    if (found != reply.end() && found->is_array()) {
        _entries = std::move(found->get_ref<json::array_t&>());
    }
}

void SceneObjectsReport::Describe(const engine::SceneObject& object) {
    if (object.GetComponent<engine::Canvas>() != nullptr) {
        return;  // the interface is described as widgets
    }
    const std::size_t parentLength = _path.size();
    if (parentLength > 0) {
        _path += '/';
    }
    _path += object.Name();
    if (_filled == _entries.size()) {
        _entries.push_back(NewEntry());
    }
    auto& members = _entries[_filled++].get_ref<json::object_t&>();
    At(members, Name).get_ref<std::string&>() = object.Name();
    At(members, Path).get_ref<std::string&>() = _path;
    At(members, Tag).get_ref<std::string&>() = object.Tag();
    At(members, Layer) = object.Layer();
    At(members, Active) = object.ActiveInHierarchy();
    const glm::vec3 position = object.GetTransform().Position();
    auto& coordinates = At(members, Position).get_ref<json::array_t&>();
    coordinates[0] = Rounded(position.x, PositionUnitsPerMetre);
    coordinates[1] = Rounded(position.y, PositionUnitsPerMetre);
    coordinates[2] = Rounded(position.z, PositionUnitsPerMetre);
    for (const engine::Transform* child : object.GetTransform().Children()) {
        Describe(child->Owner());
    }
    _path.resize(parentLength);
}

}  // namespace gravetap::app
