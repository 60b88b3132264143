#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Http.h"

namespace platform {

class CurlHttp : public engine::Http {
public:
    static constexpr size_t LargestAnswer = 2'000'000;

    explicit CurlHttp(double timeLimitSeconds = 20);
    ~CurlHttp() override;

    std::shared_ptr<const engine::WebRequest> Get(const std::string& url) override;
    // Also takes a file URL, so it is only for addresses that the user gave.
    std::shared_ptr<const engine::WebRequest> GetTrusted(const std::string& url);
    void Poll() override;
    void WaitForAll();

private:
    struct Transfer;
    std::shared_ptr<const engine::WebRequest> Start(const std::string& url, const char* protocols);

    double _timeLimitSeconds;
    void* _multi = nullptr;  // made at the first request: starting the library takes a while
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform
