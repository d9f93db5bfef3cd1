/*
 * Keeps a fixed set of threads waiting and hands all of them the same job by raising a generation
 * number. Start publishes the job under the mutex, each worker runs it unlocked and counts itself
 * out, and the last one wakes Wait. ParallelFor adds a shared index, from which the workers take
 * the next item as they become free.
 */
#include "worker_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>

WorkerPool::WorkerPool(unsigned threads) {
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads_.reserve(threads);
    try {
        for (unsigned worker = 0; worker < threads; ++worker)
            threads_.emplace_back(&WorkerPool::Work, this, worker);
    } catch (...) {
        // The destructor does not run when a constructor throws, and destroying a joinable
        // std::thread ends the program, so the threads already started are joined here.
        Shut();
        throw;
    }
}

WorkerPool::~WorkerPool() {
    Shut();
}

void WorkerPool::Shut() {
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
    }
    started_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

void WorkerPool::Start(std::function<void(unsigned)> job) {
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(job);
        running_ = size();
        ++generation_;
    }
    started_.notify_all();
}

void WorkerPool::Wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
}

void WorkerPool::Work(unsigned worker) {
    unsigned long seen = 0;
    for (;;) {
        std::unique_lock lock(mutex_);
        // Comparing with seen stops a worker from running one job twice, and lets a worker that
        // comes late to the wait still find a job whose notification it missed.
        started_.wait(lock, [&] { return shutdown_ || generation_ != seen; });
        if (shutdown_)
            return;
        seen = generation_;
        lock.unlock();
        job_(worker);
        lock.lock();
        if (--running_ == 0)
            finished_.notify_all();
    }
}

void ParallelFor(WorkerPool& pool, int n, const std::function<void(int)>& body) {
    std::atomic<int> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    pool.Start([&](unsigned) {
        for (int i; (i = next.fetch_add(1)) < n;) {
            try {
                body(i);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                // Pushes the index to the end so that no worker takes another item; bodies already
                // under way still finish.
                next.store(n);
            }
        }
    });
    pool.Wait();
    if (failure)
        std::rethrow_exception(failure);
}
