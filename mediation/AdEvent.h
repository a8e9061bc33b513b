// A class-level multicast event whose handler list is replaced by compare-and-swap, so adding or
// removing a handler is atomic and raising it reads the list once (a handler that unsubscribes
// while the event runs is still called this time).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mediation {

struct EventArgs {};

class AdEvent {
public:
    using Handler = std::function<void(const void* sender, const EventArgs& args)>;
    using Token = std::uint64_t;

    // Returns the token that removes this handler again.
    Token Subscribe(Handler handler);
    void Unsubscribe(Token token);
    void Clear();
    // Calls every handler subscribed at the moment of the call; false when there was none.
    bool Raise(const void* sender = nullptr, const EventArgs& args = {}) const;
    std::size_t subscriberCount() const;

    // Told of every raise that reached subscribers, without being one (tools that trace a run).
    std::function<void()> observer;

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<Token> nextToken_{1};
};

}  // namespace mediation
