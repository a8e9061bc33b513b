/*
 * Keeps delayed calls in a list; EndFrame first takes out those now due, then runs them in the
 * order they were posted.
 */
#include "services/detail/RealTimeQueue.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace services::detail {

RealTimeQueue* RealTimeQueue::ForCurrentEngine() {
    return engine::Engine::exists() ? engine::Engine::current().GetSystem<RealTimeQueue>() : nullptr;
}

void RealTimeQueue::Post(double delaySeconds, std::function<void()> fn) {
    calls_.push_back({engine::Time::unscaledTimeD + delaySeconds, std::move(fn)});
}

void RealTimeQueue::EndFrame() {
    // The small margin lets a call run when rounding puts its due time just past the clock.
    const double now = engine::Time::unscaledTimeD + 1e-9;
    std::vector<Call> due;
    auto split = std::stable_partition(calls_.begin(), calls_.end(), [&](const Call& c) { return c.due > now; });
    std::move(split, calls_.end(), std::back_inserter(due));
    calls_.erase(split, calls_.end());
    for (auto& c : due) c.fn();  // a call may post more
}

}  // namespace services::detail
