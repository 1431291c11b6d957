// Opening a link outside the game (the mail program for a problem report). The program running the
// game supplies it; without one the link is only logged.
#pragma once

#include <string_view>

namespace gravetap::windows {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(std::string_view url) = 0;
};

}  // namespace gravetap::windows
