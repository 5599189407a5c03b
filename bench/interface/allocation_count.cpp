// The program's allocation functions, counting every allocation and the bytes in use (in a file
// of their own, so no caller inlines them).
#include "allocation_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> bytes_in_use{0};
} // namespace

std::int64_t allocation_count()
{
    return allocations;
}

std::int64_t heap_bytes_in_use()
{
    return bytes_in_use;
}

void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    ++allocations;
    bytes_in_use += std::int64_t(malloc_usable_size(block));
    return block;
}

void operator delete(void* block) noexcept
{
    if (!block)
        return;
    bytes_in_use -= std::int64_t(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}
