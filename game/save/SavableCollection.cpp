// Services know their file from the start: the path is fixed, and the saves folder made, when the
// service is constructed.
#include "game/save/SavableCollection.h"

#include "game/shared/Helper.h"

namespace gravetap::save {

SavableCollection::SavableCollection(const engine::PersistentStorage& storage, std::string_view fileName) {
    SetSaveFilePath(shared::Helper::GetSaveFilePath(storage, fileName));
}

}  // namespace gravetap::save
