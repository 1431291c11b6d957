// The curves a tween can follow from its start value to its end value. Back curves overshoot, which
// gives the windows' and buttons' pop its springy feel.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

enum class Ease : std::int32_t {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InSine = 4,
    OutSine = 5,
    InOutSine = 6,
    InBack = 7,
    OutBack = 8,
    InOutBack = 9,
};

/// The eased progress of a linear progress in [0, 1]: 0 at 0 and 1 at 1 for every curve; back curves
/// leave [0, 1] in between.
[[nodiscard]] float ApplyEase(Ease ease, float progress) noexcept;

template <>
struct EnumTraits<Ease> {
    static constexpr std::array Entries{
        EnumEntry<Ease>{Ease::Linear, "Linear"},       EnumEntry<Ease>{Ease::InQuad, "InQuad"},
        EnumEntry<Ease>{Ease::OutQuad, "OutQuad"},     EnumEntry<Ease>{Ease::InOutQuad, "InOutQuad"},
        EnumEntry<Ease>{Ease::InSine, "InSine"},       EnumEntry<Ease>{Ease::OutSine, "OutSine"},
        EnumEntry<Ease>{Ease::InOutSine, "InOutSine"}, EnumEntry<Ease>{Ease::InBack, "InBack"},
        EnumEntry<Ease>{Ease::OutBack, "OutBack"},     EnumEntry<Ease>{Ease::InOutBack, "InOutBack"},
    };
};

}  // namespace gravetap::engine
