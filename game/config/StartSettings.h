// The values a new profile starts with: currencies, the medals' damage share and the first boxes.
// Big amounts are authored as decimal text so that they can exceed any machine integer.
#pragma once

#include <string>

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct StartSettings {
    std::string gold = "0";    ///< starting gold, whole decimal text
    std::string medals = "0";  ///< starting medals, whole decimal text
    int gasoline = 0;          ///< starting gasoline
    int medalsProfit = 0;      ///< percent of a defender's damage that each medal adds
    int boxesSuper = 0;        ///< super gift boxes of a new collection

    [[nodiscard]] static StartSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
