// A box whose draw finds nothing in the collection is still used up, as in the game; its reply has
// no item then.
#include "app/drive/CollectionOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "app/drive/CollectionReport.h"
#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "engine/enums/EnumNames.h"
#include "game/progression/PuzzleManager.h"

namespace gravetap::app {

namespace {

using json = nlohmann::ordered_json;

// Nothing means that the game chooses the box. A type that is present but unknown throws, so a
// misspelt name never falls back to the game's choice.
std::optional<shared::UpgradeType> KindField(const json& command) {
    if (!command.contains("type")) {
        return std::nullopt;
    }
    const std::string name = StringField(command, "type");
    for (const shared::UpgradeType kind : BoxKinds) {
        if (engine::EnumName(kind) == name) {
            return kind;
        }
    }
    throw CommandError(fmt::format(
        "unknown box type \"{}\": give \"Giftbox\", \"GiftboxSuper\", \"GiftboxWeapon\" or \"GiftboxEquip\"", name));
}

}  // namespace

json CollectionOrders::Open(const json& command) {
    const std::optional<shared::UpgradeType> kind = KindField(command);
    // A named kind is checked against its own count, so asking for an empty kind is refused even
    // while boxes of other kinds remain.
    if (kind && _puzzles.GetBoxCount(*kind) == 0) {
        throw CommandError(fmt::format("there is no {} box to open", engine::EnumName(*kind)));
    }
    if (!kind && _puzzles.GetBoxCount() == 0) {
        throw CommandError("there is no gift box to open");
    }
    // This uses up a box, so the count checks have to come before it.
    const std::optional<progression::OpenedBox> opened = kind ? _puzzles.OpenBox(*kind) : _puzzles.OpenBox();
    if (!opened) {
        throw CommandError("the box could not be opened");
    }
    // Looked up after the opening, so the grade and parts below already include the part just
    // drawn. The pointer stays null when nothing was drawn.
    const progression::PuzzleItem* item = opened->part ? _puzzles.GetPuzzle(opened->part->id) : nullptr;
    // The fallback carries the same three keys with null values because `after` is const, and
    // reading a missing key of a const JSON object is undefined. An empty draw thus replies null
    // for item, part, grade, opened and parts, but still gives the kind and the boxes left.
    const json after = item != nullptr ? DescribeItem(*item) : json{{"grade", nullptr}, {"opened", nullptr}, {"parts", nullptr}};
    return json{
        {"kind", engine::EnumName(opened->kind)},
        {"item", opened->part ? json(opened->part->id) : json(nullptr)},
        {"part", opened->part ? json(opened->part->part) : json(nullptr)},
        {"duplicate", opened->isDuplicate},
        {"gasoline", opened->gasoline},
        {"grade", after["grade"]},
        {"opened", after["opened"]},
        {"parts", after["parts"]},
        {"boxes", DescribeBoxes(_puzzles)},
    };
}

}  // namespace gravetap::app
