#include "foundation/pak/pak_directory.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace orvane {

namespace {

// A record is its fixed part and at least a one-byte name with its zero byte.
constexpr std::size_t smallest_record = pak_record_size + 2;

void check_file(const pak_record& record, std::uint64_t data_size)
{
    if (record.size > UINT32_MAX || record.packed_size > UINT32_MAX)
        throw pak_format_error("entry larger than 4 GB");
    if (record.offset > data_size || record.packed_size > data_size - record.offset)
        throw pak_format_error("entry lies outside the data area");
    if (!is_plausible_inflated_size(record.size, record.packed_size))
        throw pak_format_error("entry size does not fit its packed size");
}

void check_no_overlap(const std::vector<pak_directory_entry>& entries)
{
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    for (const auto& entry : entries)
        if (!entry.record.is_folder() && entry.record.packed_size > 0)
            ranges.emplace_back(entry.record.offset, entry.record.offset + entry.record.packed_size);
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].first < ranges[i - 1].second)
            throw pak_format_error("entries overlap in the data area");
}

} // namespace

std::vector<pak_directory_entry> parse_pak_directory(std::span<const std::uint8_t> directory,
                                                     std::uint32_t root_count, std::uint64_t data_size)
{
    std::vector<pak_directory_entry> entries;
    entries.reserve(directory.size() / (smallest_record + 8));
    // Entries still to read in each open folder, the root's at the bottom.
    std::vector<std::uint32_t> remaining{root_count};
    std::size_t cursor = 0;
    while (!remaining.empty()) {
        if (remaining.back() == 0) {
            remaining.pop_back();
            continue;
        }
        --remaining.back();
        if (directory.size() - cursor < pak_record_size)
            throw pak_format_error("directory announces more entries than it holds");
        pak_directory_entry entry;
        entry.record = decode_pak_record(directory.data() + cursor);
        cursor += pak_record_size;
        const auto* name = directory.data() + cursor;
        const void* end = std::memchr(name, 0, directory.size() - cursor);
        if (!end)
            throw pak_format_error("entry name runs past the directory");
        entry.name.assign(reinterpret_cast<const char*>(name), static_cast<const std::uint8_t*>(end) - name);
        cursor += entry.name.size() + 1;
        if (!is_valid_pak_name(entry.name))
            throw pak_format_error("invalid entry name");
        if (entry.record.is_folder()) {
            auto count = std::uint32_t(entry.record.size);
            if (count > (directory.size() - cursor) / smallest_record)
                throw pak_format_error("folder announces more entries than the directory holds");
            remaining.push_back(count);
        } else {
            check_file(entry.record, data_size);
        }
        entries.push_back(std::move(entry));
    }
    check_no_overlap(entries);
    return entries;
}

} // namespace orvane
