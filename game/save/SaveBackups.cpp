// Backups are named by a running number first: the newest is the highest number whatever the
// clock did, so a clock set back never makes a new copy look old enough to remove.
#include "game/save/SaveBackups.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <system_error>

#include "engine/logging/Log.h"
#include "engine/loop/GameTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "game/save/SaveManager.h"

namespace gravetap::save {

namespace {

// Makes numbered copies of the save files and keeps a limited count of them. FrameStep decides
// when: once at the first frame of play, then after each period of play. MakeBackup clears
// leftovers, lists the copies, takes the next number, writes the folder and only then removes the
// oldest. The folder name is the sole record of a copy's number and time, so MakeBackup's format
// and ReadName's parsing must agree. List sorts by number because its callers take the last entry
// as the newest.
constexpr std::size_t NumberDigits = 6;
constexpr std::string_view StampPattern = "yyyyMMddTHHmmssZ";

// "<digits>" read as a number; nothing for any other text or a number beyond 64 bits.
std::optional<std::uint64_t> ReadDigits(std::string_view text) {
    // Parsing alone would accept "12x" and stop at the x, so the characters are checked first;
    // what can still fail is a value too large for 64 bits.
    std::uint64_t value = 0;
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) ||
        std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// Unwraps without a check, so the range must already be known to hold digits; ReadName tests both
// digit runs first.
int Field(std::string_view stamp, std::size_t at, std::size_t length) {
    return static_cast<int>(*ReadDigits(stamp.substr(at, length)));
}

// "<number>-<yyyyMMddTHHmmssZ>"; nothing for any other name (a temporary, a stray file).
std::optional<SaveBackup> ReadName(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos) {
        return std::nullopt;
    }
    // For "000012-20240305T101500Z" the number is 12 and the stamp has the date at 0 to 7, T at 8,
    // the time at 9 to 14 and Z at 15. The length test must precede the indexing, which would run
    // past a short stamp; it also turns away a name ending in ".tmp".
    const auto number = ReadDigits(std::string_view(name).substr(0, dash));
    const std::string_view stamp = std::string_view(name).substr(dash + 1);
    if (!number || stamp.size() != StampPattern.size() || stamp[8] != 'T' || stamp[15] != 'Z' ||
        !ReadDigits(stamp.substr(0, 8)) || !ReadDigits(stamp.substr(9, 6))) {
        return std::nullopt;
    }
    try {
        return SaveBackup{.folder = folder,
                          .number = *number,
                          .time = engine::DateTime::FromCalendar(Field(stamp, 0, 4), Field(stamp, 4, 2), Field(stamp, 6, 2),
                                                                 Field(stamp, 9, 2), Field(stamp, 11, 2),
                                                                 Field(stamp, 13, 2))};
    } catch (const std::out_of_range&) {
        return std::nullopt;  // the 30th of February is not a name this game wrote
    }
}

}  // namespace

SaveBackups::SaveBackups(const Services& services) : _services(services) {}

std::filesystem::path SaveBackups::Folder() const { return _services.storage.Folder(FolderName); }

std::vector<SaveBackup> SaveBackups::List() const {
    std::vector<SaveBackup> backups;
    std::filesystem::path folder;
    try {
        folder = Folder();
    } catch (const std::exception& failure) {
        engine::Log::Warn("cannot open the backups folder: {}", failure.what());
        return backups;
    }
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Kept apart from the loop's own error, so an entry whose type cannot be read is skipped
        // and the listing goes on.
        std::error_code typeError;
        if (entry->symlink_status(typeError).type() != std::filesystem::file_type::directory) {
            continue;
        }
        if (std::optional<SaveBackup> backup = ReadName(entry->path())) {
            backups.push_back(std::move(*backup));
        }
    }
    if (error) {
        engine::Log::Warn("cannot list the backups in {}: {}", folder.string(), error.message());
    }
    // A directory yields its entries in no set order. Comparing numbers rather than names keeps
    // 1000000 after 999999, once the padding is outgrown.
    std::ranges::sort(backups, {}, &SaveBackup::number);
    return backups;
}

// What a copy interrupted by a crash or a full disk left: "<backup name>.tmp", never listed.
void SaveBackups::RemoveLeftovers() const {
    std::error_code error;
    // Gathered first and removed afterwards, because deleting entries during the iteration leaves
    // it open what the iterator still visits.
    std::vector<std::filesystem::path> leftovers;
    for (auto entry = std::filesystem::directory_iterator(Folder(), error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        if (path.extension() == ".tmp" && ReadName(path.parent_path() / path.stem())) {
            leftovers.push_back(path);
        }
    }
    for (const std::filesystem::path& leftover : leftovers) {
        std::error_code removeError;
        std::filesystem::remove_all(leftover, removeError);
        if (removeError) {
            engine::Log::Warn("cannot remove the half-written backup {}: {}", leftover.string(), removeError.message());
        }
    }
}

std::optional<SaveBackup> SaveBackups::MakeBackup() {
    try {
        RemoveLeftovers();
        std::vector<SaveBackup> backups = List();
        const engine::DateTime now = _services.clock.UtcNow();
        // Continues from the highest number on disk, or starts at 1. The time is rebuilt from
        // whole seconds, so the returned value matches what List later reads from the name.
        SaveBackup backup{.folder = {},
                          .number = backups.empty() ? 1 : backups.back().number + 1,
                          .time = engine::DateTime::FromCalendar(now.Year(), now.Month(), now.Day(), now.Hour(),
                                                                 now.Minute(), now.Second())};
        backup.folder = Folder() / fmt::format("{:0{}}-{}", backup.number, NumberDigits, now.Format(StampPattern));
        const SaveFileSet::Files files = _services.saves.Read();
        if (files.empty()) {
            engine::Log::Info("Saves: nothing saved yet, so nothing to back up");
            return std::nullopt;
        }
        SaveFileSet::WriteFolder(backup.folder, files);
        engine::Log::Info("Saves backed up to {}", backup.folder.string());
        // Reached only once the new copy is complete, so a failed write never costs an old backup.
        backups.push_back(backup);
        RemoveBeyondKept(std::move(backups));
        return backup;
    } catch (const std::exception& error) {
        engine::Log::Exception("backing up the saves", error);
        return std::nullopt;
    }
}

void SaveBackups::RemoveBeyondKept(std::vector<SaveBackup> backups) const {
    const auto kept = static_cast<std::size_t>(_services.settings.backupsKept);
    // With 12 backups and 10 kept, indexes 0 and 1 go; with 3 and 10 kept, none. Subtracting the
    // kept count from a smaller size instead would wrap around.
    for (std::size_t index = 0; index + kept < backups.size(); ++index) {
        std::error_code error;
        std::filesystem::remove_all(backups[index].folder, error);
        if (error) {
            engine::Log::Warn("cannot remove the old backup {}: {}", backups[index].folder.string(), error.message());
        }
    }
}

SaveFileSet::Files SaveBackups::Read(const SaveBackup& backup) const { return _services.saves.ReadFrom(backup.folder); }

void SaveBackups::FrameStep(const engine::GameTime& time) {
    if (!_services.saveManager.IsPlaying()) {
        return;
    }
    const engine::TimeSpan period = engine::TimeSpan::FromMinutes(_services.settings.backupMinutes);
    if (!_hasStarted) {
        // Set before the attempt, so a failed start backup is not tried again every frame.
        _hasStarted = true;
        const std::vector<SaveBackup> backups = List();
        // Either way from now: a clock set back by more than a period is a reason to copy too.
        const engine::TimeSpan sinceNewest =
            backups.empty() ? period : _services.clock.UtcNow() - backups.back().time;
        if (sinceNewest >= period || -sinceNewest >= period) {
            (void)MakeBackup();
        }
        return;
    }
    _playSeconds += static_cast<double>(time.unscaledDeltaTime);
    if (_playSeconds + engine::GameTime::TimeTolerance >= period.TotalSeconds()) {
        // Starts over whether or not the copy succeeds, so a failure is retried after another
        // period and not on the next frame.
        _playSeconds = 0.0;
        // The copy holds what was played until now, not what was last written.
        _services.saveManager.Save();
        (void)MakeBackup();
    }
}

}  // namespace gravetap::save
