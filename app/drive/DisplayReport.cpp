/*
 * Turns the display settings into one JSON object for the driver: the enum settings go out as
 * their names, the scale as a number and the flashing switch as a bool.
 */
#include "app/drive/DisplayReport.h"

#include <nlohmann/json.hpp>

#include "game/save/DisplaySettings.h"

namespace gravetap::app {

nlohmann::ordered_json DescribeDisplay(const save::DisplaySettings& display) {
    return nlohmann::ordered_json{{"notation", engine::EnumName(display.GetNotation())},
                                  {"textSize", engine::EnumName(display.GetTextSize())},
                                  {"textScale", display.TextScale()},
                                  {"palette", engine::EnumName(display.GetPalette())},
                                  {"reduceFlashing", display.IsFlashingReduced()}};
}

}  // namespace gravetap::app
