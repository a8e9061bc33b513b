/*
 * Keeps the one settings object as a function-local static.
 */
#include "menus/Singleton_Cls.h"

namespace menus {

Singleton_Cls& Singleton_Cls::Instance() {
    static Singleton_Cls instance;
    return instance;
}

}  // namespace menus
