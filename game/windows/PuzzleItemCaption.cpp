/*
 * Builds an item's caption by joining two localised terms with a dot, checking first whether the
 * name has a term; the grade is looked up without such a check.
 */
#include "game/windows/PuzzleItemCaption.h"

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "game/progression/PuzzleItem.h"

namespace gravetap::windows {

std::string PuzzleItemCaption(const progression::PuzzleItem& item, const engine::Localisation& localisation) {
    const std::string name = "Items/" + item.Id();
    return (localisation.HasTerm(name) ? localisation.GetTerm(name) : item.Id()) + " · " +
           localisation.GetTerm("Grades/" + engine::EnumName(item.Level()));
}

}  // namespace gravetap::windows
