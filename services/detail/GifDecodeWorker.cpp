/*
 * Decodes GIFs on one thread of its own: Submit queues a job, run decodes it outside the lock, and
 * EndFrame takes the finished results and calls back. One mutex guards both queues, the busy count
 * and the stop flag.
 */
#include "services/detail/GifDecodeWorker.h"

#include "engine/core/Engine.h"

namespace services::detail {

GifDecodeWorker::GifDecodeWorker() : thread_([this] { run(); }) {}

GifDecodeWorker::~GifDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // The join waits for a decode already under way; its result is then dropped without a
    // callback.
    thread_.join();
}

GifDecodeWorker* GifDecodeWorker::ForCurrentEngine() {
    return engine::Engine::exists() ? engine::Engine::current().GetSystem<GifDecodeWorker>() : nullptr;
}

void GifDecodeWorker::Submit(std::vector<std::uint8_t> bytes, GifDecoder::Callback callback) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(bytes), std::move(callback)});
    }
    wake_.notify_one();
}

int GifDecodeWorker::pending() const {
    std::lock_guard lock(mutex_);
    // busy_ counts the job that has left jobs_ but not yet reached done_.
    return static_cast<int>(jobs_.size() + done_.size()) + busy_;
}

void GifDecodeWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        // Decoding unlocked keeps Submit and EndFrame from waiting for it.
        lock.unlock();
        auto result = GifDecoder::DecodeNow(job.bytes.data(), job.bytes.size());
        lock.lock();
        --busy_;
        done_.push_back({std::move(result), std::move(job.callback)});
    }
}

void GifDecodeWorker::EndFrame() {
    std::vector<Done> ready;
    {
        // The swap lets callbacks run unlocked, so one may call Submit.
        std::lock_guard lock(mutex_);
        ready.swap(done_);
    }
    for (auto& d : ready) {
        if (!d.callback) continue;
        if (d.result)
            d.callback(std::move(d.result->frames), d.result->repeatCount, d.result->width, d.result->height);
        else
            d.callback(std::nullopt, -1, 0, 0);
    }
}

}  // namespace services::detail
