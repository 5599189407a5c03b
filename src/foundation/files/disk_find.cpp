#include "foundation/files/disk_find.h"

#include "foundation/files/cfile.h"
#include "foundation/files/wildcard.h"
#include "platform/fs/native_path.h"
#include "platform/text/cp932.h"
#include "platform/text/upper_case.h"

#include <algorithm>
#include <sys/stat.h>

namespace orvane {

namespace {

std::int64_t unix_ns(const timespec& time)
{
    return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool describe(disk_entry& entry)
{
    struct stat info{};
    if (::stat(entry.path.c_str(), &info) != 0)
        return false;
    bool folder = S_ISDIR(info.st_mode);
    entry.size = folder ? 0 : std::uint64_t(info.st_size);
    entry.attributes = folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    // Linux keeps no creation time here; the last status change stands in for it.
    entry.creation_time = filetime_from_unix_ns(unix_ns(info.st_ctim));
    entry.last_access_time = filetime_from_unix_ns(unix_ns(info.st_atim));
    entry.last_write_time = filetime_from_unix_ns(unix_ns(info.st_mtim));
    return true;
}

} // namespace

std::uint64_t filetime_from_unix_ns(std::int64_t ns)
{
    constexpr std::int64_t ticks_1601_to_1970 = 116444736000000000;
    return std::uint64_t(ns / 100 + ticks_1601_to_1970);
}

std::vector<disk_entry> find_on_disk(std::u16string_view path)
{
    std::vector<disk_entry> found;
    auto cut = path.find_last_of(u"\\/");
    std::u16string_view pattern = cut == std::u16string_view::npos ? path : path.substr(cut + 1);
    if (!has_wildcard(pattern)) {
        disk_entry entry;
        entry.path = platform::fs::native_path(path);
        entry.name = platform::text::utf8_to_utf16(entry.path.filename().string());
        if (!pattern.empty() && describe(entry))
            found.push_back(std::move(entry));
        return found;
    }
    std::u16string_view folder = cut == std::u16string_view::npos ? u"." : path.substr(0, cut == 0 ? 1 : cut);
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(platform::fs::native_path(folder), error)) {
        disk_entry entry;
        entry.path = item.path();
        entry.name = platform::text::utf8_to_utf16(item.path().filename().string());
        if (match_find_pattern(pattern, entry.name) && describe(entry))
            found.push_back(std::move(entry));
    }
    std::sort(found.begin(), found.end(), [](const disk_entry& a, const disk_entry& b) {
        return platform::text::to_upper(a.name) < platform::text::to_upper(b.name);
    });
    return found;
}

} // namespace orvane
