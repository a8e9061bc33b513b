// The kit's older name for the engine's one handler list (engine/core/HandlerList.h); new code
// names engine::HandlerList.
#pragma once

#include "engine/core/HandlerList.h"

namespace kit {

template <class... Args>
using HandlerList = engine::HandlerList<Args...>;

}  // namespace kit
