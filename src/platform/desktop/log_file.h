// Sends the game's log to a file of bounded size for as long as it lives.
#pragma once

#include <string>

namespace quorral::platform {

class LogFile {
public:
    /// The console gets errors, and with `verbose` everything.
    LogFile(const std::string& path, bool verbose);
    LogFile(const LogFile&) = delete;
    ~LogFile();
};

}
