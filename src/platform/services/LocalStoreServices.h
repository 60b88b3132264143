/*
 * Stands in for the store with two services that share a log. Starting sponsored video is a single
 * record, while reviews have two steps that finish only when polled.
 */
#pragma once

#include "engine/device/ReviewService.h"
#include "engine/device/SponsoredVideoService.h"
#include "platform/files/JsonLines.h"
#include "platform/services/Completions.h"

// There is no store behind these: each request becomes a line of the given log.
namespace platform {

class LocalSponsoredVideo : public engine::SponsoredVideoService {
public:
    explicit LocalSponsoredVideo(JsonLines& requests) : _requests(requests) {}

    void Start(const Settings& settings) override;

private:
    // Borrowed, so the log must outlive the service.
    JsonLines& _requests;
};

class LocalReview : public engine::ReviewService {
public:
    explicit LocalReview(JsonLines& requests) : _requests(requests) {}

    // Both steps take the same path and differ only in the name that is logged.
    std::shared_ptr<const engine::ReviewOperation> RequestFlow() override { return Record("request"); }
    std::shared_ptr<const engine::ReviewOperation> LaunchFlow(const std::string& /*info*/) override {
        return Record("launch");
    }
    // Without this call no operation is ever done, and a caller waiting for one would wait on.
    void Poll() override { _completions.Deliver(); }

private:
    std::shared_ptr<const engine::ReviewOperation> Record(const char* request);

    JsonLines& _requests;
    Completions _completions;
};

}  // namespace platform
