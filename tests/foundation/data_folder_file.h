#pragma once
#include "foundation/fld/fld_format.h"
#include "platform/fs/folders.h"
#include "support/temp_folder.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace orvane::test {

// A file of the data folder beside the test program, removed again when the object goes.
// Names carry the test's own name, since tests run in parallel processes.
class data_folder_file {
public:
    data_folder_file(std::string name, std::string_view bytes) : name_(std::move(name))
    {
        std::filesystem::create_directories(path().parent_path());
        write_file_bytes(path(), bytes);
    }
    ~data_folder_file()
    {
        std::error_code ignored;
        std::filesystem::remove(path(), ignored);
    }

    const std::string& name() const { return name_; }
    std::filesystem::path path() const
    {
        return platform::fs::module_path().parent_path() / "data" / (name_ + ".dat");
    }

private:
    std::string name_;
};

// The bytes of a data table file holding the rows.
template <class Row>
std::string fld_table_bytes(const std::vector<Row>& rows)
{
    std::vector<std::uint8_t> bytes(rows.size() * sizeof(Row));
    if (!rows.empty())
        std::memcpy(bytes.data(), rows.data(), bytes.size());
    const std::vector<std::uint8_t> table = write_fld_table(sizeof(Row), bytes);
    return std::string(table.begin(), table.end());
}

} // namespace orvane::test
