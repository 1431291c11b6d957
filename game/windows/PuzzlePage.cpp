/*
 * Shows one character's name and portrait above a column of item views. The constructor builds a
 * transparent page object with ItemCount views in it, and UpdateInfo refills the same views on
 * each call, so a page can change its character or its set of items without creating anything.
 */
#include "game/windows/PuzzlePage.h"

#include <string>

#include "engine/enums/EnumNames.h"
#include "engine/localisation/Localisation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/windows/WindowSprites.h"
#include "game/windows/WindowWidgets.h"

namespace gravetap::windows {

using WindowWidgets::Span;

// The page object is created inside the name's initialiser and kept in no member. The portrait and
// the item views reach it as the name's parent, so the name has to be initialised before the
// portrait.
PuzzlePage::PuzzlePage(engine::Scene& scene, engine::Transform& parent, const char* name,
                       const engine::RectPlacement& placement, const engine::Localisation& localisation)
    : _localisation(localisation),
      _charName(WindowWidgets::AddText(
          scene, "CharName",
          WindowWidgets::AddImage(scene, name, parent, placement, glm::vec4{0.0F}).Owner().GetTransform(),
          Span({0.12F, 0.82F}, {1.0F, 1.0F}), 30.0F)),
      _charAvatar(WindowWidgets::AddImage(scene, "CharAvatar", *_charName.Owner().GetTransform().Parent(),
                                          Span({0.0F, 0.82F}, {0.1F, 1.0F}), glm::vec4{1.0F})) {
    engine::Transform& page = *_charName.Owner().GetTransform().Parent();
    for (int index = 0; index < ItemCount; ++index) {
        _puzzleItems.push_back(
            std::make_unique<PuzzleItemView>(scene, page, ("Item" + std::to_string(index)).c_str(),
                                             WindowWidgets::Row(index, ItemCount, 0.0F, 0.8F), localisation));
    }
}

// Items past the last view are not shown. The pointers are used without a check, so the list must
// hold no nulls.
void PuzzlePage::UpdateInfo(shared::Character character, const std::vector<progression::PuzzleItem*>& items,
                            const ui::SpriteConfigAsset& sprites) {
    _charName.SetText(_localisation.GetTerm("Characters/" + engine::EnumName(character)));
    WindowSprites::Show(_charAvatar, sprites.GetCharacterPortrait(character));
    for (std::size_t index = 0; index < _puzzleItems.size(); ++index) {
        const bool filled = index < items.size();
        _puzzleItems[index]->SetActive(filled);
        if (filled) {
            _puzzleItems[index]->UpdateInfo(*items[index], sprites);
        }
    }
}

}  // namespace gravetap::windows
