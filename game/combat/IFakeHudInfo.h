// The currency texts the HUD shows right now, for windows that draw a copy of the HUD's currency row
// above their backdrop. The main HUD implements it; windows take it as a pointer that may be null.
#pragma once

#include <string>

namespace gravetap::combat {

struct FakeHudInfo {
    std::string gold;
    std::string medals;
    std::string gasoline;
};

class IFakeHudInfo {
public:
    virtual ~IFakeHudInfo() = default;
    [[nodiscard]] virtual FakeHudInfo GetFakeHudInfo() const = 0;
};

}  // namespace gravetap::combat
