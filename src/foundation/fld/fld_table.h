#pragma once
#include "foundation/files/data_file.h"

#include <algorithm>
#include <concepts>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane {

// The rows of a table file, inside the buffer that holds them (the whole file image, unless
// they were reordered).
struct fld_rows_t {
    file_bytes_t buffer;
    std::uint8_t* first = nullptr;
    std::uint8_t* end = nullptr;
};

namespace fld_detail {
// Stands for "no ordering" (rows stay in file order) and "no step on the fresh rows".
struct no_operate {};

// An order that names the integral key it compares rows by (Less::key_of).
template <typename Less, typename Row>
concept keyed_order = requires(const Row& row) {
    { Less::key_of(row) } -> std::integral;
};

// A key's bits, unsigned, in the key's order.
template <typename Key>
auto ordered_bits(Key key)
{
    using bits_t = std::make_unsigned_t<Key>;
    auto bits = bits_t(key);
    if constexpr (std::is_signed_v<Key>)
        bits ^= bits_t(1) << (sizeof(bits_t) * 8 - 1);
    return bits;
}

// Orders rows by key with a least-significant-byte radix sort of (key, file position) entries,
// which is stable, then gathers each row once into a buffer of their own, which `rows` then
// names in place of the file image.
template <typename Row, typename KeyOf>
void radix_sort_rows(fld_rows_t& rows, KeyOf key_of)
{
    const std::span<const Row> from(reinterpret_cast<const Row*>(rows.first), reinterpret_cast<const Row*>(rows.end));
    using bits_t = decltype(ordered_bits(key_of(from[0])));
    struct entry_t {
        bits_t key;
        std::uint32_t position;
    };
    std::vector<entry_t, uninitialized_allocator<entry_t>> entries(from.size()), spare(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        entries[i] = {ordered_bits(key_of(from[i])), std::uint32_t(i)};
    for (unsigned shift = 0; shift < sizeof(bits_t) * 8; shift += 8) {
        std::size_t starts[256] = {};
        for (const entry_t& entry : entries)
            ++starts[(entry.key >> shift) & 0xFF];
        if (starts[(entries[0].key >> shift) & 0xFF] == entries.size())
            continue; // every key has this byte
        std::size_t start = 0;
        for (std::size_t& count : starts)
            start += std::exchange(count, start);
        for (const entry_t& entry : entries)
            spare[starts[(entry.key >> shift) & 0xFF]++] = entry;
        entries.swap(spare);
    }
    // The rows are read in no order: ask for each some rows ahead.
    constexpr std::size_t prefetch_distance = 16;
    file_bytes_t sorted(from.size_bytes());
    Row* to = reinterpret_cast<Row*>(sorted.data());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + prefetch_distance < entries.size()) {
            const auto* ahead = reinterpret_cast<const char*>(&from[entries[i + prefetch_distance].position]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + sizeof(Row) - 1);
        }
        std::memcpy(&to[i], &from[entries[i].position], sizeof(Row));
    }
    rows.buffer = std::move(sorted);
    rows.first = rows.buffer.data();
    rows.end = rows.first + from.size_bytes();
}

// Orders rows stably, so rows with equal keys keep their file order; rows already in order
// (as tables are mostly written) stay as they are.
template <typename Row, typename Less>
void sort_rows(fld_rows_t& rows, Less less)
{
    const std::span<Row> all(reinterpret_cast<Row*>(rows.first), reinterpret_cast<Row*>(rows.end));
    if (std::is_sorted(all.begin(), all.end(), less))
        return;
    if constexpr (keyed_order<Less, Row>)
        radix_sort_rows<Row>(rows, [](const Row& row) { return Less::key_of(row); });
    else
        std::stable_sort(all.begin(), all.end(), less);
}
} // namespace fld_detail

// Reads data table `name` ("data\<name>.dat") and finds its rows; empty when the file is
// missing or its header does not fit.
fld_rows_t read_fld_rows(const char* name, bool has_header, std::size_t row_size);

template <typename Row = void, typename Less = fld_detail::no_operate, typename Operate = fld_detail::no_operate>
class fld_t;

// A process-wide read-only data table, loaded on first access under its own mutex and kept as
// the file image; unload makes the next access read the file again.
template <>
class fld_t<void, fld_detail::no_operate, fld_detail::no_operate> {
public:
    fld_t(const fld_t&) = delete;
    fld_t& operator=(const fld_t&) = delete;

    const char* name() const { return name_; }

    void ensure_loaded();
    // Must not run while another thread reads rows of the same table.
    void unload();

protected:
    explicit fld_t(const char* name, bool has_header = true) : name_(name), has_header_(has_header) {}
    virtual ~fld_t() = default;

    // Reads and installs the rows; runs once per load under the mutex.
    virtual void load() = 0;
    void release();
    void install(fld_rows_t rows);

    const char* const name_;
    const bool has_header_;
    std::uint8_t* rows_begin_ = nullptr;
    std::uint8_t* rows_end_ = nullptr;

private:
    std::mutex mutex_;
    bool needs_load_ = true;
    // Published once a load has finished, so other threads never see a table half loaded.
    std::atomic<bool> ready_ = false;
    // The thread running load: a lookup it makes into the same table sees the rows so far.
    std::atomic<std::thread::id> loader_;
    file_bytes_t buffer_;
};

template <typename Row, typename Less, typename Operate>
class fld_t : public fld_t<void> {
    static_assert(std::is_trivially_copyable_v<Row>, "table rows are plain records used in place");

public:
    explicit fld_t(const char* name, bool has_header = true) : fld_t<void>(name, has_header) {}

    std::span<const Row> rows()
    {
        ensure_loaded();
        return {reinterpret_cast<const Row*>(rows_begin_), reinterpret_cast<const Row*>(rows_end_)};
    }

    // Lookups by key; Less compares a row with a key in both directions.
    template <typename Key>
    const Row* lower_bound(const Key& key)
    {
        auto all = rows();
        return std::lower_bound(all.data(), all.data() + all.size(), key, Less{});
    }

    template <typename Key>
    const Row* find(const Key& key)
    {
        const Row* found = lower_bound(key);
        const Row* end = rows().data() + rows().size();
        return found != end && !Less{}(key, *found) ? found : nullptr;
    }

    template <typename Key>
    std::pair<const Row*, const Row*> equal_range(const Key& key)
    {
        auto all = rows();
        return std::equal_range(all.data(), all.data() + all.size(), key, Less{});
    }

protected:
    void load() override
    {
        fld_rows_t fresh = read_fld_rows(name_, has_header_, sizeof(Row));
        if (fresh.first) {
            if constexpr (!std::is_same_v<Operate, fld_detail::no_operate>)
                Operate{}(std::span<Row>(reinterpret_cast<Row*>(fresh.first), reinterpret_cast<Row*>(fresh.end)));
            if constexpr (!std::is_same_v<Less, fld_detail::no_operate>)
                fld_detail::sort_rows<Row>(fresh, Less{});
        }
        install(std::move(fresh));
    }
};

} // namespace orvane
