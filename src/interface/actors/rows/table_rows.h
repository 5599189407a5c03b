#pragma once
// Tables whose image is refused whole when its recorded row count runs past its data, so that
// no row is taken from a damaged file.
#include "data/tables/tables.h"
#include "foundation/files/data_file.h"
#include "foundation/fld/fld_format.h"

#include <cstdint>
#include <span>

namespace orvane::Interface {

// The rows of a table image; (null, 0), after one log line naming `name`, when the header does
// not fit the image or counts more rows than the image holds.
fld_check_t check_whole_rows(std::span<const std::uint8_t> image, const char* name, std::size_t row_size);

// The data file's rows sorted by id; none for a refused or missing file.
template <class Row>
fld_rows_t load_whole_rows(const char* name)
{
    fld_rows_t rows;
    if (auto bytes = read_data_file(name); bytes && !bytes->empty()) {
        rows.buffer = std::move(*bytes);
        const fld_check_t check = check_whole_rows(rows.buffer, name, sizeof(Row));
        if (check.first_row && check.count != 0) {
            rows.first = rows.buffer.data() + (check.first_row - rows.buffer.data());
            rows.end = rows.first + std::size_t(check.count) * sizeof(Row);
            fld_detail::sort_rows<Row>(rows, info::fld_less{});
        }
    }
    return rows;
}

} // namespace orvane::Interface
