// PersistentStorage: where the data folder is by default, folders created on every request, and
// folder names that would lead outside it.
#include "engine/files/PersistentStorage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/TempFolder.h"

namespace gravetap::engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const char* name) : _name(name) {
        // The text is copied, because the pointer from getenv may become invalid once the variable
        // is changed. An empty optional means the variable was not set, which differs from being
        // set to an empty text.
        if (const char* value = std::getenv(name)) {
            _saved = value;
        }
    }
    // A copy would restore the same variable a second time.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        // A variable that did not exist before is removed again, not left behind empty.
        if (_saved) {
            ::setenv(_name, _saved->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

    // The last argument makes setenv replace a value that is already there.
    void Set(const char* value) const { ::setenv(_name, value, 1); }
    void Unset() const { ::unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _saved;
};

TEST(PersistentStorage, DefaultRootFollowsTheXdgRules) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME");
    const ScopedEnvironment home("HOME");
    home.Set("/home/player");

    dataHome.Set("/data/xdg");
    EXPECT_EQ(PersistentStorage::DefaultRoot(), fs::path("/data/xdg/gravetap"));

    // Empty and relative values are to be ignored.
    dataHome.Set("");
    EXPECT_EQ(PersistentStorage::DefaultRoot(), fs::path("/home/player/.local/share/gravetap"));
    dataHome.Set("relative/share");
    EXPECT_EQ(PersistentStorage::DefaultRoot(), fs::path("/home/player/.local/share/gravetap"));

    dataHome.Unset();
    EXPECT_EQ(PersistentStorage::DefaultRoot(), fs::path("/home/player/.local/share/gravetap"));

    home.Unset();
    // With neither variable usable, the root falls back to a folder relative to the working
    // directory.
    EXPECT_EQ(PersistentStorage::DefaultRoot(), fs::path("./gravetap-data"));
}

TEST(PersistentStorage, FolderCreatesTheRootAndNestedFoldersEveryTimeItIsAsked) {
    const tests::TempFolder temp;
    // Three levels are missing, so the first request has to create the whole chain of parents.
    const PersistentStorage storage(temp.Path() / "not" / "there" / "yet");

    const fs::path data = storage.Folder("data");
    EXPECT_EQ(data, storage.Root() / "data");
    EXPECT_TRUE(fs::is_directory(data));

    const fs::path nested = storage.Folder("Configs/deep/er");
    EXPECT_EQ(nested, storage.Root() / "Configs" / "deep" / "er");
    EXPECT_TRUE(fs::is_directory(nested));

    // Deleted while the game runs: asking again brings it back, and what exists is kept.
    std::ofstream(data / "profile.json") << "{}";
    fs::remove_all(storage.Root() / "Configs");
    EXPECT_TRUE(fs::is_directory(storage.Folder("Configs/deep/er")));
    EXPECT_EQ(storage.Folder("data"), data);
    EXPECT_TRUE(fs::exists(data / "profile.json"));
}

TEST(PersistentStorage, FolderThatCannotBeCreatedThrows) {
    const tests::TempFolder temp;
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // folder is requested.
    std::ofstream(temp.Path() / "logs") << "a file where the folder should be";
    const PersistentStorage storage(temp.Path());

    EXPECT_THROW(static_cast<void>(storage.Folder("logs")), fs::filesystem_error);
    // Here the file stands in the place of a parent folder, which must fail just the same.
    EXPECT_THROW(static_cast<void>(storage.Folder("logs/today")), fs::filesystem_error);
}

TEST(PersistentStorage, FolderNamesMayNotLeaveTheRoot) {
    const tests::TempFolder temp;
    const PersistentStorage storage(temp.Path() / "root");

    // The last name begins inside the root, then climbs two levels from data and ends beside the
    // root.
    for (const char* name : {"", "/tmp/elsewhere", "../outside", "data/../../outside"}) {
        EXPECT_THROW(static_cast<void>(storage.Folder(name)), std::invalid_argument) << '"' << name << '"';
    }
    EXPECT_FALSE(fs::exists(temp.Path() / "outside"));
    // A refused name must be turned down before anything is created, so not even the root may
    // appear.
    EXPECT_FALSE(fs::exists(temp.Path() / "root"));
}

}  // namespace
}  // namespace gravetap::engine
