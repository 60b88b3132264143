/*
 * Reports the app's version and build kind, both fixed at compile time.
 */
#include "platform/BuildInfo.h"

namespace platform {

std::string_view AppVersion() {
    return MAKEOVER_VERSION;
}

bool IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace platform
