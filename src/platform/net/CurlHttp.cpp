/*
 * Fetches addresses through libcurl's multi interface without blocking the caller. Start hands out
 * a request at once, but its body arrives only while Poll or WaitForAll runs, so one of them has
 * to be called until it is done. Poll then fills in the error, sets the done flag and drops the
 * transfer, while the caller's shared pointer keeps the answer alive.
 */
#include "platform/net/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr const char* WebProtocols = "http,https";

// Returning less than `count` makes curl stop with CURLE_WRITE_ERROR, which ErrorOf puts into
// words. An answer of exactly LargestAnswer bytes still passes.
size_t Receive(char* bytes, size_t /*one*/, size_t count, void* request) {
    std::string& body = static_cast<engine::WebRequest*>(request)->body;
    if (body.size() + count > CurlHttp::LargestAnswer) return 0;
    body.append(bytes, count);
    return count;
}

// The status goes first, because curl counts a 404 page as a successful transfer. A file URL has
// status 0, so there the result decides. An empty string means success.
std::string ErrorOf(CURL* easy, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300) return fmt::format("HTTP {}", status);
    if (result == CURLE_WRITE_ERROR) return "the answer is too large";
    return result == CURLE_OK ? "" : curl_easy_strerror(result);
}

}  // namespace

struct CurlHttp::Transfer {
    explicit Transfer(CURLM* owner) : multi(owner) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // A handle must leave the multi handle before it is cleaned up, so transfers have to go before
    // `multi` does.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    // Curl writes to the request through a raw pointer; this share keeps it valid even if the
    // caller lets go of its own.
    std::shared_ptr<engine::WebRequest> request = std::make_shared<engine::WebRequest>();
};

CurlHttp::CurlHttp(double timeLimitSeconds) : _timeLimitSeconds(timeLimitSeconds) {}

CurlHttp::~CurlHttp() {
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

std::shared_ptr<const engine::WebRequest> CurlHttp::Get(const std::string& url) {
    return Start(url, WebProtocols);
}

std::shared_ptr<const engine::WebRequest> CurlHttp::GetTrusted(const std::string& url) {
    return Start(url, "http,https,file");
}

std::shared_ptr<const engine::WebRequest> CurlHttp::Start(const std::string& url, const char* protocols) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    const Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>(_multi));
    curl_easy_setopt(transfer.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.easy, CURLOPT_PROTOCOLS_STR, protocols);
    // An address that starts with "https:" cannot be redirected to plain http, and no redirect
    // leads to a file, not even from GetTrusted.
    curl_easy_setopt(transfer.easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : WebProtocols);
    curl_easy_setopt(transfer.easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.easy, CURLOPT_MAXREDIRS, 5L);
    // Covers the whole transfer, redirects included: 20 seconds become 20000.
    curl_easy_setopt(transfer.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeLimitSeconds * 1000));
    curl_easy_setopt(transfer.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.easy, CURLOPT_QUICK_EXIT, 1L);  // or a timeout would wait for a name lookup that hangs
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer.easy, CURLOPT_WRITEDATA, transfer.request.get());
    curl_multi_add_handle(_multi, transfer.easy);
    return transfer.request;
}

void CurlHttp::Poll() {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        for (const auto& transfer : _transfers) {
            if (message->msg != CURLMSG_DONE || transfer->easy != message->easy_handle) continue;
            transfer->request->error = ErrorOf(transfer->easy, message->data.result);
            transfer->request->done = true;
        }
    }
    // Erasing waits until all messages are read, since removing a handle invalidates its message
    // and would disturb the loop over the transfers.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->request->done; });
}

void CurlHttp::WaitForAll() {
    // Sleeps until there is network activity, for at most 50 ms at a time, instead of spinning on
    // Poll.
    for (Poll(); !_transfers.empty(); Poll()) curl_multi_poll(_multi, nullptr, 0, 50, nullptr);
}

}  // namespace platform
