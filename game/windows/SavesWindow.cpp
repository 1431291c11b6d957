// Every refusal and failure ends in a line on the window and leaves the save as it was; only a
// replacement that has backed up the current save goes on to change it.
#include "game/windows/SavesWindow.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/files/Files.h"
#include "engine/localisation/Localisation.h"
#include "engine/logging/Log.h"
#include "engine/platform/IClipboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/IClock.h"
#include "engine/ui/TextLabel.h"
#include "game/bignum/InfInt.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveJson.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveTransfer.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/CheatsWindow.h"
#include "game/windows/ISceneReloader.h"

namespace gravetap::windows {

namespace {

using Refusal = save::SaveTransfer::Refusal;

// Stands in for a wave or an amount of gold that could not be read from a backup.
constexpr std::string_view Unknown = "?";

// Gives the localisation key of the message for a refused import. The switch has no default, so a
// compiler can warn when a new refusal lacks a case; the return after it covers a value outside
// the enumeration.
std::string_view RefusalTerm(Refusal refusal) {
    switch (refusal) {
        case Refusal::TooLarge: return "SavesImportTooLarge";
        case Refusal::Foreign: return "SavesImportForeign";
        case Refusal::Version: return "SavesImportVersion";
        case Refusal::Damaged: return "SavesImportDamaged";
        case Refusal::Empty: return "SavesImportEmpty";
        case Refusal::Escaping: return "SavesImportEscaping";
        case Refusal::Unknown: return "SavesImportUnknown";
        case Refusal::NotSaveFile: return "SavesImportNotSaveFile";
    }
    return "SavesImportDamaged";
}

// The JSON object of one file of a backup, or null when it is absent or unreadable.
nlohmann::json ParseFile(const save::SaveFileSet::Files& files, std::string_view name) {
    // The last argument turns off parse exceptions: malformed text gives a discarded value, for
    // which is_object() is false just as it is for null. Callers therefore test is_object() before
    // reading a field.
    const auto file = files.find(std::string(name));
    return file == files.end() ? nlohmann::json() : nlohmann::json::parse(file->second, nullptr, false);
}

}  // namespace

SavesWindow::SavesWindow(const ui::WindowParts& parts, const Widgets& widgets) : WindowBase(parts), _widgets(widgets) {}

SavesWindow::~SavesWindow() = default;

void SavesWindow::Init() {
    // Each row's action carries the row's number, which OnRestoreClick gets as its argument; the
    // other three buttons need no value and share `_actions`.
    for (std::size_t row = 0; row < Rows; ++row) {
        _rowActions.push_back(std::make_unique<RowAction>(_widgets.rows[row].restore, *this,
                                                          &SavesWindow::OnRestoreClick, row));
    }
    _actions.Bind(_widgets.exportButton, &SavesWindow::OnExportClick);
    _actions.Bind(_widgets.importButton, &SavesWindow::OnImportClick);
    _actions.Bind(_widgets.close, &SavesWindow::OnCloseClick);
}

void SavesWindow::OnShowStart() {
    // A restore left waiting for its second press, and the message of the last visit, must not
    // survive to this one. Both are cleared before Refresh, which draws them.
    _confirming.reset();
    _message.clear();
    Refresh();
}

// Both values start as "?" and are replaced one by one, so a backup with a readable wave file at
// wave 12 but no profile shows "12" and "?".
SavesWindow::Entry SavesWindow::Describe(const save::SaveBackup& backup, const save::SaveFileSet& saves) {
    Entry entry{.backup = backup,
                .time = backup.time.Format("yyyy-MM-dd HH:mm:ss"),
                .wave = std::string(Unknown),
                .gold = std::string(Unknown)};
    try {
        const save::SaveFileSet::Files files = saves.ReadFrom(backup.folder);
        if (const nlohmann::json waves = ParseFile(files, waves::ZombieManager::FileName); waves.is_object()) {
            entry.wave = std::to_string(save::SaveJson::ReadInt(waves, "waveNumber"));
        }
        if (const nlohmann::json profile = ParseFile(files, save::ProfileManager::FileName); profile.is_object()) {
            bignum::InfInt gold;
            save::SaveJson::ReadNonNegativeInfInt(profile, "gold", gold);
            entry.gold = gold.ToString();
        }
    } catch (const std::exception& error) {
        engine::Log::Warn("Saves: cannot read the backup {}: {}", backup.folder.string(), error.what());
    }
    return entry;
}

// Reads the backups again and redraws every widget from `_entries`, `_confirming` and `_message`.
// It replaces the entries, so no reference into `_entries` may be held across a call.
void SavesWindow::Refresh() {
    _entries.clear();
    if (_services) {
        std::vector<save::SaveBackup> backups = _services->backups.List();
        // The list is walked from its end to put the newest first, and stops at Rows: of 11
        // backups, those at positions 10 down to 3 are shown.
        for (auto backup = backups.rbegin(); backup != backups.rend() && _entries.size() < Rows; ++backup) {
            _entries.push_back(Describe(*backup, _services->saves));
        }
    }
    // Until the services are injected the key itself serves as the text.
    const auto term = [this](std::string_view key) {
        return _services ? _services->localisation.GetTerm(key) : std::string(key);
    };
    // The title doubles as the notice that there are no backups.
    _widgets.title.SetText(_entries.empty() ? term("SavesNoBackups") : term("SavesTitle"));
    for (std::size_t row = 0; row < Rows; ++row) {
        const Row& widgets = _widgets.rows[row];
        widgets.root.SetActive(row < _entries.size());
        if (row >= _entries.size()) {
            continue;
        }
        const Entry& entry = _entries[row];
        // `_services` needs no check here: entries are added above only when it is set.
        widgets.text.SetText(_services->localisation.Format("SavesBackupLine", entry.time, entry.wave, entry.gold));
        // An empty `_confirming` equals no row, so at most one button shows the confirming
        // caption.
        widgets.restoreText.SetText(term(_confirming == row ? "SavesConfirmButton" : "SavesRestoreButton"));
    }
    _widgets.exportText.SetText(term("SavesExportButton"));
    _widgets.importText.SetText(term("SavesImportButton"));
    _widgets.closeText.SetText(term("SavesCloseButton"));
    _widgets.message.SetText(_message);
}

// Ends in Refresh, so a caller that changes `_confirming` does it before calling this, and the
// buttons' captions follow.
void SavesWindow::ShowMessage(std::string text) {
    _message = std::move(text);
    engine::Log::Info("Saves: {}", _message);
    Refresh();
}

void SavesWindow::OnRestoreClick(std::size_t row) {
    if (!_services || row >= _entries.size()) {
        return;
    }
    // The first press on a row only asks. Pressing row 2 and then row 5 moves the question to row
    // 5; a second press on 5 goes on to the restore.
    if (_confirming != row) {
        _confirming = row;
        ShowMessage(_services->localisation.Format("SavesRestoreAsk", _entries[row].time));
        return;
    }
    // Cleared before anything can fail, so that after any outcome the next press asks again.
    _confirming.reset();
    save::SaveFileSet::Files files;
    try {
        // The whole backup is read into memory first; ReplaceSave makes a new backup before it
        // writes, and no longer needs this one's folder.
        files = _services->backups.Read(_entries[row].backup);
    } catch (const std::exception& error) {
        engine::Log::Exception("reading the backup to restore", error);
        ShowMessage(_services->localisation.GetTerm("SavesRestoreFailed"));
        return;
    }
    // An empty set counts as a failed read and never reaches ReplaceSave.
    if (files.empty()) {
        ShowMessage(_services->localisation.GetTerm("SavesRestoreFailed"));
        return;
    }
    ReplaceSave(files);
}

void SavesWindow::OnExportClick() {
    if (!_services) {
        return;
    }
    _confirming.reset();
    const engine::Localisation& terms = _services->localisation;
    try {
        // The export reads the save files, so what the game holds has to be written to them first,
        // or the text would miss the latest progress.
        WriteWhatChanged();
        const std::string text = save::SaveTransfer::Export(_services->saves.Read());
        // Checked before the file is written, so a save that is too large leaves no export behind;
        // the exception ends in the catch below, with the failure message.
        if (text.size() > save::SaveTransfer::MaxTextBytes) {
            // A text no game would import again is no export.
            throw std::length_error(fmt::format("the save takes {} bytes as text", text.size()));
        }
        const std::filesystem::path file =
            _services->storage.Folder(ExportsFolder) /
            fmt::format("gravetap-save-{}.txt", _services->clock.UtcNow().Format("yyyyMMdd-HHmmss"));
        engine::Files::WriteAtomically(file, text);
        // The file is already in place here, so a missing or refusing clipboard only changes the
        // message, not the success of the export.
        const bool copied = _services->clipboard != nullptr && _services->clipboard->SetText(text);
        ShowMessage(terms.Format(copied ? "SavesExported" : "SavesExportedToFile", file.string()));
    } catch (const std::exception& error) {
        engine::Log::Exception("exporting the saves", error);
        ShowMessage(terms.GetTerm("SavesExportFailed"));
    }
}

void SavesWindow::OnImportClick() {
    if (!_services) {
        return;
    }
    _confirming.reset();
    const engine::Localisation& terms = _services->localisation;
    // No clipboard is treated the same as one without text.
    const std::optional<std::string> text =
        _services->clipboard != nullptr ? _services->clipboard->GetText() : std::nullopt;
    if (!text || text->empty()) {
        ShowMessage(terms.GetTerm("SavesImportNothing"));
        return;
    }
    save::SaveTransfer::Result result = save::SaveTransfer::Import(*text, _services->saves);
    // Up to here the import has only examined the text; a refusal names its reason and the file
    // concerned, and returns before ReplaceSave.
    if (const auto* refused = std::get_if<save::SaveTransfer::Refused>(&result)) {
        ShowMessage(terms.Format(RefusalTerm(refused->refusal), refused->file));
        return;
    }
    ReplaceSave(std::get<save::SaveFileSet::Files>(result));
}

// Shared end of restore and import. Both callers have checked `_services`. The order matters: the
// current state is written, then backed up, and only then replaced, so the backup holds the latest
// progress.
void SavesWindow::ReplaceSave(const save::SaveFileSet::Files& files) {
    const engine::Localisation& terms = _services->localisation;
    WriteWhatChanged();
    // Without a backup of the current save nothing is replaced.
    if (!_services->backups.MakeBackup()) {
        ShowMessage(terms.GetTerm("SavesBackupFailed"));
        return;
    }
    try {
        _services->saves.Replace(files);
    } catch (const std::exception& error) {
        engine::Log::Exception("replacing the saves", error);
        ShowMessage(terms.GetTerm("SavesReplaceFailed"));
        return;
    }
    // The message comes before the reload, which is the last step: nothing here touches the window
    // after asking for the scene to be loaded again.
    ShowMessage(terms.GetTerm("SavesReplaced"));
    if (_services->reloader != nullptr) {
        _services->reloader->ReloadScene(CheatsWindow::ReloadSceneName);
    } else {
        engine::Log::Warn("Saves: replaced, but there is no reloader; start the game again to play it");
    }
}

// What the game holds now, not what it wrote last; but once the save has been replaced, the game in
// memory is the old one and must not write over it.
void SavesWindow::WriteWhatChanged() {
    // With saving disabled this does nothing, and the callers go on with the files as they are on
    // disk.
    if (_services->saveManager.IsEnabled()) {
        _services->saveManager.Save();
    }
}

void SavesWindow::OnCloseClick() { Hide(); }

}  // namespace gravetap::windows
