#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>

// The 220-byte header every save file starts with, and the table of the slots' headers.
namespace orvane::data {

// Save file numbers (write category 1, "save\save%03d.dat").
inline constexpr int player_slot_count = 100;   // 0-99; 0 is also the quick save
inline constexpr int quick_save_slot = 0;
inline constexpr int first_auto_save_slot = 100; // 100-109
inline constexpr int auto_save_slot_count = 10;
inline constexpr int interrupt_save_slot = 110;
inline constexpr int save_slot_count = 111;      // slots 0-110
inline constexpr int read_pages_file = 900;
inline constexpr int choice_history_file = 901;
inline constexpr int key_bindings_file = 910;
inline constexpr int global_save_file = 980;

// Window-menu commands of the slots: save items 40400 + slot, load items 40200 + slot.
inline constexpr int first_save_command = 40400;
inline constexpr int first_load_command = 40200;

inline constexpr std::size_t slot_header_size = 220;
inline constexpr std::uint32_t slot_header_tag = 208;
inline constexpr std::uint32_t save_format_version = 5;

// Narrow texts are code page 932, stored zero-terminated in their fixed fields.
struct slot_header_t {
    std::uint32_t tag = slot_header_tag;
    std::uint32_t version = save_format_version;
    std::uint32_t used = 0;
    std::uint64_t time_stamp = 0; // FILETIME: 100 ns ticks since 1601, UTC
    std::string title;            // at most 63 bytes
    std::uint32_t data_size = 0;  // bytes of the body after the header
    std::uint32_t body_crc = 0;   // CRC-32 of those bytes
    std::uint16_t product_version = 0;
    std::string product_name; // at most 23 bytes
    std::string script_file;  // at most 31 bytes
    std::string label;        // at most 63 bytes
};
// The scenario's state dump names the same record by this name.
using save_header_t = slot_header_t;

// Where each field lies in the 220 bytes.
namespace slot_header_offset {
inline constexpr std::size_t tag = 0;
inline constexpr std::size_t version = 4;
inline constexpr std::size_t used = 8;
inline constexpr std::size_t time_stamp = 12;
inline constexpr std::size_t title = 20; // 64 bytes
inline constexpr std::size_t data_size = 84;
inline constexpr std::size_t body_crc = 88;
inline constexpr std::size_t product_version = 92; // 16 bits, then 2 zero bytes
inline constexpr std::size_t product_name = 96;    // 24 bytes
inline constexpr std::size_t script_file = 120;    // 32 bytes
inline constexpr std::size_t label = 152;          // 64 bytes
inline constexpr std::size_t reserved = 216;       // 4 zero bytes
} // namespace slot_header_offset
static_assert(slot_header_offset::title + 64 == slot_header_offset::data_size);
static_assert(slot_header_offset::product_name + 24 == slot_header_offset::script_file);
static_assert(slot_header_offset::script_file + 32 == slot_header_offset::label);
static_assert(slot_header_offset::label + 64 == slot_header_offset::reserved);
static_assert(slot_header_offset::reserved + 4 == slot_header_size);

std::array<std::uint8_t, slot_header_size> encode_slot_header(const slot_header_t& header);
// The header of the first 220 bytes; texts end at their first zero byte or field end.
slot_header_t decode_slot_header(std::span<const std::uint8_t, slot_header_size> bytes);

// The header table: one entry per slot 0-110 and two further records, each an empty header
// until read from its file.
inline constexpr int slot_header_table_size = save_slot_count + 2;
std::array<slot_header_t, slot_header_table_size>& slot_header_table();

// Copies the slot's header into `out` and answers its used flag; a slot outside 0-110 gives
// the empty header and false.
bool read_header(unsigned slot, slot_header_t& out);

// The newest used slot seen over one or more ranges of the header table. Of slots with the same
// time stamp the one looked at first stays newest.
struct newest_slot_t {
    int slot = -1; // -1 until a used slot was seen
    std::uint64_t time_stamp = 0;

    // Looks at the used slots of [first, end); true when one of them became the newest.
    bool consider(int first, int end);
};

// The automatic slot the next automatic save goes to: the first unused one of 100-109, else the
// one written longest ago (the lowest of equally old ones), so the last ten floors stay saved.
int next_auto_save_slot();
// The automatic slot written last, or the first automatic slot while none is used.
int newest_auto_save_slot();

// The slot of a window-menu command, or -1 for a command that names none.
int save_slot_for_command(int command);
int load_slot_for_command(int command);

// Now as a FILETIME.
std::uint64_t filetime_now();

// A FILETIME in the local time zone.
std::tm local_time_of_filetime(std::uint64_t filetime);

} // namespace orvane::data
