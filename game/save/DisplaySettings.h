// How the game is shown to this player: the notation of big numbers, the size of texts, the palette
// of the kinds and whether flashes and shaking are reduced. One small save file, read at the start;
// a change is written at once and announced, so that what shows it can follow.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/files/PersistentStorage.h"
#include "game/save/DisplayOptions.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IInitializable.h"
#include "game/shared/Signals.h"

namespace gravetap::save {

class DisplaySettings final : public SavableCollection, public shared::IInitializable {
public:
    static constexpr std::string_view FileName = "display.json";

    /// Both must outlive the settings.
    DisplaySettings(const engine::PersistentStorage& storage, shared::Signals& signals);
    DisplaySettings(const DisplaySettings&) = delete;
    DisplaySettings& operator=(const DisplaySettings&) = delete;
    /// Puts the big numbers' notation back to the short form: the next game starts from its own file.
    ~DisplaySettings() override;

    /// Loads the file; a missing or damaged one leaves every setting at its default.
    void Initialize() override;

    [[nodiscard]] bignum::Notation GetNotation() const noexcept { return _notation; }
    [[nodiscard]] TextSize GetTextSize() const noexcept { return _textSize; }
    [[nodiscard]] Palette GetPalette() const noexcept { return _palette; }
    [[nodiscard]] bool IsFlashingReduced() const noexcept { return _reduceFlashing; }
    /// What every text label's size is multiplied by.
    [[nodiscard]] float TextScale() const noexcept;

    void SetNotation(bignum::Notation notation);
    void SetTextSize(TextSize size);
    void SetPalette(Palette palette);
    void SetFlashingReduced(bool reduced);

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    /// Every member is read before any is applied, so a damaged file changes nothing.
    void OnDeserialize(const nlohmann::json& saved) override;

private:
    /// Puts the notation in force and raises DisplayChangedSignal.
    void Apply();
    /// Writes the file now, then Apply.
    void Save();
    /// Sets and saves a setting that differs from `value`.
    template <typename T>
    void Change(T& setting, T value);

    shared::Signals& _signals;
    bignum::Notation _notation = bignum::Notation::Short;
    TextSize _textSize = TextSize::Normal;
    Palette _palette = Palette::Standard;
    bool _reduceFlashing = false;
};

}  // namespace gravetap::save
