// The state of one scene loading in the background, shared by the thread that loads it and the main
// thread that shows its progress and decides when the loaded scene may take over.
//
// Progress runs from 0 to 0.9 while the scene loads and stays at 0.9 once it has loaded while its
// activation is held back; activation makes it 1 and the operation done. Progress and the activation
// switch may be read and written from any thread; the rest belongs to whoever runs the load.
#pragma once

#include <atomic>

namespace gravetap::engine {

class SceneLoadOperation {
public:
    /// Where progress stands once the scene has loaded and waits for its activation.
    static constexpr float LoadedProgress = 0.9F;

    SceneLoadOperation() = default;
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;
    ~SceneLoadOperation() = default;

    /// 0 to 1; never goes back.
    [[nodiscard]] float Progress() const noexcept { return _progress.load(std::memory_order_acquire); }
    /// Loaded and activated.
    [[nodiscard]] bool IsDone() const noexcept { return _isDone.load(std::memory_order_acquire); }
    /// The load failed; it will never be done.
    [[nodiscard]] bool HasFailed() const noexcept { return _hasFailed.load(std::memory_order_acquire); }
    /// While false, a loaded scene waits at LoadedProgress. True until someone holds it back.
    void AllowSceneActivation(bool allow) noexcept {
        _isActivationAllowed.store(allow, std::memory_order_release);
    }
    [[nodiscard]] bool IsSceneActivationAllowed() const noexcept {
        return _isActivationAllowed.load(std::memory_order_acquire);
    }

    // ---- for whoever runs the load ------------------------------------------------------------
    /// The share of the loading work done, 0 to 1 (outside values are clamped); shown as up to 0.9.
    void ReportProgress(float workDone) noexcept;
    /// The scene has loaded: progress is 0.9 from now on until activation.
    void MarkLoaded() noexcept;
    void MarkActivated() noexcept;
    void MarkFailed() noexcept { _hasFailed.store(true, std::memory_order_release); }

private:
    void RaiseProgress(float progress) noexcept;

    std::atomic<float> _progress{0.0F};
    std::atomic<bool> _isActivationAllowed{true};
    std::atomic<bool> _isDone{false};
    std::atomic<bool> _hasFailed{false};
};

}  // namespace gravetap::engine
