#pragma once
#include "platform/fs/folders.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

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

} // namespace orvane::test
