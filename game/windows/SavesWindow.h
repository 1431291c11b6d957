// The saves window, opened from the preferences: the backups with a restore button each (pressed
// twice: the first press asks), the export of the whole save to the clipboard and a file, and the
// import of one from the clipboard. Whatever replaces the save backs up the current one first.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "game/save/SaveBackups.h"
#include "game/save/SaveFileSet.h"
#include "game/ui/WindowBase.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::engine {
class IClipboard;
class IClock;
class Localisation;
class SceneObject;
class TextLabel;
}  // namespace gravetap::engine

namespace gravetap::save {
class SaveManager;
}  // namespace gravetap::save

namespace gravetap::windows {

class ISceneReloader;

class SavesWindow final : public ui::WindowBase {
public:
    /// Backups shown, the newest first.
    static constexpr std::size_t Rows = 8;
    static constexpr std::string_view ExportsFolder = "exports";

    struct Row {
        engine::SceneObject& root;
        engine::TextLabel& text;
        engine::Button& restore;
        engine::TextLabel& restoreText;
    };

    struct Widgets {
        engine::TextLabel& title;
        std::array<Row, Rows> rows;
        engine::Button& exportButton;
        engine::TextLabel& exportText;
        engine::Button& importButton;
        engine::TextLabel& importText;
        engine::TextLabel& message;
        engine::Button& close;
        engine::TextLabel& closeText;
    };

    /// The game exists only after the windows are in place, so these are injected later. A null
    /// clipboard exports to the file only and imports nothing; a null reloader leaves the game
    /// running on the old save in memory (logged) until it is started again.
    struct Services {
        const engine::Localisation& localisation;
        const engine::PersistentStorage& storage;
        const engine::IClock& clock;
        save::SaveManager& saveManager;
        save::SaveBackups& backups;
        const save::SaveFileSet& saves;
        engine::IClipboard* clipboard = nullptr;
        ISceneReloader* reloader = nullptr;
    };

    /// What a row shows, as read from the backup's own files.
    struct Entry {
        save::SaveBackup backup;
        std::string time;
        std::string wave;
        std::string gold;
    };

    SavesWindow(const ui::WindowParts& parts, const Widgets& widgets);
    ~SavesWindow() override;

    void Inject(const Services& services) noexcept { _services.emplace(services); }

    void OnRestoreClick(std::size_t row);
    void OnExportClick();
    void OnImportClick();
    void OnCloseClick();

    [[nodiscard]] const std::vector<Entry>& Entries() const noexcept { return _entries; }
    [[nodiscard]] const std::string& Message() const noexcept { return _message; }
    /// The row whose restore waits for its second press.
    [[nodiscard]] std::optional<std::size_t> ConfirmingRow() const noexcept { return _confirming; }

    /// A row's wave and gold from a backup's profile and wave files; "?" for what cannot be read.
    [[nodiscard]] static Entry Describe(const save::SaveBackup& backup, const save::SaveFileSet& saves);

protected:
    void Init() override;
    void OnShowStart() override;

private:
    using RowAction = PreferencesWidgets::ButtonValueAction<SavesWindow, std::size_t, std::size_t>;

    void Refresh();
    void ShowMessage(std::string text);
    void WriteWhatChanged();
    /// Backs up what is saved now, then puts `files` in place and has the game start again.
    void ReplaceSave(const save::SaveFileSet::Files& files);

    Widgets _widgets;
    std::optional<Services> _services;
    std::vector<Entry> _entries;
    std::optional<std::size_t> _confirming;
    std::string _message;
    PreferencesWidgets::ButtonActions<SavesWindow> _actions{*this};
    std::vector<std::unique_ptr<RowAction>> _rowActions;
};

}  // namespace gravetap::windows
