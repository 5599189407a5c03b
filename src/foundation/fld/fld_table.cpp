#include "foundation/fld/fld_table.h"

#include "foundation/fld/fld_format.h"

namespace orvane {

fld_rows_t read_fld_rows(const char* name, bool has_header, std::size_t row_size)
{
    fld_rows_t rows;
    auto bytes = read_data_file(name);
    if (!bytes || bytes->empty())
        return rows;
    rows.buffer = std::move(*bytes);
    std::uint8_t* first = rows.buffer.data();
    std::uint8_t* end = first + rows.buffer.size();
    fld_check_t check{first, row_size == 0 ? 0 : std::uint32_t(rows.buffer.size() / row_size)};
    if (has_header)
        check = check_fld_header(first, end, name, row_size);
    if (check.first_row && check.count >= 1) {
        rows.first = first + (check.first_row - first);
        rows.end = rows.first + std::size_t(check.count) * row_size;
    }
    return rows;
}

void fld_t<void>::ensure_loaded()
{
    if (ready_.load(std::memory_order_acquire) || loader_.load(std::memory_order_relaxed) == std::this_thread::get_id())
        return;
    std::lock_guard guard(mutex_);
    if (!needs_load_)
        return;
    needs_load_ = false;
    // A load that fails or throws is not retried until unload.
    struct publish_t {
        fld_t* table;
        ~publish_t()
        {
            table->loader_.store(std::thread::id(), std::memory_order_relaxed);
            table->ready_.store(true, std::memory_order_release);
        }
    } publish{this};
    loader_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    load();
}

void fld_t<void>::unload()
{
    std::lock_guard guard(mutex_);
    if (needs_load_)
        return;
    needs_load_ = true;
    ready_.store(false, std::memory_order_relaxed);
    release();
}

void fld_t<void>::release()
{
    buffer_ = {};
    rows_begin_ = rows_end_ = nullptr;
}

void fld_t<void>::install(fld_rows_t rows)
{
    if (!rows.first) {
        release();
        return;
    }
    buffer_ = std::move(rows.buffer);
    rows_begin_ = rows.first;
    rows_end_ = rows.end;
}

} // namespace orvane
