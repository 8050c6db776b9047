/*
 * Tests the desktop clock, HTTP client and sound against the real system libraries. The HTTP tests
 * talk to a one-shot server on the loopback address, so they need no outside network. The clock
 * test injects a reader that refuses one clock, and the sound test uses a driver without a device.
 */
#include <arpa/inet.h>
#include <sys/socket.h>

#include <thread>

#include "engine/audio/audio_clip.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/openal_sound.h"
#include "platform/files/disk_folder.h"
#include "support/engine_test.h"

namespace quorral::platform {
namespace {

/// Asks a server on this machine that answers with these bytes and hangs up.
std::optional<HttpResponse> GetFromServerSaying(std::string_view reply) {
    // Keeps curl from sending the request through a proxy set in the environment.
    setenv("no_proxy", "*", true);
    const OpenFile listener(socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 lets the system choose a free port; getsockname then writes the chosen one back into
    // address for the URL.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener.Descriptor(), generic, size) || listen(listener.Descriptor(), 1) ||
        getsockname(listener.Descriptor(), generic, &size)) {
        throw std::runtime_error("Cannot listen");
    }
    // Declared after the listener, so the thread is joined before the socket closes. The socket is
    // already listening, so a request that comes before accept waits in the queue.
    const std::jthread server([&] {
        const OpenFile client(accept(listener.Descriptor(), nullptr, nullptr));
        char request[4096];
        // The request is read first, since closing a socket with unread data may reset the
        // connection and lose the reply.
        recv(client.Descriptor(), request, sizeof request, 0);
        // MSG_NOSIGNAL turns a client that has already hung up into an error instead of a SIGPIPE
        // that ends the test run.
        send(client.Descriptor(), reply.data(), reply.size(), MSG_NOSIGNAL);
    });
    return CurlHttp().Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)));
}

TEST(SystemClockTest, WithoutTheBootClockTheMonotonicClockStandsInAndTheChangeIsLoggedOnce) {
    // Static, so that the reader below can count without capturing anything.
    static int bootClockReads = 0;
    const SystemClock::ClockReader withoutBootClock = [](clockid_t clock, std::timespec* time) {
        if (clock != CLOCK_BOOTTIME) return clock_gettime(clock, time);
        ++bootClockReads;
        return -1;
    };
    std::vector<std::string> warnings;
    SetLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const SystemClock clock(withoutBootClock);
    std::timespec monotonic{};
    clock_gettime(CLOCK_MONOTONIC, &monotonic);
    const TimeSpan first = clock.SinceBoot();
    const TimeSpan second = clock.SinceBoot();
    // The sink refers to the local list of warnings, so it is removed before that list goes away.
    SetLogSink({});

    EXPECT_NEAR(first.TotalSeconds(), static_cast<double>(monotonic.tv_sec), 2);
    EXPECT_LE(first, second) << "it goes on, and never back";
    EXPECT_EQ(bootClockReads, 1) << "the choice is made once";
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(SystemClock().BootId().empty()) << "this system names its boot";
}

TEST(CurlHttpTest, AnErrorPageStillHasItsHeaders) {
    const auto response = GetFromServerSaying(
        "HTTP/1.1 503 Busy\r\nDATE: Tue, 05 Mar 2024 23:30:00 GMT\r\nContent-Length: 2\r\n\r\nno");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 503);
    // The server sent DATE, but names are stored in lower case. The value keeps its own colons.
    EXPECT_EQ(response->headers.at("date"), "Tue, 05 Mar 2024 23:30:00 GMT");
}

TEST(CurlHttpTest, SilenceAndOtherProtocolsAreNoAnswer) {
    EXPECT_FALSE(GetFromServerSaying(""));
    EXPECT_FALSE(CurlHttp().Get("file:///etc/passwd"));
}

using OpenAlSoundTest = EngineTest;

TEST_F(OpenAlSoundTest, AVoiceThatStartsPausedWaitsUntilItIsStopped) {
    // Selects the null backend of OpenAL Soft, and must be set before the sound opens its device.
    setenv("ALSOFT_DRIVERS", "null", true);
    OpenAlSound sound;
    const auto voice = sound.Play(AudioClip::Get("coin"), {.loop = true, .paused = true});
    sound.Play(AudioClip::Get("coin"), {});
    EXPECT_FALSE(sound.HasEnded(voice));
    // Leaving paused out sets it back to its default, so the voice plays on; being looped, it ends
    // only through Stop.
    sound.Change(voice, {.loop = true});
    EXPECT_FALSE(sound.HasEnded(voice));
    sound.Stop(voice);
    EXPECT_TRUE(sound.HasEnded(voice));
}

}
}
