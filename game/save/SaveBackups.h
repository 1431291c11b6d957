// Rolling copies of the whole save: one after every period of play and one at a start when the
// newest is that far from now, the oldest made removed first beyond the kept count. A copy is a
// folder "<number>-<UTC time>" under "backups" beside the saves; it counts only once complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/loop/ILoopSystem.h"
#include "engine/time/DateTime.h"
#include "game/config/SaveSettings.h"
#include "game/save/SaveFileSet.h"

namespace gravetap::engine {
class IClock;
}  // namespace gravetap::engine

namespace gravetap::save {

class SaveManager;

struct SaveBackup {
    std::filesystem::path folder;
    /// Counts up with every copy made, so the order survives a clock set back.
    std::uint64_t number = 0;
    /// When it was made, as the clock said then.
    engine::DateTime time;
};

class SaveBackups final : public engine::IFrameSystem {
public:
    static constexpr std::string_view FolderName = "backups";

    /// All must outlive this.
    struct Services {
        const engine::PersistentStorage& storage;
        const engine::IClock& clock;
        SaveManager& saveManager;
        const SaveFileSet& saves;
        const config::SaveSettings& settings;
    };

    explicit SaveBackups(const Services& services);

    /// The complete copies, oldest made first; a half-written one or anything else is not listed.
    /// A folder that cannot be read lists nothing (logged).
    [[nodiscard]] std::vector<SaveBackup> List() const;
    /// Clears what interrupted copies left, copies the save files as they are on disk into a new
    /// backup, then removes the oldest beyond the kept count. Nothing when there is no save file
    /// yet, or on failure (a full disk): that is logged and the old backups stay.
    std::optional<SaveBackup> MakeBackup();
    /// The save files of a backup. Throws std::system_error when one cannot be read.
    [[nodiscard]] SaveFileSet::Files Read(const SaveBackup& backup) const;

    /// The start's backup at the first frame, then one per period of play.
    void FrameStep(const engine::GameTime& time) override;

private:
    [[nodiscard]] std::filesystem::path Folder() const;
    void RemoveBeyondKept(std::vector<SaveBackup> backups) const;
    void RemoveLeftovers() const;

    Services _services;
    double _playSeconds = 0.0;
    bool _hasStarted = false;
};

}  // namespace gravetap::save
