// The game's log. Errors are counted, so that tests and the driver can fail on them.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace quorral::inline engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends every later line to `sink`; an empty one restores the default, which prints warnings and
/// errors on standard error.
void SetLogSink(LogSink sink);
/// Safe on any thread.
void Log(LogLevel level, std::string_view message);
/// How many errors this process has logged.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs game code on the engine's behalf: an exception is logged as an error and goes no further.
template <class Function>
void RunLogged(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        LogError("[{}] {}", where, error.what());
    }
}

}
