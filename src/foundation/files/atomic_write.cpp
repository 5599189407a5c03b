#include "foundation/files/atomic_write.h"

#include "foundation/files/cfile.h"
#include "foundation/files/disk_find.h"
#include "platform/fs/native_path.h"
#include "platform/fs/temp_file.h"
#include "platform/text/cp932.h"

namespace orvane {

namespace {

constexpr char temp_prefix[] = "MRL";
constexpr std::uint32_t write_flags = FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL;

std::u16string program_path(const std::filesystem::path& native)
{
    return platform::text::utf8_to_utf16(native.string());
}

// The folder part of a program path, without its trailing separator ("." for a bare name).
std::u16string_view folder_of(std::u16string_view path)
{
    auto cut = path.find_last_of(u"\\/");
    if (cut == std::u16string_view::npos)
        return u".";
    return path.substr(0, cut == 0 ? 1 : cut);
}

bool run_writer(const file_writer& writer, _CFile& file)
{
    try {
        return writer(file) != 0;
    } catch (...) {
        return false;
    }
}

void remove_file(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool open_for_writing(_CFile& file, const std::filesystem::path& native)
{
    return file.Open(program_path(native), GENERIC_WRITE, 0, CREATE_ALWAYS, write_flags);
}

// Runs the writer on the open file and syncs it; false when any step fails.
bool fill(_CFile& file, const file_writer& writer)
{
    bool written = run_writer(writer, file) && file.Flush();
    return file.Close() && written;
}

} // namespace

bool write_file_atomically(std::u16string_view path, const file_writer& writer, bool flush)
{
    auto temp = platform::fs::create_temp_file(platform::fs::native_path(folder_of(path)), temp_prefix);
    if (temp.empty())
        return write_file_direct(path, writer, flush);
    _CFile file;
    if (!open_for_writing(file, temp)) {
        remove_file(temp);
        return write_file_direct(path, writer, flush);
    }
    if (fill(file, writer) && platform::fs::replace_file(temp, platform::fs::native_path(path), flush))
        return true;
    remove_file(temp);
    return false;
}

bool write_file_atomic(std::u16string_view path, const void* data, std::uint32_t size, bool flush)
{
    return write_file_atomically(
        path, [&](_CFile& file) { return data ? int(file.Write(data, size)) : 1; }, flush);
}

bool write_file_direct(std::u16string_view path, const file_writer& writer, bool flush)
{
    _CFile file;
    if (file.Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW, write_flags)) {
        bool written = run_writer(writer, file) && (!flush || file.Flush());
        written = file.Close() && written;
        if (!written)
            remove_file(platform::fs::native_path(path));
        return written;
    }
    if (file.last_error != ERROR_FILE_EXISTS)
        return false;

    // An old file is there but nothing can be created beside it: finish the new content in
    // the temporary folder first, then copy it over the old one.
    auto temp = platform::fs::create_temp_file(platform::fs::temp_folder(), temp_prefix);
    if (temp.empty())
        return false;
    _CFile staging;
    if (!open_for_writing(staging, temp) || !fill(staging, writer)) {
        remove_file(temp);
        return false;
    }
    std::error_code error;
    auto target = platform::fs::native_path(path);
    std::filesystem::copy_file(temp, target, std::filesystem::copy_options::overwrite_existing, error);
    remove_file(temp);
    if (error)
        return false;
    if (flush) {
        _CFile copied;
        return copied.Open(program_path(target), GENERIC_WRITE, 0, OPEN_EXISTING, write_flags) &&
               copied.Flush();
    }
    return true;
}

void remove_stray_temp_files(std::u16string_view folder)
{
    std::u16string pattern(folder);
    pattern += u"\\";
    pattern += platform::text::utf8_to_utf16(temp_prefix);
    pattern += u"*.tmp";
    for (const disk_entry& entry : find_on_disk(pattern))
        remove_file(entry.path);
}

} // namespace orvane
