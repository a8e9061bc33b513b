// A list of callbacks that components register with and remove again by id (input handlers, the
// health-change notification). Handlers added or removed while the list runs count from the
// next call, so a handler may unregister itself.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kit {

template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id that RemoveListener takes.
    int AddListener(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    // Unknown ids (already removed, or 0 for "never registered") are ignored.
    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    int listenerCount() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& [id, handler] : snapshot) {
            if (handler && stillRegistered(id)) handler(args...);
        }
    }

private:
    bool stillRegistered(int id) const {
        for (auto& h : handlers_)
            if (h.first == id) return true;
        return false;
    }

    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace kit
