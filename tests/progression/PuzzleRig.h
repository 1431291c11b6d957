// A puzzle collection on the shipped roster with a small grade table of our own, a seeded draw, a
// real profile for the gasoline and a save folder of its own; it can restart from its saves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/random/Random.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "game/config/PuzzleConfigAsset.h"
#include "game/progression/PuzzleManager.h"
#include "game/save/ProfileManager.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

/// Simple needs 4 parts, like Bronze; Silver and Gold 9; Diamond 16. Wave 15 grants 10 Panda helmet parts.
inline config::PuzzleConfigAsset TestPuzzleTable() {
    using shared::PuzzleLevel;
    return config::PuzzleConfigAsset({{PuzzleLevel::Blocked, 4, 1},
                                      {PuzzleLevel::Simple, 4, 1},
                                      {PuzzleLevel::Bronze, 4, 2},
                                      {PuzzleLevel::Silver, 9, 3},
                                      {PuzzleLevel::Gold, 9, 5},
                                      {PuzzleLevel::Diamond, 16, 10}},
                                     {{15, "PandaHelmet", 10}, {30, "KittyGoggles", 3}});
}

class ContentUnlockCheat final : public progression::IContentUnlockCheat {
public:
    bool unlocked = false;
    [[nodiscard]] bool AllContentUnlocked() const override { return unlocked; }
};

class PuzzleRig {
public:
    static constexpr int GasForDuplicate = 5;

    explicit PuzzleRig(unsigned seed = 7) : random(seed) {
        gameConfig.puzzles.gasForDuplicatePuzzle = GasForDuplicate;
        gameConfig.puzzles.boxCountForNight = 2;
        gameConfig.startSettings.boxesSuper = 1;
        gameConfig.startSettings.gasoline = 0;
    }

    /// Builds (again) the profile and the collection from what is saved.
    progression::PuzzleManager& Start() {
        Stop();
        profile = std::make_unique<save::ProfileManager>(gameConfig.startSettings, storage, *signals, nullptr,
                                                         nullptr);
        profile->Initialize();
        manager = std::make_unique<progression::PuzzleManager>(
            storage, progression::PuzzleManager::Services{*profile, characters, puzzles, gameConfig, *signals,
                                                          random, &cheat});
        manager->Initialize();
        return *manager;
    }

    /// Writes both saves and starts again from them.
    progression::PuzzleManager& Restart() {
        manager->TryDump();
        profile->TryDump();
        return Start();
    }

    void Stop() {
        if (manager) {
            manager->Dispose();
            manager.reset();
        }
        if (profile) {
            profile->Dispose();
            profile.reset();
        }
    }

    [[nodiscard]] std::filesystem::path SaveFile() const {
        return shared::Helper::GetSaveFilePath(storage, progression::PuzzleManager::FileName);
    }
    void WriteSave(const std::string& text) const { engine::Files::WriteAtomically(SaveFile(), text); }

    TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    config::CharacterConfigAsset characters =
        config::CharacterConfigAsset::Load(app::ShippedDataDir() / "config");
    config::PuzzleConfigAsset puzzles = TestPuzzleTable();
    config::GameConfig gameConfig = config::GameConfig::Load(app::ShippedDataDir() / "config");
    engine::Random random;
    ContentUnlockCheat cheat;
    std::unique_ptr<save::ProfileManager> profile;
    std::unique_ptr<progression::PuzzleManager> manager;
};

}  // namespace gravetap::tests
