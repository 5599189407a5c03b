// Preloaded into a run to see what a steady frame does: frames are counted at each buffer swap,
// and from frame FROM up to frame TO (ORVANE_PROBE_FRAMES="FROM:TO") every heap allocation
// (malloc, calloc, realloc, aligned forms; operator new comes through malloc) and every open or
// read of a regular file is recorded with its call stack. Allocations with a frame of the GL
// driver on their stack were made inside its own calls: they are listed apart, not counted; so
// are those inside the sound library's (OpenAL's) own calls, counted on their own.
// At frame TO the report goes to the file ORVANE_PROBE_REPORT names and the program ends there,
// as nothing after that frame is counted: the counts, then each distinct stack with its count, as
// "module+offset" frames for addr2line, each offset the call's own address as the module's
// symbols give it.
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

struct SDL_Window;

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

enum event_kind { allocation, driver_allocation, sound_allocation, file_open, file_read, kind_count };
const char* const kind_names[kind_count] = {"allocation", "driver allocation", "sound library allocation", "file open",
                                            "file read"};

constexpr int depth = 28;
constexpr int stack_slots = 2048;

struct stack_record {
    std::uint64_t hash = 0;
    event_kind kind = allocation;
    int frames = 0;
    void* at[depth] = {};
    unsigned long count = 0;
};

stack_record stacks[stack_slots];
std::atomic<unsigned long> totals[kind_count];
std::atomic_flag table_lock = ATOMIC_FLAG_INIT;
std::atomic<long> frame{0};
long window_from = -1, window_to = -1;
bool reported = false;
[[gnu::tls_model("initial-exec")]] thread_local bool inside = false; // the probe's own work, or a nested call it makes

bool in_window()
{
    const long now = frame.load(std::memory_order_relaxed);
    return now >= window_from && now < window_to && !reported;
}

// Frames of the GL driver and its loaders.
bool is_driver_module(const char* path)
{
    for (const char* part : {"libGL", "libEGL", "libgallium", "_dri.so", "libLLVM", "libglapi", "libgbm", "libdrm"})
        if (path && std::strstr(path, part))
            return true;
    return false;
}

void record(event_kind kind)
{
    inside = true;
    void* at[depth];
    const int frames = backtrace(at, depth);
    if (kind == allocation) {
        for (int i = 2; i < frames && kind == allocation; ++i) {
            Dl_info info{};
            if (dladdr(at[i], &info) && is_driver_module(info.dli_fname))
                kind = driver_allocation;
            else if (info.dli_fname && std::strstr(info.dli_fname, "libopenal"))
                kind = sound_allocation;
        }
    }
    totals[kind].fetch_add(1, std::memory_order_relaxed);
    std::uint64_t hash = 1469598103934665603ull ^ kind;
    for (int i = 2; i < frames; ++i)
        hash = (hash ^ reinterpret_cast<std::uintptr_t>(at[i])) * 1099511628211ull;
    while (table_lock.test_and_set(std::memory_order_acquire)) {
    }
    for (int probe = 0; probe < stack_slots; ++probe) {
        stack_record& slot = stacks[(hash + probe) % stack_slots];
        if (slot.count == 0) {
            slot.hash = hash;
            slot.kind = kind;
            slot.frames = frames - 2;
            std::memcpy(slot.at, at + 2, sizeof(void*) * (frames - 2));
        }
        if (slot.hash == hash) {
            ++slot.count;
            break;
        }
    }
    table_lock.clear(std::memory_order_release);
    inside = false;
}

void note_allocation()
{
    if (!inside && in_window())
        record(allocation);
}

bool regular_file(int fd)
{
    struct stat info{};
    return fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Records an open or a read of the descriptor when it is a regular file, in the window.
void note_file(int fd, event_kind kind)
{
    if (!inside && in_window() && regular_file(fd))
        record(kind);
}

// A frame as "module+offset". The stack holds return addresses; the byte before one is inside
// the call, which keeps a call that ends its function from reading as the next function. The
// offset is taken from the module's load bias, not from its first mapped byte, so that it is the
// address the module's symbols use whether it is a PIE, a library or a fixed-address program.
void write_frame(std::FILE* file, void* return_address)
{
    const auto* call = static_cast<const char*>(return_address) - 1;
    Dl_info info{};
    link_map* module = nullptr;
    if (dladdr1(call, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) && info.dli_fname && module)
        std::fprintf(file, "  %s+0x%lx\n", info.dli_fname, static_cast<unsigned long>(
                                                                reinterpret_cast<std::uintptr_t>(call) - module->l_addr));
    else
        std::fprintf(file, "  ?+%p\n", static_cast<const void*>(call));
}

void write_report()
{
    inside = true;
    reported = true;
    const char* path = std::getenv("ORVANE_PROBE_REPORT");
    std::FILE* file = path ? std::fopen(path, "w") : nullptr;
    if (!file)
        return;
    std::fprintf(file, "frames %ld to %ld\n", window_from, window_to);
    for (int k = 0; k < kind_count; ++k)
        std::fprintf(file, "%s: %lu\n", kind_names[k], totals[k].load());
    for (const stack_record& slot : stacks) {
        if (slot.count == 0)
            continue;
        std::fprintf(file, "stack %s %lu\n", kind_names[slot.kind], slot.count);
        for (int i = 0; i < slot.frames; ++i)
            write_frame(file, slot.at[i]);
    }
    std::fclose(file);
}

[[gnu::constructor]] void start()
{
    inside = true;
    if (const char* frames = std::getenv("ORVANE_PROBE_FRAMES"))
        std::sscanf(frames, "%ld:%ld", &window_from, &window_to);
    void* warm[2];
    backtrace(warm, 2); // loads the unwinder, which allocates, before any frame counts
    inside = false;
}

// The mode argument an open takes when it may create a file.
int creation_mode(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, int) : 0;
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The same interposer for a call and its 64-bit twin, which differ only in the symbol forwarded to.
constexpr char open_name[] = "open", open64_name[] = "open64";
constexpr char fopen_name[] = "fopen", fopen64_name[] = "fopen64";
constexpr char pread_name[] = "pread", pread64_name[] = "pread64";

template <const char* Name>
int open_noted(const char* path, int flags, int mode)
{
    static auto forward = next<int (*)(const char*, int, ...)>(Name);
    const int fd = forward(path, flags, mode);
    note_file(fd, file_open);
    return fd;
}

template <const char* Name>
std::FILE* fopen_noted(const char* path, const char* mode)
{
    static auto forward = next<std::FILE* (*)(const char*, const char*)>(Name);
    std::FILE* file = forward(path, mode);
    if (file)
        note_file(fileno(file), file_open);
    return file;
}

template <const char* Name>
ssize_t pread_noted(int fd, void* bytes, std::size_t size, off_t offset)
{
    static auto forward = next<ssize_t (*)(int, void*, std::size_t, off_t)>(Name);
    note_file(fd, file_read);
    return forward(fd, bytes, size, offset);
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    note_allocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    note_allocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    note_allocation();
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    note_allocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    note_allocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    note_allocation();
    *block = __libc_memalign(alignment, size);
    return *block ? 0 : ENOMEM;
}

void SDL_GL_SwapWindow(SDL_Window* window)
{
    static auto forward = next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    forward(window);
    if (frame.fetch_add(1) + 1 == window_to && !reported) {
        write_report();
        std::_Exit(0);
    }
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int mode = creation_mode(flags, args);
    va_end(args);
    return open_noted<open_name>(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int mode = creation_mode(flags, args);
    va_end(args);
    return open_noted<open64_name>(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...)
{
    static auto forward = next<int (*)(int, const char*, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const int mode = creation_mode(flags, args);
    va_end(args);
    const int fd = forward(folder, path, flags, mode);
    note_file(fd, file_open);
    return fd;
}

std::FILE* fopen(const char* path, const char* mode)
{
    return fopen_noted<fopen_name>(path, mode);
}

std::FILE* fopen64(const char* path, const char* mode)
{
    return fopen_noted<fopen64_name>(path, mode);
}

ssize_t read(int fd, void* bytes, std::size_t size)
{
    static auto forward = next<ssize_t (*)(int, void*, std::size_t)>("read");
    note_file(fd, file_read);
    return forward(fd, bytes, size);
}

ssize_t pread(int fd, void* bytes, std::size_t size, off_t offset)
{
    return pread_noted<pread_name>(fd, bytes, size, offset);
}

ssize_t pread64(int fd, void* bytes, std::size_t size, off_t offset)
{
    return pread_noted<pread64_name>(fd, bytes, size, offset);
}

ssize_t preadv(int fd, const struct iovec* parts, int count, off_t offset)
{
    static auto forward = next<ssize_t (*)(int, const struct iovec*, int, off_t)>("preadv");
    note_file(fd, file_read);
    return forward(fd, parts, count, offset);
}

} // extern "C"
