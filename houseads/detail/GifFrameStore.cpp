#include "houseads/detail/GifFrameStore.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/platform/StoredFile.h"
#include "houseads/detail/HouseAdFiles.h"

namespace houseads::detail {

namespace {

class Worker {
public:
    Worker() : thread_([this] { loop(); }) {}

    void push(GifStoreJob job) {
        {
            std::lock_guard lock(mutex_);
            queued_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    void settle(const std::string* name) {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [&] { return !holds(name); });
    }
    std::vector<std::string> takeFailures() {
        std::lock_guard lock(mutex_);
        return std::exchange(failures_, {});
    }
    int pending() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(queued_.size()) + (busy_ ? 1 : 0);
    }

private:
    // Whether a job of `name` (any job when null) is queued or being written.
    bool holds(const std::string* name) const {
        if (!name) return busy_ || !queued_.empty();
        if (busy_ && current_ == *name) return true;
        return std::any_of(queued_.begin(), queued_.end(), [&](const GifStoreJob& j) { return j.name == *name; });
    }
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return !queued_.empty(); });
            GifStoreJob job = std::move(queued_.front());
            queued_.pop_front();
            busy_ = true;
            current_ = job.name;
            lock.unlock();
            const bool stored = GifFrameStore::Write(job);
            job = {};  // the pictures are let go of before the job counts as done
            lock.lock();
            if (!stored) failures_.push_back(current_);
            busy_ = false;
            current_.clear();
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<GifStoreJob> queued_;
    std::string current_;
    bool busy_ = false;
    std::vector<std::string> failures_;
    std::thread thread_;
};

// Finishes the queued jobs when the process ends: made after the image codec was handed in (the
// first job comes after it), so it goes before the codec does.
struct SettleAtExit {
    Worker& worker;
    ~SettleAtExit() { worker.settle(nullptr); }
};

std::atomic<bool> workerMade{false};

// Made at the first job and never ended, as the picture decoder's worker: it lives as long as the
// process.
Worker& worker() {
    static Worker* w = new Worker();
    static SettleAtExit settleAtExit{*w};
    workerMade.store(true, std::memory_order_release);
    return *w;
}

// Null until the first job: asking never starts a thread.
Worker* madeWorker() { return workerMade.load(std::memory_order_acquire) ? &worker() : nullptr; }

void logFailures(Worker& w) {
    for (const std::string& name : w.takeFailures())
        engine::Debug::LogError("Gif could not be stored: " + ForLog(name));
}

}  // namespace

void GifFrameStore::Store(GifStoreJob job) { worker().push(std::move(job)); }

void GifFrameStore::Settle(const std::string& name) {
    if (Worker* w = madeWorker()) {
        w->settle(&name);
        logFailures(*w);
    }
}

void GifFrameStore::SettleAll() {
    if (Worker* w = madeWorker()) {
        w->settle(nullptr);
        logFailures(*w);
    }
}

void GifFrameStore::ReportFailures() {
    if (Worker* w = madeWorker()) logFailures(*w);
}

int GifFrameStore::pendingCount() {
    Worker* w = madeWorker();
    return w ? w->pending() : 0;
}

bool GifFrameStore::Write(const GifStoreJob& job) {
    // Write-once: existing files are kept, so an animation read from storage writes nothing.
    bool framesStored = true;
    for (std::size_t k = 0; k < job.framePaths.size(); ++k) {
        if (IsStoredFile(job.framePaths[k])) continue;
        const auto& frame = k < job.frames.size() ? job.frames[k] : nullptr;
        const auto png = frame ? frame->EncodeToPNG() : std::vector<std::uint8_t>{};
        framesStored = !png.empty() && engine::WriteFileAtomically(job.framePaths[k], png) && framesStored;
    }
    if (IsStoredFile(job.descriptionPath)) return true;
    // Written last and only after every frame: a description on disk vouches for its frames.
    return framesStored && WriteAtomically(job.descriptionPath, FormatGifDescription(job.description));
}

}  // namespace houseads::detail
