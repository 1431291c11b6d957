// The body is JSON, so any content survives (escaped) in a text a clipboard or a mail carries; the
// checksum covers header and body, so a changed version number is caught as damage too.
#include "game/save/SaveTransfer.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/files/Crc32.h"

namespace gravetap::save {

namespace {

// Packs a set of save files into three lines of text, a header with the version, a JSON body and a
// checksum, and unpacks it again. Import tests from the outside in: size, header, checksum,
// version, body, then each file, and the first failure decides the refusal. It writes nothing to
// disk; the caller gets the files or the reason.
constexpr std::string_view ChecksumLabel = "CRC32 ";
constexpr std::string_view Blank = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

// The next line without its end (a "\r" of a text that went through another system included).
std::string_view TakeLine(std::string_view& text) {
    // Moves the caller's view past the line. With no line end left it takes the remainder, so a
    // missing line comes out empty.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

SaveTransfer::Refused Refuse(SaveTransfer::Refusal refusal, std::string file = {}) {
    return SaveTransfer::Refused{refusal, std::move(file)};
}

}  // namespace

std::string SaveTransfer::Export(const SaveFileSet::Files& files) {
    nlohmann::json body{{"files", nlohmann::json::object()}};
    for (const auto& [name, content] : files) {
        // Contents are stored as texts, and the dump below uses no indentation and escapes line
        // breaks, so the body stays on the one line Import expects.
        body["files"][name] = content;
    }
    // Invalid UTF-8 in a file is replaced rather than refused: save files are the game's own JSON.
    const std::string signed_ = fmt::format("{} {}\n{}\n", Header, Version,
                                            body.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
    // Zero-padded, so 1a2b is written as 00001a2b; Import insists on exactly eight digits.
    return fmt::format("{}{}{:08x}\n", signed_, ChecksumLabel, engine::Crc32::Of(signed_));
}

SaveTransfer::Result SaveTransfer::Import(std::string_view text, const SaveFileSet& saves) {
    if (text.size() > MaxTextBytes) {
        return Refuse(Refusal::TooLarge);
    }
    std::string_view rest = Trim(text);
    const std::string_view header = TakeLine(rest);
    const std::string_view body = TakeLine(rest);
    const std::string_view checksum = TakeLine(rest);
    const std::string prefix = fmt::format("{} ", Header);
    if (!header.starts_with(prefix)) {
        return Refuse(Refusal::Foreign);
    }
    int version = 0;
    const std::string_view versionText = header.substr(prefix.size());
    const auto [end, error] = std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
    // The whole remainder must be the number: "1x" stops at the x and is refused.
    if (error != std::errc{} || end != versionText.data() + versionText.size()) {
        return Refuse(Refusal::Foreign);
    }
    std::uint32_t expected = 0;
    // The start is capped at the line's length, since substr throws when it lies beyond the end.
    const std::string_view digits = checksum.substr(std::min(checksum.size(), ChecksumLabel.size()));
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), expected, 16);
    // Rebuilt with plain line ends, so a text whose ends became "\r\n" on the way still matches
    // its checksum.
    const std::string signed_ = fmt::format("{}\n{}\n", header, body);
    if (!rest.empty() || !checksum.starts_with(ChecksumLabel) || digits.size() != 8 || parsed.ec != std::errc{} ||
        parsed.ptr != digits.data() + digits.size() || engine::Crc32::Of(signed_) != expected) {
        return Refuse(Refusal::Damaged);
    }
    // Compared only after the checksum, so an altered digit is reported as damage and only an
    // intact text as another version.
    if (version != Version) {
        return Refuse(Refusal::Version);
    }
    // With exceptions off, a body that does not parse gives a value that is no object, which the
    // next test refuses.
    const nlohmann::json parsedBody = nlohmann::json::parse(body, nullptr, false);
    const auto files = parsedBody.is_object() ? parsedBody.find("files") : parsedBody.end();
    if (!parsedBody.is_object() || parsedBody.size() != 1 || files == parsedBody.end() || !files->is_object()) {
        return Refuse(Refusal::Damaged);
    }
    SaveFileSet::Files result;
    for (const auto& [name, content] : files->items()) {
        if (!SaveFileSet::IsPlainName(name)) {
            return Refuse(Refusal::Escaping, name);
        }
        if (!saves.IsSaveFileName(name)) {
            return Refuse(Refusal::Unknown, name);
        }
        if (!content.is_string() || !nlohmann::json::parse(content.get_ref<const std::string&>(), nullptr, false).is_object()) {
            return Refuse(Refusal::NotSaveFile, name);
        }
        result.emplace(name, content.get<std::string>());
    }
    // Refused here because SaveFileSet::Replace throws for an empty set.
    if (result.empty()) {
        return Refuse(Refusal::Empty);
    }
    return result;
}

}  // namespace gravetap::save
