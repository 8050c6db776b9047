// Real HTTP, through libcurl.
#pragma once

#include <atomic>

#include "engine/host/device.h"

namespace quorral::platform {

class CurlHttp : public HttpClient {
public:
    CurlHttp();
    ~CurlHttp() override;

    /// Follows no redirect and reads no body. Gives up after two seconds.
    std::optional<HttpResponse> Get(const std::string& url) override;
    /// Ends the requests under way and all later ones, so that quitting need not wait for them.
    void Abandon() { _abandoned = true; }

private:
    std::atomic<bool> _abandoned = false;
};

}
