/*
 * Checks how the game learns the date from a real HTTP reply, sent over loopback. A server thread
 * answers one request with a prepared head, curl fetches it for the provider, and frames run until
 * the provider's task ends. The server must outlive that task, because the host's responder refers
 * to it.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/network/network_time_provider.h"
#include "core/registry/persistent.h"
#include "platform/desktop/curl_http.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

/// Serves one request on loopback with the given head; an empty one never answers.
class LoopbackServer {
public:
    // Port 0 lets the system pick a free port, which getsockname reads back for the url. Listening
    // begins before the thread, so a client can connect as soon as the constructor returns.
    explicit LoopbackServer(std::string head) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_socket, generic, size), 0);
        listen(_socket, 1);
        getsockname(_socket, generic, &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        if (!head.empty()) _thread = std::jthread([this, head] { Answer(head); });
    }

    // On Linux the shutdown wakes a thread still waiting in accept, and assigning an empty thread
    // joins it. Closing comes last, so that the descriptor cannot be reused while the thread needs
    // it.
    ~LoopbackServer() {
        shutdown(_socket, SHUT_RDWR);
        _thread = {};
        close(_socket);
    }

    std::string url;

private:
    void Answer(const std::string& head) const {
        const int client = accept(_socket, nullptr, nullptr);
        char request[4096];
        recv(client, request, sizeof request, 0);
        const std::string response = head + "\r\nContent-Length: 0\r\n\r\n";
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
    }

    int _socket;
    std::jthread _thread;
};

using TimeServerTest = EngineTest;

// With the zone an hour ahead, 23:30 GMT is 00:30 on 6 March. The same hour would carry the last
// header past the year 9999, so it gives no date. A fetch without a date must also drop the one
// found before it.
TEST_F(TimeServerTest, TheDateIsTheHeadersInLocalTimeWhateverTheStatus) {
    const std::string date = "\r\nDate: Tue, 05 Mar 2024 23:30:00 GMT";
    const std::pair<std::string, std::optional<DateTime>> cases[] = {
        {"HTTP/1.1 200 OK" + date, DateTime(2024, 3, 6)},
        {"HTTP/1.1 200 OK", {}},
        {"HTTP/1.1 503 Service Unavailable" + date, DateTime(2024, 3, 6)},
        {"HTTP/1.1 200 OK\r\nDate: Tuesday, 05-Mar-24 23:30:00 GMT", {}},
        {"HTTP/1.1 200 OK\r\nDate: Fri, 31 Dec 9999 23:30:00 GMT", {}},
        {"", {}}};
    host.clock.ShiftZone(TimeSpan::FromHours(1));
    // Keeps curl from sending loopback requests through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", true);
    platform::CurlHttp http;
    auto& provider = CreatePersistent<NetworkTimeProvider>();

    for (const auto& [head, expected] : cases) {
        const LoopbackServer server(head);
        host.network.respond = [&] { return http.Get(server.url); };
        const RoutineHandle fetch = StartTask(&provider, provider.Initialize());
        while (fetch.IsRunning()) RunFrames();
        EXPECT_EQ(provider.CurrentDate(), expected) << head;
    }
}

}
}
