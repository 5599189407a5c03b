#include "effect/toolkit/particle_storage.h"

#include <array>
#include <mutex>
#include <new>

namespace {

// GCC tells of the address sanitizer by a macro, Clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif
#else
constexpr bool pooled = true;
#endif

// Sizes are kept in classes of 16 bytes up to 1,024, beyond every particle class; a larger
// object takes its memory from the heap.
constexpr std::size_t size_grain = 16;
constexpr std::size_t largest_pooled_size = 1024;

struct free_block_t {
    free_block_t* next;
};

struct free_lists_t {
    std::mutex lock;
    std::array<free_block_t*, largest_pooled_size / size_grain> heads{};
};

// Never destroyed: particles can end while the program's statics are being torn down.
free_lists_t& free_lists()
{
    static free_lists_t* lists = new free_lists_t;
    return *lists;
}

bool is_pooled(std::size_t size)
{
    return pooled && size > 0 && size <= largest_pooled_size;
}

std::size_t size_class(std::size_t size)
{
    return (size - 1) / size_grain;
}

} // namespace

namespace efEffect {

void* take_particle_storage(std::size_t size)
{
    if (!is_pooled(size))
        return ::operator new(size);
    const std::size_t kind = size_class(size);
    free_lists_t& lists = free_lists();
    {
        std::lock_guard lock(lists.lock);
        if (free_block_t* block = lists.heads[kind]) {
            lists.heads[kind] = block->next;
            return block;
        }
    }
    return ::operator new((kind + 1) * size_grain);
}

void give_back_particle_storage(void* storage, std::size_t size)
{
    if (!storage)
        return;
    if (!is_pooled(size)) {
        ::operator delete(storage);
        return;
    }
    const std::size_t kind = size_class(size);
    free_lists_t& lists = free_lists();
    std::lock_guard lock(lists.lock);
    auto* block = static_cast<free_block_t*>(storage);
    block->next = lists.heads[kind];
    lists.heads[kind] = block;
}

bool particle_storage_is_pooled()
{
    return pooled;
}

} // namespace efEffect
