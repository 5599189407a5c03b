#include "foundation/fld/fld_format.h"

#include "foundation/log/logstream.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace orvane {

namespace {

constexpr const char* check_source = "olib\\ovdFLD";

std::uint32_t read_u32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void put_u32(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(value >> (8 * i));
}

std::ostream& report(int line, const char* severity)
{
    return logstream::instance() << check_source << "(" << line << "): " << severity << ": ";
}

std::uint32_t rows_in(std::size_t bytes, std::size_t row_size)
{
    return row_size == 0 ? 0 : std::uint32_t(std::min<std::size_t>(bytes / row_size, UINT32_MAX));
}

} // namespace

fld_check_t check_fld_header(const std::uint8_t* first, const std::uint8_t* end, const char* name,
                             std::size_t row_size)
{
    const std::size_t size = first && end > first ? std::size_t(end - first) : 0;
    if (size < fld0_header_size) {
        report(135, "error") << "unknown file format. " << name << log_endl;
        return {};
    }
    const std::uint32_t magic = read_u32(first);
    const std::uint32_t total = read_u32(first + 4);
    if (total != size) {
        report(140, "error") << "file size." << " read size:" << size << " wrote size:" << total << " " << name
                             << log_endl;
        return {};
    }
    if (magic == fld0_magic)
        return {first + fld0_header_size, rows_in(size - fld0_header_size, row_size)};
    if (magic != fld1_magic) {
        report(181, "error") << "unknown file version. " << name << log_endl;
        return {};
    }
    if (size < fld1_header_size) {
        report(160, "error") << "header size." << " read size:" << size << " header size:" << fld1_header_size << " "
                             << name << log_endl;
        return {};
    }
    const std::uint32_t recorded_size = read_u32(first + 8);
    const std::uint32_t recorded_count = read_u32(first + 12);
    fld_check_t result{first + fld1_header_size, rows_in(size - fld1_header_size, row_size)};
    if (recorded_size != row_size && result.count != 0) {
        report(168, "error") << "element size." << " request size:" << row_size << " recorded size:" << recorded_size
                             << " " << name << log_endl;
        result.first_row = nullptr;
    }
    if (result.count != recorded_count) {
        report(173, "warning") << "element count." << " read count:" << result.count
                               << " recorded count:" << recorded_count << " " << name << log_endl;
        result.count = std::min(result.count, recorded_count);
    }
    return result;
}

std::vector<std::uint8_t> write_fld_table(std::uint32_t row_size, std::span<const std::uint8_t> rows)
{
    std::vector<std::uint8_t> file(fld1_header_size + rows.size());
    put_u32(&file[0], fld1_magic);
    put_u32(&file[4], std::uint32_t(file.size()));
    put_u32(&file[8], row_size);
    put_u32(&file[12], row_size == 0 ? 0 : std::uint32_t(rows.size() / row_size));
    if (!rows.empty())
        std::memcpy(&file[fld1_header_size], rows.data(), rows.size());
    return file;
}

} // namespace orvane
