// FLD table headers: whatever the check hands out must lie inside the file.
#include "foundation/fld/fld_format.h"
#include "foundation/log/log.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvane::log_enabled = 0;
    for (std::size_t row_size : {1u, 4u, 12u, 76u}) {
        orvane::fld_check_t check = orvane::check_fld_header(data, data + size, "fuzz", row_size);
        if (!check.first_row)
            continue;
        const std::uint8_t* end = check.first_row + std::size_t(check.count) * row_size;
        if (check.first_row < data || end > data + size)
            std::abort();
        unsigned sum = 0;
        for (const std::uint8_t* p = check.first_row; p < end; ++p)
            sum += *p;
        (void)sum;
    }
    return 0;
}
