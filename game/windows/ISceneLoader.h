// How the loading scene asks for the game scene: by name, in the background, with a handle whose
// progress it shows. Whoever runs the game decides how scenes load (threads stay out of the game).
#pragma once

#include <string_view>

#include "engine/scene/SceneLoadOperation.h"

namespace gravetap::windows {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    /// Starts loading the scene; the operation lives as long as the loader.
    virtual engine::SceneLoadOperation& LoadSceneAsync(std::string_view sceneName) = 0;

protected:
    ISceneLoader() = default;
    ISceneLoader(const ISceneLoader&) = default;
    ISceneLoader& operator=(const ISceneLoader&) = default;
};

}  // namespace gravetap::windows
