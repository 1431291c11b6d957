/*
 * Reports the save backups and the saves window side by side, as one JSON object. The two lists
 * are read separately, from the backup store and from the window's own entries, and are not
 * matched here; the folder name appears in both and can join them. Nothing is changed by building
 * the report.
 */
#include "app/drive/SavesReport.h"

#include <nlohmann/json.hpp>

#include "app/session/GameSession.h"
#include "game/save/SaveBackups.h"
#include "game/windows/SavesWindow.h"

namespace gravetap::app {

nlohmann::ordered_json DescribeSaves(GameSession& session) {
    using json = nlohmann::ordered_json;
    json backups = json::array();
    for (const save::SaveBackup& backup : session.Game().GetSaveBackups().List()) {
        backups.push_back(json{{"name", backup.folder.filename().string()},
                               {"number", backup.number},
                               {"time", backup.time.ToIsoString()}});
    }
    const windows::SavesWindow& window = session.Game().GetSavesWindow();
    json rows = json::array();
    for (const windows::SavesWindow::Entry& entry : window.Entries()) {
        rows.push_back(json{{"name", entry.backup.folder.filename().string()},
                            {"time", entry.time},
                            {"wave", entry.wave},
                            {"gold", entry.gold}});
    }
    // The test asks whether a row is waiting, not which one, so row 0 is reported as 0 and no row
    // as null.
    const auto confirming = window.ConfirmingRow();
    return json{{"backups", std::move(backups)},
                {"rows", std::move(rows)},
                {"confirming", confirming ? json(*confirming) : json(nullptr)},
                {"message", window.Message()},
                {"writingStopped", session.IsRestartRequested()}};
}

}  // namespace gravetap::app
