#pragma once

#include <memory>
#include <string>

#include "engine/device/Device.h"

namespace engine {

struct WebRequest {
    bool done = false;
    std::string error;  // a network failure or an HTTP error status; empty on success
    std::string body;
};

class Http : public Service {
public:
    // An http or https GET, limited in time and size. It never blocks, and is done a frame later at the earliest.
    virtual std::shared_ptr<const WebRequest> Get(const std::string& url) = 0;
};

}  // namespace engine
