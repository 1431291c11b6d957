// Starting the game afresh from its loading scene, as the progress reset needs once the saves are
// gone. The program running the game supplies it.
#pragma once

#include <string_view>

namespace gravetap::windows {

class ISceneReloader {
public:
    virtual ~ISceneReloader() = default;
    virtual void ReloadScene(std::string_view sceneName) = 0;
};

}  // namespace gravetap::windows
