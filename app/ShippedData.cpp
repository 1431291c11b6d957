// The only file that knows the build's path, so that every other object file is the same in any checkout.
#include "app/ShippedData.h"

namespace gravetap::app {

std::filesystem::path ShippedDataDir() { return std::filesystem::path(GRAVETAP_DATA_DIR); }

}  // namespace gravetap::app
