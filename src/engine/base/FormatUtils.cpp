/*
 * Splits the text at the colon and reads each half through Json's lenient conversion, so a half
 * that is not a number becomes 0.
 */
#include "engine/base/FormatUtils.h"

#include "engine/base/Json.h"
#include "engine/base/LoggingUtils.h"
#include "engine/base/Strings.h"

namespace engine::FormatUtils {

Vec2 StringToVector2(std::string_view value) {
    const auto parts = Split(value, ':');
    if (parts.size() == 2) return {Json::OfText(parts[0]).Float(), Json::OfText(parts[1]).Float()};
    LoggingUtils::LOGE("The format should be (x:y)");
    return {0, 0};
}

}  // namespace engine::FormatUtils
