// Real HTTP, through libcurl.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/host/device.h"

namespace quorral::platform {

/// libcurl brings some twenty libraries with it, and linking them all held up every start. The
/// first request loads it instead, on its worker, while the loading screen is drawn.
class CurlHttp : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;

    /// Follows no redirect and reads no body. Gives up after two seconds. Without libcurl there is
    /// never an answer.
    std::optional<HttpResponse> Get(const std::string& url) override;
    /// Ends the requests under way and all later ones, so that quitting need not wait for them.
    void Abandon() { _abandoned = true; }

private:
    struct Library;

    std::atomic<bool> _abandoned = false;
    std::once_flag _loading;
    /// Empty until the first request, and when libcurl could not be loaded.
    std::unique_ptr<const Library> _library;
};

}
