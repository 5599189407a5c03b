#pragma once
#include "foundation/ovd/ovd_value.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace orvane::ovd {

// Memory handed out in order from blocks that are freed together. What it holds is never
// destroyed one by one: cells inside a tree keep no hold on anything.
class tree_arena_t {
public:
    template <typename T>
    T* allocate(std::size_t count)
    {
        const std::size_t size = count * sizeof(T);
        const std::size_t skip = (alignof(T) - reinterpret_cast<std::uintptr_t>(next_) % alignof(T)) % alignof(T);
        if (size + skip > left_)
            return static_cast<T*>(allocate_in_new_block(size));
        std::byte* at = next_ + skip;
        next_ = at + size;
        left_ -= skip + size;
        return reinterpret_cast<T*>(at);
    }

private:
    // Blocks start aligned for any type.
    void* allocate_in_new_block(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t block_size_ = 4096;
};

// Aligned so a cell's tree address leaves room for its form and hold.
struct alignas(8) tree_t {
    // The cells outside the tree that keep it (the root decode gives and every copy).
    mutable std::atomic<std::size_t> holders{0};
    const std::uint8_t* first = nullptr;
    const std::uint8_t* end = nullptr;
    // The root container's start byte in the document and its storage.
    const std::uint8_t* root_first = nullptr;
    const void* root_container = nullptr;
    // Whether every container holds what the document holds in the same form: decoding met no
    // fault, dropped no member and kept every member key in place.
    bool as_decoded = true;
    key_table_t keys;
    // The key table lower-cased, for member keys when decoding asks for that.
    key_table_t lowered_keys;
    tree_arena_t arena;
};

} // namespace orvane::ovd
