#pragma once
#include "foundation/pak/pak_archive.h"

#include <string>
#include <string_view>

namespace orvane {

// pak_find_record with the name as narrow (code page 932) text.
struct pak_find_record_a {
    std::string name;
    std::uint64_t size = 0;
    std::uint32_t attributes = 0;
    std::uint64_t creation_time = 0;
    std::uint64_t last_access_time = 0;
    std::uint64_t last_write_time = 0;
};

// Looks for a file first on disk (a relative path counts from the program folder), then in
// the mounted archives; the last component may hold wildcards. For a file on disk the record
// holds the whole path that was searched, for an archive entry the matched name.
// `in_archive` tells where it was found.
bool find_first_file_any(std::u16string_view path, pak_find_record* record, bool* in_archive);
bool find_first_file_any(std::string_view path, pak_find_record_a* record, bool* in_archive);

} // namespace orvane
