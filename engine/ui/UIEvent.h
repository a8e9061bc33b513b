// The widgets' older name for the engine's one handler list (engine/core/HandlerList.h); new code
// names HandlerList.
#pragma once

#include "engine/core/HandlerList.h"

namespace engine {

template <class... Args>
using UIEvent = HandlerList<Args...>;

}  // namespace engine
