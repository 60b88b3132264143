/*
 * Asks the device's system service afresh at each call and caches nothing.
 */
#include "engine/base/NetworkUtils.h"

#include "engine/device/System.h"
#include "engine/scene/World.h"

namespace engine::NetworkUtils {

bool HasConnection() {
    return TheDevice().system.InternetReachable();
}

}  // namespace engine::NetworkUtils
