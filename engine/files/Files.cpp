// Whole-file reads and crash-safe writes on POSIX descriptors, where every failing step reports its
// own errno (streams would fold them all into one failbit).
#include "engine/files/Files.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "engine/logging/Log.h"

namespace gravetap::engine {

namespace {

[[noreturn]] void ThrowErrno(int error, std::string_view action, const std::filesystem::path& file) {
    throw std::system_error(error, std::generic_category(), fmt::format("{} {}", action, file.string()));
}

// Closes on every path out, so that a failing write leaks no descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) noexcept : _descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }

    [[nodiscard]] int Get() const noexcept { return _descriptor; }
    /// Closes now; close can report a write error that the file system delayed.
    [[nodiscard]] int Close() noexcept {
        const int result = ::close(_descriptor);
        _descriptor = -1;
        return result;
    }

private:
    int _descriptor;
};

// Between a target's name and its temporary's "<pid>-<counter>".
constexpr std::string_view TemporaryMarker = ".tmp-";

// A name beside the target that no other writer (thread or process) picks: pid plus a counter,
// and O_EXCL turns down anything left behind by a crash.
FileDescriptor CreateTemporaryBeside(const std::filesystem::path& file, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    while (true) {
        temporary = file;
        temporary += fmt::format("{}{}-{}", TemporaryMarker, ::getpid(), counter++);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            return FileDescriptor(descriptor);
        }
        if (errno != EEXIST) {
            ThrowErrno(errno, "cannot create a temporary file to write", file);
        }
    }
}

// Returns 0 or the errno of the first failing write.
int WriteFully(int descriptor, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The rename lives in the folder's entry list; without this a power cut can bring back the old name.
void SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = FolderOf(file);
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new content is already in place, so a folder that cannot be synced is worth a warning,
    // not a failure that would tell the caller the old content is still there.
    if (descriptor.Get() < 0 || (::fsync(descriptor.Get()) != 0 && errno != EINVAL)) {
        Log::Warn("cannot flush the folder of {} to disk: {}", file.string(),
                  std::generic_category().message(errno));
    }
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// "<digits>" read as a number; nothing for any other text or a number beyond the type.
template <typename Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    if (!IsDigits(text) || std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) {
        return std::nullopt;
    }
    return number;
}

// How copies set aside sort, oldest first: by their time, then by the counter a second copy of the
// same second gets.
using AsideKey = std::pair<std::string, unsigned long>;

// The key of a name "<prefix><stamp>[-<counter>]"; nothing for any name MoveAside did not make.
std::optional<AsideKey> ReadAsideKey(std::string_view name, std::string_view prefix) {
    constexpr std::size_t stampLength = std::string_view("20261231T011500Z").size();
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    name.remove_prefix(prefix.size());
    if (name.size() < stampLength || !IsDigits(name.substr(0, 8)) || name[8] != 'T' ||
        !IsDigits(name.substr(9, 6)) || name[15] != 'Z') {
        return std::nullopt;
    }
    const std::string_view counter = name.substr(stampLength);
    if (counter.empty()) {
        return AsideKey{std::string(name), 0};
    }
    const auto number = counter.starts_with('-') ? ReadNumber<unsigned long>(counter.substr(1)) : std::nullopt;
    if (!number) {
        return std::nullopt;
    }
    return AsideKey{std::string(name.substr(0, stampLength)), *number};
}

// Every entry of the folder; a folder that cannot be listed (whole or in part) is logged.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        entries.push_back(entry->path());
    }
    if (error) {
        Log::Warn("cannot list the folder {}: {}", folder.string(), error.message());
    }
    return entries;
}

// The copies already set aside under `prefix` in the folder, oldest first.
std::vector<std::pair<AsideKey, std::filesystem::path>> ListAside(const std::filesystem::path& folder,
                                                                  std::string_view prefix) {
    std::vector<std::pair<AsideKey, std::filesystem::path>> copies;
    for (std::filesystem::path& entry : ListFolder(folder)) {
        if (auto key = ReadAsideKey(entry.filename().string(), prefix)) {
            copies.emplace_back(std::move(*key), std::move(entry));
        }
    }
    std::ranges::sort(copies);
    return copies;
}

// A process that exists but is not ours to signal (EPERM) is alive too.
bool IsProcessAlive(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

}  // namespace

void Files::WriteAtomically(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary;
    FileDescriptor descriptor = CreateTemporaryBeside(file, temporary);
    const auto fail = [&temporary, &file](int error, std::string_view action) {
        ::unlink(temporary.c_str());
        ThrowErrno(error, action, file);
    };
    if (const int error = WriteFully(descriptor.Get(), text); error != 0) {
        fail(error, "cannot write");
    }
    if (::fsync(descriptor.Get()) != 0) {
        fail(errno, "cannot flush to disk");
    }
    if (descriptor.Close() != 0) {
        fail(errno, "cannot finish writing");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        fail(errno, "cannot replace");
    }
    SyncFolderOf(file);
}

std::optional<std::string> Files::ReadAll(const std::filesystem::path& file) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer; a plain file reads the same either way.
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (descriptor.Get() < 0) {
        // ENOTDIR: a folder on the way is a plain file, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        ThrowErrno(errno, "cannot open", file);
    }
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0) {
        ThrowErrno(errno, "cannot read", file);
    }
    if (S_ISDIR(status.st_mode)) {
        ThrowErrno(EISDIR, "cannot read", file);
    }
    if (!S_ISREG(status.st_mode)) {
        ThrowErrno(ENOTSUP, "will not read the special file", file);
    }
    const auto tooLarge = [&file] {
        ThrowErrno(EFBIG, fmt::format("will not read more than {} bytes of", ReadLimit), file);
    };
    if (static_cast<std::uintmax_t>(status.st_size) > ReadLimit) {
        tooLarge();
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno(errno, "cannot read", file);
        }
        if (count == 0) {
            return content;
        }
        // The size said at the start binds nothing: the file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(count) > ReadLimit) {
            tooLarge();
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

std::filesystem::path Files::MoveAside(const std::filesystem::path& file, std::string_view label,
                                       std::size_t keep, std::chrono::system_clock::time_point now) {
    const std::filesystem::path folder = FolderOf(file);
    const std::string prefix = fmt::format("{}.{}-", file.filename().string(), label);
    std::vector<std::pair<AsideKey, std::filesystem::path>> copies = ListAside(folder, prefix);
    AsideKey key{fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(now))), 0};
    // Past the newest copy of the same second, even when older ones of it were removed, so that
    // the names keep the order the copies were made in.
    for (const auto& copy : copies) {
        if (copy.first.first == key.first) {
            key.second = copy.first.second + 1;
        }
    }
    std::filesystem::path aside = folder / (prefix + key.first);
    if (key.second != 0) {
        aside += fmt::format("-{}", key.second);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        ThrowErrno(errno, "cannot move aside", file);
    }
    SyncFolderOf(aside);
    copies.emplace_back(std::move(key), aside);
    std::ranges::sort(copies);
    // The copy is already safe under its new name, so a failure here is only logged.
    for (std::size_t index = 0; index + keep < copies.size(); ++index) {
        if (::unlink(copies[index].second.c_str()) != 0) {
            Log::Warn("cannot remove the old copy {}: {}", copies[index].second.string(),
                      std::generic_category().message(errno));
        }
    }
    return aside;
}

std::vector<std::filesystem::path> Files::RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + std::string(TemporaryMarker);
    std::vector<std::filesystem::path> removed;
    for (std::filesystem::path& entry : ListFolder(FolderOf(file))) {
        const std::string name = entry.filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        // "<pid>-<counter>"; a live writer (another run of the game) may still rename its temporary.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const std::size_t dash = rest.find('-');
        const auto process = ReadNumber<pid_t>(rest.substr(0, dash));
        if (dash == std::string_view::npos || !ReadNumber<unsigned>(rest.substr(dash + 1)) || !process ||
            *process <= 0 || IsProcessAlive(*process)) {
            continue;
        }
        if (::unlink(entry.c_str()) != 0) {
            Log::Warn("cannot remove the leftover temporary {}: {}", entry.string(),
                      std::generic_category().message(errno));
            continue;
        }
        removed.push_back(std::move(entry));
    }
    return removed;
}

}  // namespace gravetap::engine
