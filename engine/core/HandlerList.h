// A list of handlers that components register with and remove again by id: a button's click, a
// slider's value, the input manager's movement and combat input, the health-change notification.
//
// Changes during a call: a handler removed while the list runs (by itself or by another handler)
// is not called after its removal, not even later in that same run; a handler added while the
// list runs is first called by the next Invoke. A handler may Invoke the list again; the inner
// run follows the same rules.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id that RemoveListener takes (never 0).
    int AddListener(Handler handler) {
        entries_.push_back({nextId_, std::make_shared<Registered>(std::move(handler))});
        return nextId_++;
    }
    // Unknown ids (already removed, or 0 for "never registered") are ignored.
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) {
            if (e.id != id) return false;
            e.registered->live = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (const Entry& e : entries_) e.registered->live = false;
        entries_.clear();
    }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) const {
        // The entries as they are now; each one's live flag tells whether it was removed since.
        std::vector<Entry> running = entries_;
        for (const Entry& e : running)
            if (e.registered->live && e.registered->handler) e.registered->handler(args...);
    }

private:
    struct Registered {
        explicit Registered(Handler h) : handler(std::move(h)) {}
        Handler handler;
        bool live = true;
    };
    struct Entry {
        int id;
        std::shared_ptr<Registered> registered;
    };

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
