// Whole-file reads and crash-safe writes on POSIX descriptors, where every failing step reports its
// own errno (streams would fold them all into one failbit).
#include "engine/files/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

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

// A name beside the target that no other writer (thread or process) picks: pid plus a counter,
// and O_EXCL turns down anything left behind by a crash.
FileDescriptor CreateTemporaryBeside(const std::filesystem::path& file, std::filesystem::path& temporary) {
    static std::atomic<unsigned> counter{0};
    while (true) {
        temporary = file;
        temporary += fmt::format(".tmp-{}-{}", ::getpid(), counter++);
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

// The rename lives in the folder's entry list; without this a power cut can bring back the old name.
void SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new content is already in place, so a folder that cannot be synced is worth a warning,
    // not a failure that would tell the caller the old content is still there.
    if (descriptor.Get() < 0 || (::fsync(descriptor.Get()) != 0 && errno != EINVAL)) {
        Log::Warn("cannot flush the folder of {} to disk: {}", file.string(),
                  std::generic_category().message(errno));
    }
}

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
    FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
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
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

}  // namespace gravetap::engine
