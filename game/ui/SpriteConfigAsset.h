// The pictures and colours the interface picks by game value: currency icons, damage-kind and wave
// icons, portraits, collection and hand-weapon pictures, upgrade icons, zombie looks, the buy-button
// backs and the preference toggles. Sprites are names the renderer's atlas draws (data/config/README.md
// lists the scheme); the asset only maps game values to them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/Character.h"
#include "game/shared/DamageType.h"
#include "game/shared/PuzzleLevel.h"
#include "game/shared/ResourceType.h"
#include "game/shared/ZombieType.h"

namespace gravetap::engine {
class ConfigReader;
}
namespace gravetap::config {
class CharacterConfigAsset;
}

namespace gravetap::ui {

struct PriceIcon {
    shared::ResourceType priceType = shared::ResourceType::Unknown;
    std::string coloredIcon;
    std::string grayscaledIcon;  ///< shown while the price cannot be paid
};

struct DamageTypeIcon {
    shared::DamageType damageType = shared::DamageType::None;
    std::string puzzleIcon;
    std::string puzzleIconOutline;
    std::string charBuyButtonIcon;
    std::string charInfoDamageIcon;
};

struct ZombieWaveIcon {
    shared::ZombieType zombieType = shared::ZombieType::Unknown;
    std::string icon;
};

/// The colour of each collection grade.
struct PuzzleItemColors {
    glm::vec3 simpleColor{1.0F};
    glm::vec3 bronzeColor{1.0F};
    glm::vec3 silverColor{1.0F};
    glm::vec3 goldColor{1.0F};
    glm::vec3 diamondColor{1.0F};
};

struct CharBuyButtonBacks {
    std::string handBack;
    std::string charBack;
    std::string disableBack;
};

struct CharacterPortrait {
    shared::Character character = shared::Character::Hand;
    std::string portrait;
};

/// The HUD's own pieces.
struct HudSprites {
    std::string button;
    std::string badge;
    std::string panel;
    std::string barBack;
    std::string barFill;
};

struct UpgradeItemUiBuyButtonSprite {
    std::string colored;
    std::string grayscaled;
};

/// Body colours of a zombie kind, alive and dead.
struct ZombieMaterial {
    shared::ZombieType zombieType = shared::ZombieType::Unknown;
    bool isBoss = false;
    glm::vec3 alive{1.0F};
    glm::vec3 dead{1.0F};
};

/// A collection item's (or hand weapon's) picture, and the picture its parts are cut from.
struct PuzzleIcon {
    std::string id;
    std::string sprite;
    std::string texture;
};

struct PreferencesWindowButtons {
    std::string musicOn;
    std::string musicOff;
    std::string soundOn;
    std::string soundOff;
};

struct LanguageFlag {
    std::string language;  ///< as the localisation names it ("English")
    std::string sprite;
};

class SpriteConfigAsset {
public:
    static constexpr const char* FileName = "sprites.json";
    /// Upgrade icons the shop indexes; more may follow.
    static constexpr std::size_t MinUpgradeIcons = 11;

    // The fixed texts of a failed lookup (a configuration error).
    static constexpr const char* PriceIconError = "SpriteConfigAsset GetPriceIcon return null";
    static constexpr const char* PuzzleDamageIconError = "SpriteConfigAsset GetPuzzleDamageIcon return null";
    static constexpr const char* CharBuyButtonDamageTypeIconError =
        "SpriteConfigAsset GetCharBuyButtonDamageTypeIcon return null";
    static constexpr const char* CharInfoDamageIconError = "SpriteConfigAsset GetCharInfoDamageIcon return null";
    static constexpr const char* WaveSpriteError = "SpriteConfigAsset GetWaveSprite return null";
    static constexpr const char* CharacterPortraitError = "SpriteConfigAsset GetCharacterPortrait return null";
    static constexpr const char* ZombieMaterialError = "SpriteConfigAsset GetZombieMaterial return null";
    static constexpr const char* UpgradeIconError = "SpriteConfigAsset GetUpgradeIcon return null";

    std::vector<std::string> upgrades;  ///< upgrade-kind icons by the shop's index
    PuzzleItemColors puzzleColors;
    CharBuyButtonBacks charBuyButtonBacks;
    HudSprites hud;
    UpgradeItemUiBuyButtonSprite upgradeItemUI;
    PreferencesWindowButtons preferencesButtons;
    std::vector<LanguageFlag> laguages;

    SpriteConfigAsset() = default;

    /// Reads configFolder/sprites.json. Every currency, damage kind, wave kind, defender, hand
    /// weapon and collection item of `characters` must have its picture; throws engine::ConfigError
    /// naming the file and the field.
    [[nodiscard]] static SpriteConfigAsset Load(const std::filesystem::path& configFolder,
                                                const config::CharacterConfigAsset& characters);
    [[nodiscard]] static SpriteConfigAsset Read(const engine::ConfigReader& reader,
                                                const config::CharacterConfigAsset& characters);

    // Lookups take the first matching record; the throwing ones raise std::invalid_argument with
    // their fixed text.
    [[nodiscard]] const PriceIcon& GetPriceIcon(shared::ResourceType type) const;
    [[nodiscard]] const std::string& GetPuzzleDamageIcon(shared::DamageType type, bool withOutline) const;
    [[nodiscard]] const std::string& GetCharBuyButtonDamageTypeIcon(shared::DamageType type) const;
    [[nodiscard]] const std::string& GetCharInfoDamageIcon(shared::DamageType type) const;
    [[nodiscard]] const std::string& GetWaveSprite(shared::ZombieType type) const;
    [[nodiscard]] const std::string& GetCharacterPortrait(shared::Character character) const;
    /// Acid and fire bosses look like their ordinary kin.
    [[nodiscard]] const glm::vec3& GetZombieMaterial(shared::ZombieType type, bool isBoss, bool alive) const;
    [[nodiscard]] const std::string& GetUpgradeIcon(std::size_t index) const;
    /// The icon whose id equals `id`; null when none does.
    [[nodiscard]] const std::string* GetHandWeaponIcon(std::string_view id) const noexcept;
    /// The first collection picture whose id contains `id` (so "PandaVest" finds "PandaVestGold");
    /// null when none does.
    [[nodiscard]] const std::string* GetPuzzleIconSprite(std::string_view id) const noexcept;
    [[nodiscard]] const std::string* GetPuzzleIconTexture(std::string_view id) const noexcept;
    [[nodiscard]] const glm::vec3& GetPuzzleLevelColor(shared::PuzzleLevel grade) const noexcept;

    /// Every sprite name the asset holds, each once, for the atlas to draw at start.
    [[nodiscard]] std::vector<std::string> AllSpriteNames() const;

    // Editing helpers for tests and tools.
    void ClearPortraits() noexcept { _portraits.clear(); }
    void AddCharacterPortrait(const CharacterPortrait& portrait) { _portraits.push_back(portrait); }
    void ClearZombieMaterials() noexcept { _zombieMaterials.clear(); }
    void AddZombieMaterial(const ZombieMaterial& material) { _zombieMaterials.push_back(material); }
    void ClearPuzzleIcons() noexcept { _puzzleIcons.clear(); }
    void AddPuzzleIcon(const PuzzleIcon& icon) { _puzzleIcons.push_back(icon); }
    void AddPriceIcon(const PriceIcon& icon) { _prices.push_back(icon); }
    void AddDamageTypeIcon(const DamageTypeIcon& icon) { _damageTypes.push_back(icon); }
    void AddWaveIcon(const ZombieWaveIcon& icon) { _waves.push_back(icon); }
    void AddHandWeaponIcon(const PuzzleIcon& icon) { _handWeaponIcons.push_back(icon); }

private:
    [[nodiscard]] const DamageTypeIcon& DamageIcon(shared::DamageType type, const char* error) const;

    std::vector<PuzzleIcon> _handWeaponIcons;
    std::vector<CharacterPortrait> _portraits;
    std::vector<PriceIcon> _prices;
    std::vector<DamageTypeIcon> _damageTypes;
    std::vector<ZombieWaveIcon> _waves;
    std::vector<PuzzleIcon> _puzzleIcons;
    std::vector<ZombieMaterial> _zombieMaterials;
};

}  // namespace gravetap::ui
