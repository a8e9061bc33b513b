/*
 * Keeps the handlers in a shared list that is not edited once published: a change copies the list,
 * edits the copy and swaps it in, starting again when another thread swapped first. Raise walks
 * the list it loaded, so changes made by a running handler do not disturb it.
 */
#include "mediation/AdEvent.h"

#include <algorithm>

namespace mediation {

AdEvent::Token AdEvent::Subscribe(Handler handler) {
    const Token token = nextToken_.fetch_add(1);
    auto current = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*current);
        // The handler is copied, not moved, because a failed swap repeats this step and needs it
        // again.
        copy->push_back({token, handler});
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(current, next));
    return token;
}

void AdEvent::Unsubscribe(Token token) {
    auto current = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*current);
        std::erase_if(*copy, [token](const Entry& e) { return e.token == token; });
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(current, next));
}

void AdEvent::Clear() { list_.store(std::make_shared<const List>()); }

bool AdEvent::Raise(const void* sender, const EventArgs& args) const {
    auto snapshot = list_.load();
    if (snapshot->empty()) return false;
    if (observer) observer();
    // An empty handler is skipped, since calling an empty std::function throws.
    for (const auto& e : *snapshot)
        if (e.handler) e.handler(sender, args);
    return true;
}

std::size_t AdEvent::subscriberCount() const { return list_.load()->size(); }

}  // namespace mediation
