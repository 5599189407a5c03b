// Preloaded into a run to count its heap allocations: every malloc, calloc and realloc (operator
// new comes through malloc). The count goes to the file ORVANE_ALLOCATION_COUNT names at exit.
#include <atomic>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

std::atomic<unsigned long long> allocations{0};

[[gnu::destructor]] void write_count()
{
    if (const char* path = std::getenv("ORVANE_ALLOCATION_COUNT"))
        if (std::FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%llu\n", allocations.load());
            std::fclose(file);
        }
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

} // extern "C"
