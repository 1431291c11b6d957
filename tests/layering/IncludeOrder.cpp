// A folder is the first folder under its layer; a file directly in the layer's folder stands above
// every folder of it. Only quoted includes that start with a layer's name are read.
#include "tests/layering/IncludeOrder.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace gravetap::tests {
namespace {

// Turns the order file into ranked lists and reports the includes that point upwards. Read builds
// the lists, where a higher index stands higher. FindIncludeOrderViolations then walks the files
// of each layer, splits the file's path and its include target alike with PlaceOf, and compares
// positions: by layer when the layers differ, by folder within one layer. Read makes sure each
// listed layer has a section, which the lookups with `at` rely on.
constexpr std::string_view LayerTop = ".";

std::string Trim(std::string text) {
    // The comment goes first, so that blanks in front of it are trimmed as well: "  waves  # note"
    // becomes "waves". The "\r" in the sets below lets files with Windows line ends read the same.
    if (const auto hash = text.find('#'); hash != std::string::npos) {
        text.erase(hash);
    }
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// Position in a list, or -1.
int IndexOf(const std::vector<std::string>& list, std::string_view name) {
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

struct Place {
    std::string layer;
    std::string folder;  ///< LayerTop for a file directly in the layer's folder
};

/// "game/waves/X.h" -> {game, waves}; "app/main.cpp" -> {app, .}.
Place PlaceOf(const std::string& path) {
    const auto slash = path.find('/');
    // Just the first two parts count, so "game/waves/ai/X.h" still belongs to waves. Without a
    // slash, npos + 1 wraps to 0, the search fails again and the whole name is returned as the
    // layer; the caller sorts such targets out.
    const auto next = path.find('/', slash + 1);
    if (next == std::string::npos) {
        return {path.substr(0, slash), std::string(LayerTop)};
    }
    return {path.substr(0, slash), path.substr(slash + 1, next - slash - 1)};
}

/// The folder's rank inside its layer; the layer's own files rank above every folder.
int RankOf(const FolderOrder& order, const Place& place) {
    const auto& folders = order.folders.at(place.layer);
    // With folders {shared, waves, combat} the ranks are 0, 1 and 2, and the layer's own files get
    // 3. An unlisted folder would get -1 and look like the lowest, so callers must rule it out
    // first.
    return place.folder == LayerTop ? static_cast<int>(folders.size()) : IndexOf(folders, place.folder);
}

}  // namespace

FolderOrder FolderOrder::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    FolderOrder order;
    // Points at `layers` or at a value in the map. Adding further sections does not move existing
    // map values, so the pointer stays valid.
    std::vector<std::string>* section = nullptr;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string entry = Trim(line);
        if (entry.empty()) {
            continue;
        }
        if (entry.front() == '[' && entry.back() == ']') {
            const std::string name = entry.substr(1, entry.size() - 2);
            // Looking the name up creates the section, so a header with no names under it still
            // counts as present. A repeated header continues the same list.
            section = name == "layers" ? &order.layers : &order.folders[name];
            continue;
        }
        const std::string where = file.filename().string() + ":" + std::to_string(number);
        if (section == nullptr) {
            throw std::runtime_error(where + ": a name before any [section]");
        }
        // A name may stand once per section, since IndexOf finds the first position and a second
        // one would have no effect on the rank.
        if (IndexOf(*section, entry) >= 0) {
            throw std::runtime_error(where + ": " + entry + " is listed twice");
        }
        section->push_back(entry);
    }
    // Checked after the whole file is read, because the sections may come in any order.
    for (const std::string& layer : order.layers) {
        if (!order.folders.contains(layer)) {
            throw std::runtime_error(file.filename().string() + ": no [" + layer + "] section");
        }
    }
    return order;
}

std::vector<std::string> FindIncludeOrderViolations(const std::filesystem::path& root, const FolderOrder& order) {
    static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<std::string> violations;
    for (const std::string& layer : order.layers) {
        const auto& folders = order.folders.at(layer);
        // A listed layer with no folder on disk is skipped, so a small tree may hold just the
        // layers it needs.
        if (!std::filesystem::is_directory(root / layer)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".inl")) {
                continue;
            }
            // generic_string gives forward slashes on each platform, which PlaceOf splits on and
            // the messages show.
            const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
            const Place from = PlaceOf(path);
            // Such a file has no rank to compare with, so it is reported once and its includes are
            // left unread.
            if (from.folder != LayerTop && IndexOf(folders, from.folder) < 0) {
                violations.push_back(path + ": folder " + layer + "/" + from.folder + " is not in the folder order");
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            for (int number = 1; std::getline(in, line); ++number) {
                if (!std::regex_search(line, match, include)) {
                    continue;
                }
                const std::string target = match[1];
                const Place to = PlaceOf(target);
                const int targetLayer = IndexOf(order.layers, to.layer);
                if (target.find('/') == std::string::npos || targetLayer < 0) {
                    continue;  // a system or third-party header, or one beside the file
                }
                const std::string where = path + ":" + std::to_string(number) + ": ";
                if (to.layer != from.layer) {
                    // With engine at 0 and game at 1, an engine file including game is reported
                    // and the reverse passes. Folder ranks mean nothing across layers, so this
                    // branch ends here either way.
                    if (targetLayer > IndexOf(order.layers, from.layer)) {
                        violations.push_back(where + "the layer " + from.layer + " includes " + target +
                                             " of the layer above it");
                    }
                    continue;
                }
                if (to.folder == from.folder) {
                    continue;
                }
                // Has to come before the rank comparison: the -1 of an unlisted folder would
                // otherwise pass as a step down.
                if (to.folder != LayerTop && IndexOf(folders, to.folder) < 0) {
                    violations.push_back(where + "includes " + target + " of a folder not in the folder order");
                } else if (RankOf(order, to) > RankOf(order, from)) {
                    violations.push_back(where + layer + "/" + from.folder + " includes " + target + ", " +
                                         layer + "/" + to.folder + " stands above it");
                }
            }
        }
    }
    std::sort(violations.begin(), violations.end());
    return violations;
}

}  // namespace gravetap::tests
