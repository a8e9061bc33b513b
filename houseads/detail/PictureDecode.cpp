#include "houseads/detail/PictureDecode.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace houseads::detail {

namespace {

std::atomic<std::uint64_t> started{0};
std::atomic<int> pending{0};

class Worker {
public:
    Worker() : thread_([this] { loop(); }) {}
    void push(std::shared_ptr<PictureDecode> job) {
        {
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // At exit: queued jobs are dropped and the one being decoded is waited for, so no decode runs
    // while the process takes down what decoding uses (the image codec is a static of its own).
    void stop() {
        std::unique_lock lock(mutex_);
        stopped_ = true;
        pending.fetch_sub(static_cast<int>(jobs_.size()), std::memory_order_relaxed);
        jobs_.clear();
        idle_.wait(lock, [&] { return !busy_; });
    }

private:
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return !jobs_.empty(); });
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job->run();
            job.reset();
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<PictureDecode>> jobs_;
    bool busy_ = false;
    bool stopped_ = false;
    std::thread thread_;
};

// Stops the worker when the process ends; made after the codec was handed in, so it goes first.
struct StopAtExit {
    Worker& worker;
    ~StopAtExit() { worker.stop(); }
};

// Made once and never ended: the picture decoders keep per-thread state (their error text) that
// only the thread's own end would free, and a worker that lives as long as the process keeps it
// reachable. At exit it stops taking jobs (see StopAtExit) and stays blocked until the end.
Worker& worker() {
    static Worker* w = new Worker();
    static StopAtExit stopAtExit{*w};
    return *w;
}

}  // namespace

std::shared_ptr<PictureDecode> PictureDecode::Start(std::vector<std::uint8_t> bytes) {
    auto job = std::make_shared<PictureDecode>();
    job->bytes_ = std::move(bytes);
    started.fetch_add(1, std::memory_order_relaxed);
    pending.fetch_add(1, std::memory_order_relaxed);
    worker().push(job);
    return job;
}

std::uint64_t PictureDecode::startedCount() { return started.load(std::memory_order_relaxed); }

int PictureDecode::pendingCount() { return pending.load(std::memory_order_relaxed); }

void PictureDecode::run() {
    // The size a picture is made in before its bytes give it its own.
    auto texture = std::make_shared<engine::Texture2D>(512, 512);
    if (texture->LoadImage(bytes_)) picture_ = std::move(texture);
    std::vector<std::uint8_t>().swap(bytes_);
    done_.store(true, std::memory_order_release);
    done_.notify_all();
    pending.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace houseads::detail
