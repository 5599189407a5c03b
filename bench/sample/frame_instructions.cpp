// Preloaded into a run under callgrind started with --instr-atstart=no: frames are counted at
// each buffer swap, and only frames FROM+1 to TO (ORVANE_COUNT_FRAMES="FROM:TO", the work
// between swap FROM and swap TO) are instrumented, so the dump holds those frames' instructions
// alone and the frames before them run at the tool's uninstrumented speed.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

struct SDL_Window;

namespace {

long count_from = 0, count_to = 0;
long frame = 0;

[[gnu::constructor]] void start()
{
    if (const char* frames = std::getenv("ORVANE_COUNT_FRAMES"))
        std::sscanf(frames, "%ld:%ld", &count_from, &count_to);
    if (count_from < 1 || count_to <= count_from)
        count_from = count_to = 0;
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto forward = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    forward(window);
    ++frame;
    if (count_to == 0)
        return;
    if (frame == count_from) {
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
    } else if (frame == count_to) {
        CALLGRIND_DUMP_STATS;
        CALLGRIND_STOP_INSTRUMENTATION;
    }
}
