// The game's small shared toolbox: time form, countdown texts, save paths, screen shape, decibels
// and URL escaping.
#include "game/shared/Helper.h"

#include <fmt/format.h>

#include <cmath>

namespace gravetap::shared::Helper {

namespace {
// Stateless conversions: results come from the arguments, with nothing kept between calls. The
// time functions hand over to engine::DateTime, and GetSaveFilePath builds on SavesDirectoryPath,
// so asking for a file's path also asks the storage for its folder. The rest is arithmetic and
// text building.
constexpr std::int64_t HoursPerDay = 24;
}  // namespace

std::int64_t ToUnixTimeMs(engine::DateTime time) noexcept {
    return time.ToUnixMilliseconds();
}

engine::DateTime FromUnixTimeMs(std::int64_t milliseconds) noexcept {
    return engine::DateTime::FromUnixMilliseconds(milliseconds);
}

std::string TimeSpanToHHMMSS(engine::TimeSpan span) {
    // A countdown whose end has passed (or a clock set back) would otherwise show "-1:-5:-3".
    if (span < engine::TimeSpan::Zero()) {
        span = engine::TimeSpan::Zero();
    }
    // Two days and three hours give 3 + 24 * 2 = 51. The width of 02 is a minimum, so 100 hours
    // print in full.
    const std::int64_t hours = span.Hours() + HoursPerDay * span.Days();
    return fmt::format("{:02}:{:02}:{:02}", hours, span.Minutes(), span.Seconds());
}

std::filesystem::path SavesDirectoryPath(const engine::PersistentStorage& storage) {
    return storage.Folder("data");
}

std::filesystem::path GetSaveFilePath(const engine::PersistentStorage& storage, std::string_view fileName) {
    return fmt::format("{}/{}", SavesDirectoryPath(storage).string(), fileName);
}

bool CalculateFactor(float factor) noexcept {
    if (factor > 0.749f && factor < 0.76f) {
        return false;
    }
    // 1080 / 1920 = 0.5625 falls inside the band, and 1080 / 2400 = 0.45 passes the last test.
    return (factor > 0.559f && factor < 0.57f) || factor < 0.55f;
}

float ConvertLinearToDecibels(float value) noexcept {
    constexpr float silence = -80.0f;
    // Level 1 gives 0 dB and 0.5 about -6 dB; zero must not reach log10, which would return minus
    // infinity.
    return value > 0.0f ? 20.0f * std::log10(value) : silence;
}

std::string GetEscapeURL(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (const char character : text) {
        const bool unreserved = (character >= 'A' && character <= 'Z') ||
                                (character >= 'a' && character <= 'z') ||
                                (character >= '0' && character <= '9') || character == '-' ||
                                character == '_' || character == '.' || character == '~';
        if (unreserved) {
            escaped += character;
            continue;
        }
        // A plain char may be signed, and a byte above 0x7F would then turn into a huge index.
        // Byte 0xC3 gives 12 and 3, hence %C3.
        const std::size_t byte = static_cast<unsigned char>(character);
        escaped += '%';
        escaped += hexDigits[byte >> 4U];
        escaped += hexDigits[byte & 0x0FU];
    }
    return escaped;
}

}  // namespace gravetap::shared::Helper
