// The ad network's own thread, on which it reports its events. The main thread hands it one job at
// a time and waits until the job has run, so whatever the job's handlers post is queued before the
// main thread goes on: the order and the frame of every event never depend on thread scheduling.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/functional/InlineFunction.h"

namespace gravetap::engine {

class AdWorker {
public:
    using Job = InlineFunction<void(), 32>;

    AdWorker() = default;
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;
    ~AdWorker();

    /// Starts the thread; harmless when it runs already.
    void Start();
    /// Joins the thread; afterwards jobs are refused. Harmless when it is not running.
    void Stop();
    [[nodiscard]] bool IsRunning() const noexcept { return _isRunning; }

    /// Runs `job` on the worker and returns once it has run; a job that throws is logged there.
    /// False, and the job is not run, when the worker is not running. Never call it from a job.
    bool Run(Job job);

private:
    void Loop();
    /// Runs the job, logging what it throws.
    static void RunLogged(Job& job) noexcept;

    std::mutex _mutex;
    std::condition_variable _changed;
    Job _job;
    bool _hasJob = false;
    bool _isStopping = false;
    bool _isRunning = false;
    std::thread _thread;
};

}  // namespace gravetap::engine
