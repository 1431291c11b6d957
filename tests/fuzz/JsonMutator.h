// Deterministic damage for loader tests: from one seed, the same file always turns into the same
// broken one. Half the mutations cut or scramble the text, as a torn write or a bad disk would; the
// other half keep it valid JSON and change one value, member or list, as a hand edit or an old
// version would.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>

namespace gravetap::tests {

class JsonMutator {
public:
    explicit JsonMutator(std::uint32_t seed) : _random(seed) {}

    /// `text` damaged once; Description() then says how.
    [[nodiscard]] std::string Mutate(const std::string& text);
    [[nodiscard]] const std::string& Description() const noexcept { return _description; }

private:
    [[nodiscard]] std::size_t Below(std::size_t bound);
    [[nodiscard]] std::string DamageText(std::string text);
    void DamageValue(nlohmann::ordered_json& document);
    /// A value of the document, every node equally likely; the root when it holds nothing else.
    [[nodiscard]] nlohmann::ordered_json& PickNode(nlohmann::ordered_json& document);
    [[nodiscard]] nlohmann::ordered_json Replacement(const nlohmann::ordered_json& current);

    std::mt19937 _random;
    std::string _description;
};

}  // namespace gravetap::tests
