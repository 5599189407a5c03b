#include "foundation/data_file.h"

#include "foundation/write_folder.h"
#include "platform/fs/folders.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orvane {

namespace {

std::optional<file_bytes_t> read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return file_bytes_t(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path save_file_path(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "save%03d.dat", number);
    return write_folder() / "save" / name;
}

} // namespace

std::optional<file_bytes_t> read_data_file(std::string_view name)
{
    return read_file(platform::fs::module_path().parent_path() / "data" / (std::string(name) + ".dat"));
}

std::optional<file_bytes_t> read_save_file(int number)
{
    return read_file(save_file_path(number));
}

bool write_save_file(int number, std::span<const std::uint8_t> bytes)
{
    std::filesystem::path target = save_file_path(number);
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(temporary, target, error);
    return !error;
}

} // namespace orvane
