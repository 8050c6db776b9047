/*
 * Asks a web address for its status and headers through a libcurl that is loaded at run time. The
 * first Get loads the library and looks up its functions; after that each Get works on an easy
 * handle of its own, next to the shared function table and the _abandoned flag. During the
 * transfer curl calls back: TakeHeader collects the header lines, RefuseBody ends the transfer at
 * the first piece of body, and ShouldStop ends it once the client is abandoned. A load that failed
 * is not tried again.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace quorral::platform {
namespace {

/// The start-up waits for the answer, so this is the longest that a bad network holds it up.
constexpr long TimeoutMilliseconds = 2000;
/// Its interface has kept this number for two decades.
constexpr auto LibraryFile = "libcurl.so.4";

// Gets one header line, not zero-terminated. It is split at the first colon, so "Date: Mon 10:15"
// keeps the later one in its value. The status line "HTTP/1.1 200 OK" has no colon and is passed
// over. A repeated header replaces the earlier one.
std::size_t TakeHeader(char* data, std::size_t, std::size_t size, HttpResponse* response) {
    std::string_view line(data, size);
    line = line.substr(0, line.find_first_of("\r\n"));
    if (const auto colon = line.find(':'); colon != line.npos) {
        response->headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    // Any other count would make curl break off the transfer.
    return size;
}

// Taking none of the bytes makes curl stop with CURLE_WRITE_ERROR, which Get counts as success.
std::size_t RefuseBody(char*, std::size_t, std::size_t, void*) {
    return 0;
}

// Anything but zero aborts the transfer, and Get then has no answer. curl calls this because
// CURLOPT_NOPROGRESS is set to 0.
int ShouldStop(std::atomic<bool>* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *abandoned;
}

}

/// The functions that are used, found in the loaded library.
struct CurlHttp::Library {
    /// Empty when there is no libcurl to load.
    static std::unique_ptr<const Library> Load();

    // decltype takes just the signature from curl's header, so nothing here has to be linked.
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) setOption = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getInfo = nullptr;
};

std::unique_ptr<const CurlHttp::Library> CurlHttp::Library::Load() {
    // Never unloaded: it lasts as long as the process does.
    void* handle = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        LogWarning("[Http] Cannot load {}: {}", LibraryFile, dlerror());
        return nullptr;
    }
    auto library = std::make_unique<Library>();
    bool complete = true;
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        // One missing function rules out the whole library, so that Get never calls a null
        // pointer.
        complete = complete && function;
    };
    find(library->globalInit, "curl_global_init");
    find(library->globalCleanup, "curl_global_cleanup");
    find(library->easyInit, "curl_easy_init");
    find(library->easyCleanup, "curl_easy_cleanup");
    find(library->setOption, "curl_easy_setopt");
    find(library->perform, "curl_easy_perform");
    find(library->getInfo, "curl_easy_getinfo");
    if (!complete || library->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        LogWarning("[Http] {} is not usable", LibraryFile);
        return nullptr;
    }
    return library;
}

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // _library is set only after globalInit succeeded, so the two calls pair up.
    if (_library) _library->globalCleanup();
}

std::optional<HttpResponse> CurlHttp::Get(const std::string& url) {
    std::call_once(_loading, [this] { _library = Library::Load(); });
    const Library* curl = _library.get();
    if (!curl) return std::nullopt;
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl->easyInit(), curl->easyCleanup);
    CURL* request = owner.get();
    if (!request) return std::nullopt;
    HttpResponse response;
    // curl_easy_setopt is variadic and converts nothing: numbers must be passed as `long`, hence
    // 1L and 0L.
    const auto set = [&](CURLoption option, auto value) {
        curl->setOption(request, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT_MS, TimeoutMilliseconds);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name server that does not answer is waited for beyond the time-out.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_HEADERFUNCTION, TakeHeader);
    set(CURLOPT_HEADERDATA, &response);
    set(CURLOPT_WRITEFUNCTION, RefuseBody);
    set(CURLOPT_XFERINFOFUNCTION, ShouldStop);
    set(CURLOPT_XFERINFODATA, &_abandoned);
    set(CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl->perform(request);
    if (result != CURLE_OK && result != CURLE_WRITE_ERROR) return std::nullopt;
    long status = 0;
    curl->getInfo(request, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}
