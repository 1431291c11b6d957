// Events the advertising SDK reports for rewarded and interstitial ads.
#pragma once

#include <array>
#include <cstdint>

#include "engine/enums/EnumNames.h"

namespace gravetap::services {

// Numbers the ad events and pairs each with its spelling in an EnumTraits table. The interstitial
// values repeat the rewarded order four higher, so RewardedFinished is 3 and InterstitialFinished
// is 7, while LinkClicked at 8 follows both groups.
enum class AdCallback : std::int32_t {
    RewardedLoadSuccess = 0,
    RewardedLoadFailed = 1,
    RewardedStarted = 2,
    RewardedFinished = 3,
    InterstitialLoadSuccess = 4,
    InterstitialLoadFailed = 5,
    InterstitialStarted = 6,
    InterstitialFinished = 7,
    LinkClicked = 8,
};

}  // namespace gravetap::services

template <>
struct gravetap::engine::EnumTraits<gravetap::services::AdCallback> {
    using Type = gravetap::services::AdCallback;
    // The array's length is deduced from its initializers, so an enumerator added above without an
    // entry here still compiles but has no name in the table.
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::RewardedLoadSuccess, "RewardedLoadSuccess"},
        EnumEntry<Type>{Type::RewardedLoadFailed, "RewardedLoadFailed"},
        EnumEntry<Type>{Type::RewardedStarted, "RewardedStarted"},
        EnumEntry<Type>{Type::RewardedFinished, "RewardedFinished"},
        EnumEntry<Type>{Type::InterstitialLoadSuccess, "InterstitialLoadSuccess"},
        EnumEntry<Type>{Type::InterstitialLoadFailed, "InterstitialLoadFailed"},
        EnumEntry<Type>{Type::InterstitialStarted, "InterstitialStarted"},
        EnumEntry<Type>{Type::InterstitialFinished, "InterstitialFinished"},
        EnumEntry<Type>{Type::LinkClicked, "LinkClicked"},
    };
};
