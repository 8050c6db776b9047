// Mutes standard error for as long as it lives: system libraries complain there about every
// device that they try and miss.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/disk_folder.h"

namespace quorral::platform {

class QuietConsole {
public:
    QuietConsole() {
        const OpenFile nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (_console && nowhere) dup2(nowhere.Descriptor(), STDERR_FILENO);
    }
    ~QuietConsole() {
        if (_console) dup2(_console.Descriptor(), STDERR_FILENO);
    }

private:
    OpenFile _console{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

}
