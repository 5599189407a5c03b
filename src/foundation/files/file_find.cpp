#include "foundation/files/file_find.h"

#include "foundation/files/disk_find.h"
#include "foundation/files/path_table.h"
#include "platform/text/cp932.h"

namespace orvane {

namespace {

bool is_absolute(std::u16string_view path)
{
    return !path.empty() && (path.front() == u'/' || path.front() == u'\\');
}

} // namespace

bool find_first_file_any(std::u16string_view path, pak_find_record* record, bool* in_archive)
{
    std::u16string searched = is_absolute(path) ? std::u16string(path) : program_folder() + std::u16string(path);
    auto found = find_on_disk(searched);
    if (!found.empty()) {
        if (record) {
            const disk_entry& entry = found.front();
            record->name = std::move(searched);
            record->size = entry.size;
            record->attributes = entry.attributes;
            record->creation_time = entry.creation_time;
            record->last_access_time = entry.last_access_time;
            record->last_write_time = entry.last_write_time;
        }
        if (in_archive)
            *in_archive = false;
        return true;
    }
    if (in_archive)
        *in_archive = true;
    pak_find_record scratch;
    return pak_find_first(record ? *record : scratch, path);
}

bool find_first_file_any(std::string_view path, pak_find_record_a* record, bool* in_archive)
{
    pak_find_record wide;
    if (!find_first_file_any(platform::text::cp932_to_utf16(path), &wide, in_archive))
        return false;
    if (record)
        *record = {platform::text::utf16_to_cp932(wide.name), wide.size, wide.attributes,
                   wide.creation_time, wide.last_access_time, wide.last_write_time};
    return true;
}

} // namespace orvane
