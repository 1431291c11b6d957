// The authored roster: the Hand, the eight animals, the tankist and the tank, each with its prices,
// damage, weapons and collection items, plus the radius of the Hand's ground touch.
#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "game/config/CharacterBalanceData.h"
#include "game/config/CharacterData.h"
#include "game/shared/Character.h"

namespace gravetap::config {

class CharacterConfigAsset {
public:
    static constexpr const char* FileName = "characters.json";
    /// {0} is the character's name.
    static constexpr const char* MissingCharacterMessage = "CHARACTER DATA FOR {0} DOES NOT EXIST";
    static constexpr const char* DuplicateCharacterMessage = "CHARACTER DATA FOR {0} IS DEFINED TWICE";
    /// The Hand's default weapon, to which a night returns it.
    static constexpr std::string_view HandBaseWeapon = "HandBase";

    float handAttackSphereRadius = 0.0F;  ///< metres around a ground touch in which the Hand looks for zombies

    CharacterConfigAsset() = default;
    explicit CharacterConfigAsset(std::vector<CharacterData> characters, float attackSphereRadius = 0.0F);
    CharacterConfigAsset(const CharacterConfigAsset&) = delete;
    CharacterConfigAsset& operator=(const CharacterConfigAsset&) = delete;
    CharacterConfigAsset(CharacterConfigAsset&&) = default;
    CharacterConfigAsset& operator=(CharacterConfigAsset&&) = default;
    ~CharacterConfigAsset() = default;

    /// Reads configFolder/characters.json and builds the balance rows; throws engine::ConfigError
    /// naming the file and the field.
    [[nodiscard]] static CharacterConfigAsset Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static CharacterConfigAsset Read(const engine::ConfigReader& reader);

    /// (Re)builds the balance rows from the authored list; a character listed twice throws
    /// std::invalid_argument.
    void Init();
    /// The balance row; a character without one throws std::invalid_argument(MissingCharacterMessage).
    [[nodiscard]] const CharacterBalanceData& GetCharacterData(shared::Character character) const;
    [[nodiscard]] const std::vector<CharacterData>& GetAllCharactersConfigData() const noexcept {
        return _characters;
    }
    /// The first character, in authored order, owning that collection item; All when none does.
    [[nodiscard]] shared::Character GetPuzzleCharacter(std::string_view puzzleId) const noexcept;

private:
    std::vector<CharacterData> _characters;
    // A node map: the models hold pointers to the rows.
    std::map<shared::Character, CharacterBalanceData> _charactersBalanceData;
};

}  // namespace gravetap::config
