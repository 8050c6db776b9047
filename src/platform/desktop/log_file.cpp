#include "platform/desktop/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/base/log.h"

namespace quorral::platform {
namespace {

constexpr std::size_t LargestFile = 512 << 10;
constexpr std::size_t OlderFiles = 1;

spdlog::level::level_enum Translate(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}

LogFile::LogFile(const std::string& path, bool verbose) {
    using namespace spdlog::sinks;
    const auto console = std::make_shared<stderr_sink_mt>();
    console->set_level(verbose ? spdlog::level::info : spdlog::level::err);
    const auto file = std::make_shared<rotating_file_sink_mt>(path, LargestFile, OlderFiles);
    const auto logger =
        std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{console, file});
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // The last lines before a crash are the ones that matter.
    logger->flush_on(spdlog::level::info);
    // On a full disk there is nowhere to say that the log cannot be written.
    logger->set_error_handler([](const std::string&) {});
    SetLogSink([logger](LogLevel level, std::string_view line) {
        logger->log(Translate(level), spdlog::string_view_t(line.data(), line.size()));
    });
}

LogFile::~LogFile() {
    SetLogSink({});
}

}
