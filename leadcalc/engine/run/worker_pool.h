#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed set of threads, made once per run and joined when the pool goes away. The pool runs one
// job at a time on all of its workers at once.
class WorkerPool {
public:
    // 0: one worker per core.
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned size() const { return static_cast<unsigned>(threads_.size()); }

    // Calls job(worker) once on each worker, worker = 0 .. size() - 1, and returns at once. The
    // job must not throw; Wait() must come before the next Start().
    void Start(std::function<void(unsigned)> job);
    void Wait();

private:
    void Work(unsigned worker);
    void Shut();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    std::function<void(unsigned)> job_;
    unsigned long generation_ = 0;
    unsigned running_ = 0;
    bool shutdown_ = false;
};

// Calls body(i) for i = 0 .. n - 1 spread over the workers; rethrows the first exception.
void ParallelFor(WorkerPool& pool, int n, const std::function<void(int)>& body);
