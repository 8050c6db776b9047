/*
 * Counts errors, then passes each message to the installed sink or, without one, to standard
 * error.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace quorral::inline engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;
std::atomic<int> errorCount;

}

void SetLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void Log(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    // Held while the sink runs, so that lines do not interleave; a sink must therefore not call
    // Log or SetLogSink itself.
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", message);
    }
}

int LoggedErrorCount() {
    return errorCount;
}

}
