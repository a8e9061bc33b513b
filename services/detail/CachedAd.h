// One cached ad of a network that keeps its readiness inside the SDK: a load in flight or a
// filled ad waiting to be shown. Results come from the ad sandbox on the main loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/AdSandbox.h"

namespace services::detail {

class CachedAd {
public:
    CachedAd(std::string network, AdKind kind) : network_(std::move(network)), kind_(kind) {}

    bool ready() {
        prime();
        return ready_;
    }
    bool loading() const { return loading_; }
    // Starts a load unless one is in flight or an ad is waiting; `result` hears how it ended.
    void load(const std::string& unit, std::function<void(bool, const std::string&)> result = {}) {
        prime();
        if (ready_ || loading_) return;
        loading_ = true;
        std::weak_ptr<int> alive = alive_;
        AdSandbox::Load(network_, kind_, unit, [this, alive, result](bool filled, const std::string& error) {
            if (alive.expired()) return;
            loading_ = false;
            ready_ = filled;
            if (result) result(filled, error);
        });
    }
    // Takes the waiting ad for a show; false when there was none.
    bool take() {
        prime();
        if (!ready_) return false;
        ready_ = false;
        return true;
    }
    void reset() {
        ready_ = loading_ = false;
        alive_ = std::make_shared<int>(0);
    }

private:
    // A (network, kind) newly forced to Ready has an ad cached at once.
    void prime() {
        const auto generation = AdSandbox::ReadyGeneration(network_, kind_);
        if (generation == seenGeneration_) return;
        seenGeneration_ = generation;
        if (!loading_) ready_ = true;
    }

    std::string network_;
    std::uint64_t seenGeneration_ = 0;
    AdKind kind_;
    bool ready_ = false;
    bool loading_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace services::detail
