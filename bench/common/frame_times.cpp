// Preloaded into a run of the program to time its frames (bench/camp/camp_frame,
// bench/interface/floor_frame): frames are counted at each buffer swap, and for
// frames FROM to TO (ORVANE_FRAME_TIMES="FROM:TO") the wall time since the swap before is kept.
// At frame TO the times go to the file ORVANE_FRAME_TIMES_REPORT names, one line a frame:
// "<frame> <nanoseconds>".
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

struct SDL_Window;

namespace {

constexpr long most_frames = 1 << 14;

long window_from = 0, window_to = 0;
long frame = 0;
std::chrono::steady_clock::time_point last_swap;
std::array<long long, most_frames> durations;

void write_report()
{
    const char* path = std::getenv("ORVANE_FRAME_TIMES_REPORT");
    std::FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (!file)
        return;
    for (long at = window_from; at <= window_to; ++at)
        std::fprintf(file, "%ld %lld\n", at, durations[std::size_t(at - window_from)]);
    std::fclose(file);
}

[[gnu::constructor]] void start()
{
    if (const char* frames = std::getenv("ORVANE_FRAME_TIMES"))
        std::sscanf(frames, "%ld:%ld", &window_from, &window_to);
    if (window_from < 1 || window_to < window_from || window_to - window_from >= most_frames)
        window_from = window_to = 0;
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto forward = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    forward(window);
    const auto now = std::chrono::steady_clock::now();
    ++frame;
    if (window_to != 0 && frame >= window_from && frame <= window_to)
        durations[std::size_t(frame - window_from)] =
            std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_swap).count();
    last_swap = now;
    if (window_to != 0 && frame == window_to)
        write_report();
}
