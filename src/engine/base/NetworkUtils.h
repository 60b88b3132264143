#pragma once

namespace engine::NetworkUtils {

bool HasConnection();

}  // namespace engine::NetworkUtils
