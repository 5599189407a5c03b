#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// Leaves new elements uninitialised, so a file is read into its buffer without zeroing it first.
template <typename T>
struct uninitialized_allocator : std::allocator<T> {
    using std::allocator<T>::allocator;
    template <typename U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

using file_bytes_t = std::vector<std::uint8_t, uninitialized_allocator<std::uint8_t>>;

// Reads the data file that data category 5 names ("data\<name>.dat" beside the program, or
// in an archive) whole; nothing when it cannot be read.
std::optional<file_bytes_t> read_data_file(std::string_view name);

// Reads save file `number` of write category 1 ("save\save<number>.dat" in the write folder)
// whole; nothing when it does not exist.
std::optional<file_bytes_t> read_save_file(int number);

// Whether save file `number` exists (in the write folder; nothing is logged).
bool save_file_exists(int number);

// Writes save file `number` of write category 1 ("save\save<number>.dat" in the write folder)
// so that it is never left half written; false when the write failed.
bool write_save_file(int number, std::span<const std::uint8_t> bytes);

} // namespace orvane
