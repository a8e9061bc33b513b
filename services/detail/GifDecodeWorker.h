// The GIF decoder's worker thread and the hand-back to the main loop: jobs go to the worker one
// at a time; finished results wait until the end of a frame, where their callbacks run on the
// main thread. The worker belongs to the engine that started it and is joined when it goes.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "services/GifDecoder.h"

namespace services::detail {

class GifDecodeWorker : public engine::EngineSystem {
public:
    GifDecodeWorker();
    ~GifDecodeWorker() override;

    // The current engine's worker (added at start-up by services::AddEngineSystems); null when it
    // has none.
    static GifDecodeWorker* ForCurrentEngine();

    void Submit(std::vector<std::uint8_t> bytes, GifDecoder::Callback callback);
    int pending() const;
    void EndFrame() override;

private:
    struct Job {
        std::vector<std::uint8_t> bytes;
        GifDecoder::Callback callback;
    };
    struct Done {
        std::optional<DecodedGif> result;
        GifDecoder::Callback callback;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    int busy_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace services::detail
