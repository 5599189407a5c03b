#include "datatool/file_bytes.h"

#include "foundation/files/atomic_write.h"
#include "platform/text/cp932.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace orvane::tools {

std::vector<std::uint8_t> read_input_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": error: cannot be opened");
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw std::runtime_error(path.string() + ": error: cannot be read");
    return bytes;
}

void write_output_file(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    if (size > UINT32_MAX)
        throw std::runtime_error(path.string() + ": error: larger than 4 GB");
    auto absolute = std::filesystem::absolute(path);
    if (!write_file_atomic(platform::text::utf8_to_utf16(absolute.string()), data, std::uint32_t(size), true))
        throw std::runtime_error(path.string() + ": error: cannot be written");
}

} // namespace orvane::tools
