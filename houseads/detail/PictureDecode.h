// House-ad pictures decoded off the main thread: one worker thread for the process takes the
// jobs in turn; a routine waits for its job a frame at a time and takes the texture on the main
// thread.
// A job whose routine went away still finishes and is then dropped. The worker lives as long as
// the process.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace houseads::detail {

class PictureDecode {
public:
    // Queues the decoding of `bytes`, which the caller has checked against the pixel budget.
    static std::shared_ptr<PictureDecode> Start(std::vector<std::uint8_t> bytes);

    bool done() const { return done_.load(std::memory_order_acquire); }
    // Blocks until the worker has finished the job.
    void wait() const { done_.wait(false, std::memory_order_acquire); }
    // The picture once done; null when the bytes did not decode.
    std::shared_ptr<engine::Texture2D> picture() const { return done() ? picture_ : nullptr; }

    // Decodes ever started in this process (tests tell a refusal before decoding by it), and
    // those not done yet.
    static std::uint64_t startedCount();
    static int pendingCount();

    // The worker's step.
    void run();

private:
    std::vector<std::uint8_t> bytes_;
    std::shared_ptr<engine::Texture2D> picture_;
    std::atomic<bool> done_{false};
};

}  // namespace houseads::detail
