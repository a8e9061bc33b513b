// Which configuration document a launch reads now: the parser picks the attribute groups by it
// and the fetch the next address; it advances Local -> AGlobal -> Global as the documents of a
// launch complete. The start-up scene shows the same value as its `xmltype`.
#pragma once

#include "adsdk/XML.h"

namespace ZelAdSdk {

struct DocumentKind {
    static inline XML xmltype = XML::Local;
};

}  // namespace ZelAdSdk
