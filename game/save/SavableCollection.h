// Base of the savable services: one save file, named by the service, read once when the service
// starts and written by the save manager whenever the service has marked itself dirty.
#pragma once

#include <string_view>

#include "engine/files/PersistentStorage.h"
#include "game/save/Savable.h"

namespace gravetap::save {

class SavableCollection : public Savable {
protected:
    /// Fixes the file's full path in the saves folder, creating the folder; not dirty.
    SavableCollection(const engine::PersistentStorage& storage, std::string_view fileName);
};

}  // namespace gravetap::save
