// Reading the `widgets` part of a drive state: the node of a widget path, searched depth first.
#pragma once

#include <string>

namespace gravetap::tests {

/// The node whose `path` is `path` among `nodes` and their children, or null.
template <typename Json>
const Json* FindWidget(const Json& nodes, const std::string& path) {
    for (const Json& node : nodes) {
        if (node["path"] == path) {
            return &node;
        }
        if (const Json* found = FindWidget(node["children"], path)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace gravetap::tests
