// What the animation step and queue tests share: a real scene, loop and tween engine stepped with
// fixed frames, the step pool on top of them, and views that record what they were asked to play.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "engine/loop/GameLoop.h"
#include "engine/random/IRandom.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/ICharacterAnimationView.h"
#include "game/zombies/IZombieAnimationView.h"

namespace gravetap::zombies::rig {

/// Whole numbers from a script, in order, then 0; the float draws are not used by the steps.
class ScriptedRandom final : public engine::IRandom {
public:
    std::deque<int> draws;
    std::vector<int> asked;  // the n of every Range(n)

    int Range(int n) override {
        asked.push_back(n);
        if (draws.empty()) {
            return 0;
        }
        const int next = draws.front();
        draws.pop_front();
        return next;
    }
    int Range(int min, int max) override { return min + Range(max - min); }
    float Value() override { return 0.0F; }
    float Range(float min, float max) override { return min + (max - min) * Value(); }
};

class RecordingZombieView final : public IZombieAnimationView {
public:
    std::vector<ZombieAnimation> played;
    void PlayAnimation(ZombieAnimation animation) override { played.push_back(animation); }
};

class RecordingCharacterView final : public ICharacterAnimationView {
public:
    std::vector<CharacterAnimation> played;
    void PlayAnimation(CharacterAnimation animation) override { played.push_back(animation); }
};

class AnimationRig : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;
    static constexpr std::size_t PrewarmedSteps = 4;

    AnimationRig() { loop.AddFrameSystem(tweens); }

    /// Frames of 1/60 s until `seconds` more have passed.
    void RunSeconds(double seconds) {
        const auto frames = static_cast<int>(seconds / Frame + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            loop.RunFrame(Frame);
        }
    }

    /// A built, unplayed sequence moving `moved` to height `height` over `seconds`, that sets
    /// `*completed` (when given) as it completes.
    engine::SequenceHandle MoveUp(engine::Transform& moved, float height, float seconds,
                                  bool* completed = nullptr) {
        engine::Sequence& sequence = tweens.CreateSequence();
        sequence.Append(engine::Tween::MoveY(moved, height, seconds, engine::Ease::Linear));
        if (completed != nullptr) {
            sequence.OnComplete([completed] { *completed = true; });
        }
        return sequence.Handle();
    }

    engine::Scene scene;
    engine::GameLoop loop{scene};
    engine::TweenEngine tweens{16};
    ScriptedRandom random;
    AnimationObjectPool::AOPool stepPool{"AnimationObjectPool.AOPool",
                                         [] { return std::make_unique<AnimationObject>(); }, PrewarmedSteps,
                                         engine::PoolGrowth::GrowByOne};
    AnimationObjectPool pool{stepPool, tweens, random};
    engine::SceneObject& body = scene.CreateObject("Body");
    engine::SceneObject& target = scene.CreateObject("Target");
};

}  // namespace gravetap::zombies::rig
