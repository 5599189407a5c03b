#include "foundation/fld/fld_format.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using bytes_t = std::vector<std::uint8_t>;

void put_u32(bytes_t& bytes, std::size_t at, std::uint32_t value)
{
    std::memcpy(&bytes[at], &value, 4);
}

// A header of `magic`, a right total size and (for FLD1) the recorded row size and count,
// followed by `payload` bytes.
bytes_t table(const char* magic, std::size_t header, std::size_t payload, std::uint32_t recorded_size = 0,
              std::uint32_t recorded_count = 0)
{
    bytes_t bytes(header + payload, 0xCD);
    std::memcpy(bytes.data(), magic, 4);
    put_u32(bytes, 4, std::uint32_t(bytes.size()));
    if (header == 16) {
        put_u32(bytes, 8, recorded_size);
        put_u32(bytes, 12, recorded_count);
    }
    return bytes;
}

class FldHeader : public testing::Test {
protected:
    void SetUp() override { log_start(); }
    std::string log() const { return test::read_file_bytes(log_file_path()); }
};

} // namespace

TEST_F(FldHeader, Checks)
{
    struct case_t {
        const char* what;
        bytes_t file;
        std::size_t row_size;
        std::size_t first_row_offset; // 0: no rows
        std::uint32_t count;
        std::string log;
    };
    bytes_t short_total = table("FLD1", 16, 76 * 10, 76, 10);
    put_u32(short_total, 4, std::uint32_t(short_total.size() - 1));
    const case_t cases[] = {
        {"FLD0 with a partial row", table("FLD0", 8, 3 * 20 + 5), 20, 8, 3, ""},
        {"FLD1 holding more rows than recorded", table("FLD1", 16, 76 * 12, 76, 10), 76, 16, 10,
         "olib\\ovdFLD(173): warning: element count. read count:12 recorded count:10 btUnit\r\n"},
        {"FLD1 recording more rows than it holds", table("FLD1", 16, 76 * 2 + 3, 76, 10), 76, 16, 2,
         "olib\\ovdFLD(173): warning: element count. read count:2 recorded count:10 btUnit\r\n"},
        {"row size differs", table("FLD1", 16, 76 * 12, 76, 12), 80, 0, 11,
         "olib\\ovdFLD(168): error: element size. request size:80 recorded size:76 btUnit\r\n"
         "olib\\ovdFLD(173): warning: element count. read count:11 recorded count:12 btUnit\r\n"},
        {"seven bytes", bytes_t(7, 'F'), 76, 0, 0, "olib\\ovdFLD(135): error: unknown file format. btUnit\r\n"},
        {"total size one short", short_total, 76, 0, 0,
         "olib\\ovdFLD(140): error: file size. read size:776 wrote size:775 btUnit\r\n"},
        {"version 2", table("FLD2", 16, 76, 76, 1), 76, 0, 0,
         "olib\\ovdFLD(181): error: unknown file version. btUnit\r\n"},
        {"FLD1 cut inside its header", table("FLD1", 8, 4), 76, 0, 0,
         "olib\\ovdFLD(160): error: header size. read size:12 header size:16 btUnit\r\n"},
        {"FLD1 with no rows", table("FLD1", 16, 0, 76, 0), 76, 16, 0, ""},
        {"FLD1 with no rows and another row size", table("FLD1", 16, 0, 12, 0), 76, 16, 0, ""},
    };
    for (const auto& c : cases) {
        log_start();
        fld_check_t check = check_fld_header(c.file.data(), c.file.data() + c.file.size(), "btUnit", c.row_size);
        if (c.first_row_offset)
            EXPECT_EQ(check.first_row, c.file.data() + c.first_row_offset) << c.what;
        else
            EXPECT_EQ(check.first_row, nullptr) << c.what;
        EXPECT_EQ(check.count, c.count) << c.what;
        EXPECT_EQ(log(), c.log) << c.what;
    }
}

TEST_F(FldHeader, WrittenTablesPassTheCheck)
{
    bytes_t rows(24 * 5);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::uint8_t(i);
    bytes_t file = write_fld_table(24, rows);
    ASSERT_EQ(file.size(), 16 + rows.size());
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "FLD1");
    fld_check_t check = check_fld_header(file.data(), file.data() + file.size(), "t", 24);
    EXPECT_EQ(check.count, 5u);
    EXPECT_EQ(std::memcmp(check.first_row, rows.data(), rows.size()), 0);
    EXPECT_EQ(log(), "");
}
