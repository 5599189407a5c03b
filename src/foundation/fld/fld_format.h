#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvane {

// FLD tables: arrays of fixed-size rows behind a small header (little-endian):
//   "FLD0", total size                          (8 bytes)
//   "FLD1", total size, row size, row count     (16 bytes)
inline constexpr std::uint32_t fld0_magic = 0x30444C46;
inline constexpr std::uint32_t fld1_magic = 0x31444C46;
inline constexpr std::size_t fld0_header_size = 8;
inline constexpr std::size_t fld1_header_size = 16;

struct fld_check_t {
    const std::uint8_t* first_row = nullptr;
    std::uint32_t count = 0;
};

// Validates a table's header against the file and the row size the caller expects, logging
// what does not match under the table's name. An error gives (null, 0); a row count that
// differs from the recorded one is a warning and the smaller count is used.
fld_check_t check_fld_header(const std::uint8_t* first, const std::uint8_t* end, const char* name,
                             std::size_t row_size);

// An "FLD1" file holding the given rows (their size a multiple of row_size).
std::vector<std::uint8_t> write_fld_table(std::uint32_t row_size, std::span<const std::uint8_t> rows);

} // namespace orvane
