#pragma once
// The pages the player has read, per script, kept across sessions in save file 900: page p of a
// script is bit (p & 7) of byte p >> 3. Layout (little-endian): u32 script count, then per script
// its name (NUL-terminated), u32 flag byte count and the flag bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::adv {

struct read_page_flags_t {
    std::string script; // the script's file name, without folder and extension
    std::vector<std::uint8_t> flags;
    bool operator==(const read_page_flags_t&) const = default;
};

struct read_pages_t {
    std::vector<read_page_flags_t> scripts;
    bool loaded = false;
    bool unreadPage = false; // the page marked last was new
    bool changed = false;    // a page was marked since the file was written
    std::int32_t lastPage = -1;
};
read_pages_t& read_pages();

// A script path's file name without folder and extension.
std::string script_file_name(const std::string& path);

// Marks the page read; true when it was unread. Reading a new page ends the skip mode unless
// unread pages may be skipped. The file is loaded on first use.
bool MarkPageRead(const std::string& script, std::int32_t page);

std::vector<std::uint8_t> EncodeReadPages(const std::vector<read_page_flags_t>& scripts);
// None when the bytes are not a whole file: a count or a length beyond the file, a name without
// its NUL, or bytes left over.
std::optional<std::vector<read_page_flags_t>> DecodeReadPages(std::span<const std::uint8_t> bytes);

// Save file 900. Loading a file that cannot be read empties the list, logs one line and answers
// false; a missing file answers false quietly.
bool LoadReadPages();
bool SaveReadPages();
void ClearReadPages();
// The scenario update's step: the file is written when a page was marked since.
void SaveReadPagesWhenChanged();

// The read marks of the message window and the choices' record of taken options.
void install_read_pages();

} // namespace orvane::adv
