/*
 * Forwards common queries and messages to the owning object, and runs this component's own
 * handlers for messages delivered to it. The owner pointer is used unchecked, so the component
 * must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Component::SendMessage(const std::string& message, const MessageArg& arg) const {
    gameObject_->SendMessage(message, arg);
}

// One handler is kept for each message: registering again replaces the earlier one.
void Component::OnMessage(const std::string& message, MessageHandler handler) {
    if (!messageHandlers_) messageHandlers_ = std::make_unique<std::unordered_map<std::string, MessageHandler>>();
    (*messageHandlers_)[message] = std::move(handler);
}

// A message without a handler here is silently ignored.
void Component::DeliverMessage(const std::string& message, const MessageArg& arg) {
    if (!messageHandlers_) return;
    auto it = messageHandlers_->find(message);
    if (it == messageHandlers_->end()) return;
    auto handler = it->second;  // the handler may replace itself
    handler(arg);
}

}  // namespace engine
