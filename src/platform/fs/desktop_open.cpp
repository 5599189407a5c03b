#include "platform/fs/desktop_open.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace orvane::platform::fs {

bool open_with_desktop(const std::string& target)
{
    // A leading dash would be read as an option of the handler.
    if (target.empty() || target.front() == '-')
        return false;
    std::string program = "xdg-open";
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // Reaped in the background: the handler may wait for the browser it starts.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

} // namespace orvane::platform::fs
