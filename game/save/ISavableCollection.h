// Anything the save manager can ask to write itself when it has changed.
#pragma once

namespace gravetap::save {

class ISavableCollection {
public:
    virtual ~ISavableCollection() = default;
    /// Writes the owner's file if its state changed since the last write; never throws.
    virtual void TryDump() = 0;
};

}  // namespace gravetap::save
