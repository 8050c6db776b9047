#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <memory>

#include "engine/base/strings.h"

namespace quorral::platform {
namespace {

/// The start-up waits for the answer, so this is the longest that a bad network holds it up.
constexpr long TimeoutMilliseconds = 2000;

std::size_t TakeHeader(char* data, std::size_t, std::size_t size, HttpResponse* response) {
    std::string_view line(data, size);
    line = line.substr(0, line.find_first_of("\r\n"));
    if (const auto colon = line.find(':'); colon != line.npos) {
        response->headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return size;
}

std::size_t RefuseBody(char*, std::size_t, std::size_t, void*) {
    return 0;
}

int ShouldStop(std::atomic<bool>* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *abandoned;
}

}

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() {
    curl_global_cleanup();
}

std::optional<HttpResponse> CurlHttp::Get(const std::string& url) {
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    if (!request) return std::nullopt;
    HttpResponse response;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name server that does not answer is waited for beyond the time-out.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(request, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, RefuseBody);
    curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, ShouldStop);
    curl_easy_setopt(request, CURLOPT_XFERINFODATA, &_abandoned);
    curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(request);
    if (result != CURLE_OK && result != CURLE_WRITE_ERROR) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}
