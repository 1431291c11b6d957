// Clips by name from the body's set; the clip's end goes out through the ClipEnded signal.
#include "engine/animation/ClipPlayer.h"

#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::engine {

bool ClipPlayer::Play(std::string_view clipName, float crossfadeSeconds) {
    const AnimationClip* clip = _clips.FindClip(clipName);
    if (clip == nullptr) {
        Log::Error("{}: no animation clip named \"{}\"", Owner().Name(), clipName);
        return false;
    }
    StartClip(*clip, {}, crossfadeSeconds);
    return true;
}

void ClipPlayer::OnClipEnded() {
    _clipEnded.Fire(*CurrentClip());
}

}  // namespace gravetap::engine
