// Items are listed in the collection's own order, so that reports of the same game compare equal.
#include "app/drive/CollectionReport.h"

#include <nlohmann/json.hpp>

#include "engine/enums/EnumNames.h"
#include "game/progression/PuzzleItem.h"
#include "game/progression/PuzzleManager.h"

namespace gravetap::app {

using json = nlohmann::ordered_json;

json DescribeBoxes(const progression::PuzzleManager& puzzles) {
    // An ordered JSON object keeps insertion order, so the keys come out in the order of BoxKinds.
    // A kind with no boxes is still listed, with 0.
    json boxes = json::object();
    for (const shared::UpgradeType kind : BoxKinds) {
        boxes[engine::EnumName(kind)] = puzzles.GetBoxCount(kind);
    }
    return boxes;
}

json DescribeItem(const progression::PuzzleItem& item) {
    // Empty when there is no further grade, and `parts` then reports 0. Otherwise `opened` and
    // `parts` read together as progress: 3 and 10 mean 3 of 10 parts.
    const auto& next = item.NextLevelData();
    return json{
        {"id", item.Id()},
        {"type", engine::EnumName(item.Type())},
        {"grade", engine::EnumName(item.Level())},
        {"opened", item.OpenedParts().size()},
        {"parts", next ? next->partsCountToOpen : 0},
    };
}

json DescribeCollection(const progression::PuzzleManager& puzzles) {
    // Made an array at once, so an empty collection reports [] and not null.
    json items = json::array();
    for (const progression::PuzzleItem* item : puzzles.GetAllPuzzles()) {
        items.push_back(DescribeItem(*item));
    }
    return json{{"boxes", DescribeBoxes(puzzles)}, {"items", std::move(items)}};
}

}  // namespace gravetap::app
