// The wipe behind the cheats' progress reset: every save file goes but the cheat settings.
#pragma once

#include <filesystem>

namespace gravetap::windows::CheatsSaveWipe {

/// Deletes the regular files directly inside `savesFolder` whose names do not contain
/// "cheatSettings". A symbolic link, a folder or anything else is left alone, so nothing outside the
/// folder is ever touched; a folder that is itself a link is refused. Failures are logged. Returns
/// how many files went.
int DeleteSaves(const std::filesystem::path& savesFolder);

}  // namespace gravetap::windows::CheatsSaveWipe
