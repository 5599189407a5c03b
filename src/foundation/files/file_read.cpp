#include "foundation/files/file_read.h"

#include "foundation/files/cfile.h"
#include "foundation/files/file_find.h"
#include "foundation/log/log.h"
#include "platform/text/cp932.h"

#include <cstring>
#include <new>

namespace orvane {

bool read_whole_file_into(std::u16string_view path, std::uint32_t limit,
                          const std::function<char*(std::uint32_t size)>& place, std::uint32_t& read)
{
    pak_find_record found;
    bool in_archive = false;
    if (!find_first_file_any(path, &found, &in_archive)) {
        log_printf("File not found. \"%s\"", platform::text::utf16_to_cp932(path).c_str());
        return false;
    }
    auto size = std::uint32_t(found.size);
    if (limit != 0 && limit < size)
        size = limit;
    char* data = place(size);
    if (!data)
        return false;

    bool ok;
    if (in_archive) {
        ok = read_pak_entry(path, data, size, &read);
    } else {
        _CFile file;
        ok = file.Open(found.name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                       FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL) &&
             file.Read(data, size, &read);
    }
    return ok;
}

file_bytes read_whole_file(std::u16string_view path, std::uint32_t* out_size, std::uint32_t limit)
{
    file_bytes data;
    std::uint32_t read = 0;
    const bool ok = read_whole_file_into(path, limit, [&](std::uint32_t size) {
        data.reset(new (std::nothrow) char[std::size_t(size) + 4]);
        return data.get();
    }, read);
    // A file not found (or not given memory) leaves the size alone.
    if (data && out_size)
        *out_size = read;
    if (!ok)
        return nullptr;
    // A file that shrank since it was found ends earlier; the zeros follow what was read.
    std::memset(data.get() + read, 0, 4);
    return data;
}

file_bytes read_whole_file_a(std::string_view path, std::uint32_t* out_size, std::uint32_t limit)
{
    return read_whole_file(platform::text::cp932_to_utf16(path), out_size, limit);
}

} // namespace orvane
