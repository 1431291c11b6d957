// What a load asks the ad network for. The game builds the default request: any ad will do.
#pragma once

namespace gravetap::engine {

struct AdRequest {};

}  // namespace gravetap::engine
