// The type of the configuration document being read; it decides which attribute groups apply and
// advances Local -> AGlobal -> Global as the three documents of a launch complete.
#pragma once

namespace ZelAdSdk {

enum class XML { Local = 0, Global = 1, AGlobal = 2 };

}  // namespace ZelAdSdk
