// POSIX descriptor opened with O_APPEND: every write lands at the end in one piece, and the size
// is known from fstat at open, so a restart keeps counting where the last run stopped.
#include "engine/logging/RotatingLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace gravetap::engine {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

RotatingLineFile::RotatingLineFile(std::filesystem::path file, std::size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

RotatingLineFile::~RotatingLineFile() {
    Close();
}

std::filesystem::path RotatingLineFile::RotatedPath() const {
    std::filesystem::path rotated = _file;
    rotated += ".1";
    return rotated;
}

void RotatingLineFile::Append(std::string_view line) {
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("a line to append holds a line break");
    }
    _buffer.assign(line);
    _buffer.push_back('\n');
    if (_descriptor < 0) {
        Open();
    }
    if (_size > 0 && _size + _buffer.size() > _maxBytes) {
        Close();
        std::filesystem::rename(_file, RotatedPath());
        Open();
    }
    std::size_t written = 0;
    while (written < _buffer.size()) {
        const ssize_t result = ::write(_descriptor, _buffer.data() + written, _buffer.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            const int error = errno;
            // A part of a line would break every reader of the file: cut it off again.
            if (written > 0 && ::ftruncate(_descriptor, static_cast<off_t>(_size)) != 0) {
                Close();
            }
            errno = error;
            ThrowErrno("cannot append to " + _file.string());
        }
        written += static_cast<std::size_t>(result);
    }
    _size += written;
}

void RotatingLineFile::Open() {
    if (_file.has_parent_path()) {
        std::filesystem::create_directories(_file.parent_path());
    }
    _descriptor = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        ThrowErrno("cannot open " + _file.string());
    }
    struct stat status {};
    if (::fstat(_descriptor, &status) != 0) {
        const int error = errno;
        Close();
        errno = error;
        ThrowErrno("cannot read the size of " + _file.string());
    }
    _size = static_cast<std::size_t>(status.st_size);
}

void RotatingLineFile::Close() noexcept {
    if (_descriptor >= 0) {
        ::close(_descriptor);
        _descriptor = -1;
    }
}

}  // namespace gravetap::engine
