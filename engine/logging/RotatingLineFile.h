// An append-only file of text lines (JSON lines, say) that stays bounded: when the next line would
// take it past its size, it becomes "<name>.1" (replacing the older one) and a new file starts.
// Each line goes out whole in one write, so a crash leaves no half line behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace gravetap::engine {

class RotatingLineFile {
public:
    RotatingLineFile(std::filesystem::path file, std::size_t maxBytes);
    RotatingLineFile(const RotatingLineFile&) = delete;
    RotatingLineFile& operator=(const RotatingLineFile&) = delete;
    ~RotatingLineFile();

    /// Appends `line` and a line break. Throws std::invalid_argument for a line that holds a line
    /// break, std::system_error when the file cannot be written; a failed write is taken back.
    void Append(std::string_view line);

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return _file; }
    /// Where the previous file goes when this one is full.
    [[nodiscard]] std::filesystem::path RotatedPath() const;

private:
    void Open();
    void Close() noexcept;

    std::filesystem::path _file;
    std::size_t _maxBytes;
    int _descriptor = -1;
    std::size_t _size = 0;
    std::string _buffer;
};

}  // namespace gravetap::engine
