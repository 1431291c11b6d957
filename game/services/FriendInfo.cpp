// The picture is optional and any part of it may be missing; the id and name are not.
#include "game/services/FriendInfo.h"

#include <nlohmann/json.hpp>

namespace gravetap::services {

bool FriendInfo::Init(const nlohmann::json& user) {
    if (!user.is_object()) {
        return false;
    }
    const auto id = user.find("id");
    const auto name = user.find("name");
    if (id == user.end() || !id->is_string() || name == user.end() || !name->is_string()) {
        return false;
    }
    Id = id->get<std::string>();
    Name = name->get<std::string>();
    Icon.clear();
    const nlohmann::json* url = &user;
    for (const char* key : {"picture", "data", "url"}) {
        if (!url->is_object() || !url->contains(key)) {
            return true;
        }
        url = &(*url)[key];
    }
    if (url->is_string()) {
        Icon = url->get<std::string>();
    }
    return true;
}

}  // namespace gravetap::services
