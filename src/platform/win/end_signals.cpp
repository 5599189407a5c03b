#include "platform/win/end_signals.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <sys/time.h>

namespace orvane::platform::win {

namespace {

volatile std::sig_atomic_t end_requested = 0;
bool end_taken = false;

void on_end_signal(int)
{
    end_requested = 1;
    // The disposition went back to the default with this delivery (SA_RESETHAND): a second
    // signal ends the process. The profiling timer's default action ends one that hangs on its
    // way out; it counts the process's own time, which a loaded machine does not stretch.
    itimerval grace{};
    grace.it_value.tv_sec = end_grace_seconds;
    setitimer(ITIMER_PROF, &grace, nullptr);
}

} // namespace

void install_end_signals()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool take_end_request()
{
    if (!end_requested)
        return false;
    end_requested = 0;
    end_taken = true;
    return true;
}

bool session_ended()
{
    return end_taken;
}

} // namespace orvane::platform::win
