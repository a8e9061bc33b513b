// Reading the object a fighter message carries ("ItemInRange", "ItemOutOfRange", "OnPickup").
#pragma once

#include <any>

#include "engine/core/GameObject.h"

namespace game::detail {

// The object the message was sent with; null when it carries none (or something else).
inline engine::GameObject* ObjectArgument(const engine::MessageArg& arg) {
    if (auto* go = std::any_cast<engine::GameObject*>(&arg)) return *go;
    return nullptr;
}

}  // namespace game::detail
