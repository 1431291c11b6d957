// The window a returning player sees: how long they were away (or how far they travelled) and
// what that brought, the gold, the waves passed and the boosts that ran out, as the calculation
// that paid them reports it. An ordinary window: it opens over the field and closes by its buttons.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/signals/Connection.h"
#include "game/boosts/AwaySummary.h"
#include "game/ui/UpdatableWindowBase.h"

namespace gravetap::engine {
class Button;
class Localisation;
class Scene;
class TextLabel;
class Transform;
}  // namespace gravetap::engine

namespace gravetap::windows {

struct WindowFrame;

class AwayWindow final : public ui::UpdatableWindowBase<boosts::AwaySummary> {
public:
    /// "Timers/Tank": a boost's name in the list of those that ended.
    static constexpr std::string_view BoostNameFormat = "Timers/{0}";

    static AwayWindow& Build(engine::Scene& scene, engine::Transform& windowsParent,
                             const engine::Localisation& localisation);

    AwayWindow(const WindowFrame& frame, engine::Scene& scene, const engine::Localisation& localisation);

    /// The figures shown, those of the last summary handed over.
    [[nodiscard]] const boosts::AwaySummary& Summary() const noexcept { return _summary; }

protected:
    /// Writes the texts at once: a summary handed to the open window replaces the one it shows.
    void OnUpdateInfo(const boosts::AwaySummary& summary) override;

private:
    /// The span, the cap, the gold, the waves, the boosts.
    static constexpr std::size_t LineCount = 5;

    void OnCloseButton(engine::Button& button);
    void WriteTexts();
    /// Each line's text for the summary; empty for a line with nothing to say.
    [[nodiscard]] std::array<std::string, LineCount> LineTexts() const;
    [[nodiscard]] std::string BoostNames() const;

    const engine::Localisation& _localisation;
    engine::TextLabel& _title;
    /// Shown lines stack from the top, so a line left out leaves no gap.
    std::array<engine::TextLabel*, LineCount> _lines{};
    boosts::AwaySummary _summary;
    engine::Connection _closeClicked;
    engine::Connection _okClicked;
};

}  // namespace gravetap::windows
