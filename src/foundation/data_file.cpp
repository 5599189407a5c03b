#include "foundation/data_file.h"

#include "foundation/write_folder.h"
#include "platform/fs/folders.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace orvane {

std::optional<file_bytes_t> read_data_file(std::string_view name)
{
    std::filesystem::path path = platform::fs::module_path().parent_path() / "data" / (std::string(name) + ".dat");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return file_bytes_t(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_save_file(int number, std::span<const std::uint8_t> bytes)
{
    char name[32];
    std::snprintf(name, sizeof name, "save%03d.dat", number);
    std::filesystem::path folder = write_folder() / "save";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::path target = folder / name;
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
