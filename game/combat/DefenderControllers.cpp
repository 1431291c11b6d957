/*
 * Turns a character known only at run time into a controller class fixed at compile time. Add
 * hands the row numbers of AnimalTable to AddAnimal, which instantiates an AnimalController for
 * each row but adds only the one whose animal matches. A character without a row comes back as
 * null, which Add turns into an exception.
 */
#include "game/combat/DefenderControllers.h"

#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/enums/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/combat/AnimalController.h"
#include "game/combat/AnimalStates.h"

namespace gravetap::combat::DefenderControllers {

namespace {

/// The controller of the table's row that holds `character`; null when no row does.
template <std::size_t... Rows>
CharController* AddAnimal(engine::SceneObject& root, shared::Character character,
                          const CharController::Services& services, const CharController::Parts& parts,
                          std::index_sequence<Rows...> /*rows*/) {
    // The && keeps AddComponent from running for a row that does not match, and the || stops at
    // the first that does, so `root` gets at most one controller.
    CharController* added = nullptr;
    // The rows in order, up to the first that matches.
    static_cast<void>(((character == AnimalTable[Rows].animal &&
                        (added = &root.AddComponent<AnimalController<AnimalTable[Rows].animal>>(
                             services, parts)) != nullptr) ||
                       ...));
    return added;
}

}  // namespace

CharController& Add(engine::SceneObject& root, shared::Character character,
                    const CharController::Services& services, const CharController::Parts& parts) {
    // The sequence takes its length from the table, so a new row is picked up without a change
    // here.
    CharController* added =
        AddAnimal(root, character, services, parts, std::make_index_sequence<AnimalTable.size()>{});
    // Nothing has been added to `root` when this throws.
    if (added == nullptr) {
        throw std::invalid_argument(
            fmt::format("defender {}: not one of the eight animals", engine::EnumName(character)));
    }
    return *added;
}

}  // namespace gravetap::combat::DefenderControllers
