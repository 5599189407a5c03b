#include "data/saves/save_header.h"

#include "foundation/files/disk_find.h"
#include "foundation/pak/little_endian.h"
#include "foundation/text/mb_text.h"
#include "platform/sys/clock.h"

#include <cstring>

namespace orvane::data {
namespace {

// A text too long for its field loses its end, never half of a two-byte character.
void store_text(std::uint8_t* field, std::size_t field_size, const std::string& text)
{
    const std::string_view kept = mb_prefix(text, field_size - 1);
    std::memcpy(field, kept.data(), kept.size());
}

std::string load_text(const std::uint8_t* field, std::size_t field_size)
{
    const auto* begin = reinterpret_cast<const char*>(field);
    return std::string(begin, strnlen(begin, field_size));
}

} // namespace

std::array<std::uint8_t, slot_header_size> encode_slot_header(const slot_header_t& header)
{
    namespace at = slot_header_offset;
    std::array<std::uint8_t, slot_header_size> bytes{};
    std::uint8_t* b = bytes.data();
    store_le(b + at::tag, header.tag);
    store_le(b + at::version, header.version);
    store_le(b + at::used, header.used);
    store_le(b + at::time_stamp, header.time_stamp);
    store_text(b + at::title, 64, header.title);
    store_le(b + at::data_size, header.data_size);
    store_le(b + at::body_crc, header.body_crc);
    store_le(b + at::product_version, header.product_version);
    store_text(b + at::product_name, 24, header.product_name);
    store_text(b + at::script_file, 32, header.script_file);
    store_text(b + at::label, 64, header.label);
    return bytes;
}

slot_header_t decode_slot_header(std::span<const std::uint8_t, slot_header_size> bytes)
{
    namespace at = slot_header_offset;
    const std::uint8_t* b = bytes.data();
    slot_header_t header;
    header.tag = load_le<std::uint32_t>(b + at::tag);
    header.version = load_le<std::uint32_t>(b + at::version);
    header.used = load_le<std::uint32_t>(b + at::used);
    header.time_stamp = load_le<std::uint64_t>(b + at::time_stamp);
    header.title = load_text(b + at::title, 64);
    header.data_size = load_le<std::uint32_t>(b + at::data_size);
    header.body_crc = load_le<std::uint32_t>(b + at::body_crc);
    header.product_version = load_le<std::uint16_t>(b + at::product_version);
    header.product_name = load_text(b + at::product_name, 24);
    header.script_file = load_text(b + at::script_file, 32);
    header.label = load_text(b + at::label, 64);
    return header;
}

std::array<slot_header_t, slot_header_table_size>& slot_header_table()
{
    static std::array<slot_header_t, slot_header_table_size> table;
    return table;
}

bool read_header(unsigned slot, slot_header_t& out)
{
    if (slot >= static_cast<unsigned>(save_slot_count)) {
        out = slot_header_t{};
        return false;
    }
    out = slot_header_table()[slot];
    return out.used != 0;
}

bool newest_slot_t::consider(int first, int end)
{
    bool changed = false;
    for (int candidate = first; candidate < end; ++candidate) {
        slot_header_t header;
        if (!read_header(static_cast<unsigned>(candidate), header))
            continue;
        if (slot < 0 || header.time_stamp > time_stamp) {
            slot = candidate;
            time_stamp = header.time_stamp;
            changed = true;
        }
    }
    return changed;
}

int next_auto_save_slot()
{
    int oldest = first_auto_save_slot;
    for (int slot = first_auto_save_slot; slot < first_auto_save_slot + auto_save_slot_count; ++slot) {
        const slot_header_t& header = slot_header_table()[static_cast<std::size_t>(slot)];
        if (!header.used)
            return slot;
        if (header.time_stamp < slot_header_table()[static_cast<std::size_t>(oldest)].time_stamp)
            oldest = slot;
    }
    return oldest;
}

int newest_auto_save_slot()
{
    newest_slot_t newest;
    newest.consider(first_auto_save_slot, first_auto_save_slot + auto_save_slot_count);
    return newest.slot < 0 ? first_auto_save_slot : newest.slot;
}

int save_slot_for_command(int command)
{
    const int slot = command - first_save_command;
    return slot >= 0 && slot < save_slot_count ? slot : -1;
}

int load_slot_for_command(int command)
{
    const int slot = command - first_load_command;
    return slot >= 0 && slot < save_slot_count ? slot : -1;
}

std::uint64_t filetime_now()
{
    return filetime_from_unix_ns(platform::sys::calendar_nanoseconds());
}

std::tm local_time_of_filetime(std::uint64_t filetime)
{
    // 100 ns ticks since 1601 to seconds since 1970
    const auto seconds = static_cast<std::time_t>(static_cast<std::int64_t>(filetime / 10'000'000) - 11'644'473'600LL);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace orvane::data
