// Which side a fighter model is built for. The two sides turn differently towards their facing
// and write different animator parameters, so the model and its controller depend on it.
#pragma once

namespace content {

enum class FighterRole { Player, Opponent };

}  // namespace content
