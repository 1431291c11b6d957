// The cheat that opens every collection item of a new game at Simple; the cheat settings implement
// it. Without one, nothing is unlocked.
#pragma once

namespace gravetap::progression {

class IContentUnlockCheat {
public:
    virtual ~IContentUnlockCheat() = default;
    [[nodiscard]] virtual bool AllContentUnlocked() const = 0;
};

}  // namespace gravetap::progression
