// Plays a body's baked clips by name and reports when a clip that does not loop has ended: the
// zombies' animation player, whose ends drive their state machine.
#pragma once

#include <string_view>

#include "engine/animation/AnimationClipSet.h"
#include "engine/animation/AnimationPlayback.h"
#include "engine/loop/GameTime.h"
#include "engine/signals/Signal.h"

namespace gravetap::engine {

class ClipPlayer : public AnimationPlayback {
public:
    /// `clips` and `time` (the loop's) must outlive the player.
    ClipPlayer(const AnimationClipSet& clips, const GameTime& time)
        : AnimationPlayback(time), _clips(clips) {}

    /// Starts the clip from its beginning, even when it is the one playing, fading from the clip
    /// playing now over `crossfadeSeconds`. An unknown name is logged and changes nothing.
    bool Play(std::string_view clipName, float crossfadeSeconds = 0.0F);

    /// Raised once when a clip that does not loop reaches its end; a handler may play the next.
    [[nodiscard]] Signal<const AnimationClip&>& ClipEnded() noexcept { return _clipEnded; }

protected:
    void OnClipEnded() override;

private:
    const AnimationClipSet& _clips;
    Signal<const AnimationClip&> _clipEnded;
};

}  // namespace gravetap::engine
