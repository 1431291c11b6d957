// The clips a body can play and, for bodies driven by an animator, its named states with the
// events placed in them (a defender's shot moment and shot end). Read once from an authored file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/ConfigReader.h"

namespace gravetap::engine {

struct AnimationClip {
    std::string name;
    float length = 0.0F;     ///< seconds of one pass, above 0
    bool isLooping = false;  ///< starts again at its end; a looping clip never ends
};

struct AnimationEvent {
    std::string name;   ///< what the animator reports, e.g. "Shot"
    float time = 0.0F;  ///< seconds into the state's clip, from 0 to the clip's length
};

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;  ///< one of the set's clips, never null
    std::vector<AnimationEvent> events;   ///< in order of time
};

/// Move-only: states point at the set's own clips.
class AnimationClipSet {
public:
    /// The file's "clips" (name, length, looping) and "states" (name, clip, events of name and
    /// time); either list may be empty. Throws ConfigError naming the file and the field.
    [[nodiscard]] static AnimationClipSet Read(const ConfigReader& document);

    AnimationClipSet(const AnimationClipSet&) = delete;
    AnimationClipSet& operator=(const AnimationClipSet&) = delete;
    AnimationClipSet(AnimationClipSet&&) noexcept = default;
    AnimationClipSet& operator=(AnimationClipSet&&) noexcept = default;
    ~AnimationClipSet() = default;

    /// Null when the set has no clip or state of that name (names are case-sensitive).
    [[nodiscard]] const AnimationClip* FindClip(std::string_view name) const noexcept;
    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const noexcept;
    [[nodiscard]] std::span<const AnimationClip> Clips() const noexcept { return _clips; }
    [[nodiscard]] std::span<const AnimatorState> States() const noexcept { return _states; }

private:
    AnimationClipSet() = default;

    void ReadClips(const ConfigReader& document);
    void ReadStates(const ConfigReader& document);

    std::vector<AnimationClip> _clips;
    std::vector<AnimatorState> _states;
};

}  // namespace gravetap::engine
