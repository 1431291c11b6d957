// One defender's page of the arsenal: its name, its portrait and one view per item it can have.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/RectLayout.h"
#include "game/shared/Character.h"
#include "game/windows/PuzzleItemView.h"

namespace gravetap::windows {

class PuzzlePage {
public:
    static constexpr int ItemCount = 4;

    PuzzlePage(engine::Scene& scene, engine::Transform& parent, const char* name,
               const engine::RectPlacement& placement, const engine::Localisation& localisation);

    /// Views beyond the items are hidden.
    void UpdateInfo(shared::Character character, const std::vector<progression::PuzzleItem*>& items,
                    const ui::SpriteConfigAsset& sprites);
    [[nodiscard]] const PuzzleItemView& Item(int index) const noexcept {
        return *_puzzleItems[static_cast<std::size_t>(index)];
    }

private:
    const engine::Localisation& _localisation;
    engine::TextLabel& _charName;
    engine::Image& _charAvatar;
    std::vector<std::unique_ptr<PuzzleItemView>> _puzzleItems;
};

}  // namespace gravetap::windows
