// A part of a larger save (an item of a saved list) that writes and reads its own JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::shared {

class ISavableObject {
public:
    virtual ~ISavableObject() = default;
    [[nodiscard]] virtual nlohmann::json Serialize() const = 0;
    virtual void Deserialize(const nlohmann::json& saved) = 0;
};

}  // namespace gravetap::shared
