#pragma once

#include <memory>
#include <string>

#include "engine/device/Device.h"

namespace engine {

struct ReviewOperation {
    bool done = false;
    bool failed = false;
    std::string info;  // what a successful request gives to launch the flow with
};

class ReviewService : public Service {
public:
    virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchFlow(const std::string& info) = 0;
};

}  // namespace engine
