// Opening gift boxes from automation, as the arsenal window opens them: every check comes first, so
// a refused order throws a CommandError and changes nothing.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace gravetap::progression {
class PuzzleManager;
}  // namespace gravetap::progression

namespace gravetap::app {

class CollectionOrders {
public:
    /// The collection must outlive this.
    explicit CollectionOrders(progression::PuzzleManager& puzzles) noexcept : _puzzles(puzzles) {}

    /// {"type":"Giftbox"} or {}: one box of that kind, or the game's own choice (super boxes first).
    /// Replies the kind, the part drawn, whether it was a duplicate and the gasoline it paid, the
    /// item's grade and parts now and the boxes left.
    [[nodiscard]] nlohmann::ordered_json Open(const nlohmann::ordered_json& command);

private:
    progression::PuzzleManager& _puzzles;
};

}  // namespace gravetap::app
