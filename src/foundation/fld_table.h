#pragma once
#include "foundation/data_file.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <type_traits>
#include <utility>

namespace orvane {

namespace fld_detail {
// Stands for "no ordering" (rows stay in file order) and "no step on the fresh rows".
struct no_operate {};
} // namespace fld_detail

// The rows of a table file, still inside the whole file image that holds them.
struct fld_rows_t {
    file_bytes_t buffer;
    std::uint8_t* first = nullptr;
    std::uint8_t* end = nullptr;
};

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
            std::span<Row> rows(reinterpret_cast<Row*>(fresh.first), reinterpret_cast<Row*>(fresh.end));
            if constexpr (!std::is_same_v<Operate, fld_detail::no_operate>)
                Operate{}(rows);
            // Stable, so rows with equal keys keep their file order.
            if constexpr (!std::is_same_v<Less, fld_detail::no_operate>)
                std::stable_sort(rows.begin(), rows.end(), Less{});
        }
        install(std::move(fresh));
    }
};

} // namespace orvane
