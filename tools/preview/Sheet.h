#pragma once

#include <string>
#include <vector>

#include "platform/gl/Pixels.h"

namespace preview {

// Pictures in rows, each over its caption.
class Sheet {
public:
    void Add(const platform::Pixels& picture, std::string caption);
    platform::Pixels Arrange(int columns) const;  // 0 columns: as many as look well; a single picture stands alone

private:
    std::vector<std::pair<platform::Pixels, std::string>> _cells;
};

}  // namespace preview
