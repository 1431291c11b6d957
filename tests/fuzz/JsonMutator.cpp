// The replacement values are the ones loaders get wrong: limits of the integer types, a fraction
// where a count belongs, the other JSON types, names the game does not know, long texts.
#include "tests/fuzz/JsonMutator.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <vector>

namespace gravetap::tests {
namespace {

// Turns one text into one damaged text, with each choice drawn through Below from the seeded
// engine. Mutate parses the text and then either scrambles the raw bytes in DamageText or changes
// one node of the parsed tree in DamageValue and writes the tree out again. PickNode chooses that
// node from the flat list CollectNodes builds, parents before children, so the root comes first.
// The list holds pointers into the tree, good only until the tree changes. Both paths leave their
// account in _description, and adding or reordering a draw changes what every seed produces.
void CollectNodes(nlohmann::ordered_json& node, std::vector<nlohmann::ordered_json*>& into) {
    into.push_back(&node);
    if (node.is_structured()) {
        for (nlohmann::ordered_json& child : node) {
            CollectNodes(child, into);
        }
    }
}

}  // namespace

// Gives a number from 0 to bound - 1; a bound of 0 gives 0 without drawing from the engine.
std::size_t JsonMutator::Below(std::size_t bound) {
    // The raw engine output, not a distribution: those differ between standard libraries.
    return bound == 0 ? 0 : static_cast<std::size_t>(_random()) % bound;
}

std::string JsonMutator::Mutate(const std::string& text) {
    // With exceptions off, text that isn't JSON comes back as a discarded value, which leaves only
    // the byte damage below.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || Below(2) == 0) {
        return DamageText(text);
    }
    DamageValue(document);
    // Indent -1 writes everything on one line, 2 spreads it out; ordered_json keeps the members in
    // their original order either way.
    return document.dump(Below(2) == 0 ? -1 : 2);
}

std::string JsonMutator::DamageText(std::string text) {
    // The end itself is a valid position: "abc" gives 0 to 3. The string calls below accept it,
    // and an empty text gives 0.
    const std::size_t at = Below(text.size() + 1);
    switch (Below(5)) {
        case 0:
            _description = fmt::format("cut at byte {}", at);
            text.resize(at);
            break;
        case 1: {
            const auto byte = static_cast<char>(Below(256));
            // Through unsigned char, because a signed char would print byte 200 as -56.
            _description = fmt::format("byte {} set to {}", at, static_cast<int>(static_cast<unsigned char>(byte)));
            if (at < text.size()) {
                text[at] = byte;
            } else {
                text.push_back(byte);
            }
            break;
        }
        case 2: {
            const std::size_t length = Below(64) + 1;
            _description = fmt::format("{} bytes removed at {}", length, at);
            text.erase(at, length);
            break;
        }
        case 3: {
            const std::size_t length = Below(64) + 1;
            _description = fmt::format("{} bytes at {} repeated", length, at);
            // substr stops at the end of the text: "abcdef" at 4 with length 3 becomes "abcdefef".
            text.insert(at, text.substr(at, length));
            break;
        }
        default:
            _description = "emptied";
            text.clear();
            break;
    }
    return text;
}

void JsonMutator::DamageValue(nlohmann::ordered_json& document) {
    nlohmann::ordered_json& node = PickNode(document);
    if (node.is_object() && !node.empty() && Below(3) == 0) {
        auto member = node.begin();
        std::advance(member, static_cast<std::ptrdiff_t>(Below(node.size())));
        // Described before the erase, which invalidates the iterator that key() reads.
        _description = fmt::format("member \"{}\" removed", member.key());
        node.erase(member);
        return;
    }
    if (node.is_array() && !node.empty() && Below(3) == 0) {
        const std::size_t copies = Below(40) + 2;
        // A copy, since push_back may move the list's storage and leave a reference dangling.
        const nlohmann::ordered_json item = node[Below(node.size())];
        _description = fmt::format("an item of a list of {} repeated {} times", node.size(), copies);
        for (std::size_t copy = 0; copy < copies; ++copy) {
            node.push_back(item);
        }
        return;
    }
    nlohmann::ordered_json replacement = Replacement(node);
    // Written while the node still holds its old value; cut to 60 bytes because a replacement can
    // run to thousands.
    _description = fmt::format("{} replaced by {}", node.dump().substr(0, 60), replacement.dump().substr(0, 60));
    node = std::move(replacement);
}

nlohmann::ordered_json& JsonMutator::PickNode(nlohmann::ordered_json& document) {
    std::vector<nlohmann::ordered_json*> nodes;
    // Index 0 is the root, so the draw starts at 1: three nodes give index 1 or 2.
    CollectNodes(document, nodes);
    // The root is replaced only when nothing else is there: a whole file of another type says little.
    return nodes.size() == 1 ? document : *nodes[1 + Below(nodes.size() - 1)];
}

nlohmann::ordered_json JsonMutator::Replacement(const nlohmann::ordered_json& current) {
    static const std::array<nlohmann::ordered_json, 20> values = {
        nlohmann::ordered_json(-1),
        nlohmann::ordered_json(0),
        nlohmann::ordered_json(std::numeric_limits<int>::max()),
        nlohmann::ordered_json(std::numeric_limits<int>::min()),
        nlohmann::ordered_json(std::numeric_limits<std::int64_t>::max()),
        nlohmann::ordered_json(std::numeric_limits<std::int64_t>::min()),
        nlohmann::ordered_json(std::numeric_limits<std::uint64_t>::max()),
        nlohmann::ordered_json(0.5),
        nlohmann::ordered_json(-1e308),
        nlohmann::ordered_json(1e308),
        nlohmann::ordered_json(nullptr),
        nlohmann::ordered_json(true),
        nlohmann::ordered_json(""),
        nlohmann::ordered_json("Purple"),
        nlohmann::ordered_json("-99999999999999999999999999"),
        nlohmann::ordered_json(std::string(5000, '9')),
        nlohmann::ordered_json::array(),
        nlohmann::ordered_json::object(),
        nlohmann::ordered_json::array({1, 2, 3}),
        nlohmann::ordered_json({{"value", "-5"}, {"modulo", 0}}),
    };
    // Numbers more often get a neighbour of what they hold: those pass the type checks.
    constexpr std::int64_t nearLimit = std::int64_t{1} << 40;
    // The limit keeps held * 1000 within 64 bits: 2^40 times 1000 is about 1.1e15. A held 5
    // becomes 6, 4, -5 or 5000.
    if (current.is_number_integer() && Below(2) == 0 && current.get<std::int64_t>() < nearLimit &&
        current.get<std::int64_t>() > -nearLimit) {
        const std::int64_t held = current.get<std::int64_t>();
        const std::array<std::int64_t, 4> near = {held + 1, held - 1, -held, held * 1000};
        return near[Below(near.size())];
    }
    return values[Below(values.size())];
}

}  // namespace gravetap::tests
