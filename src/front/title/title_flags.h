#pragma once
// The title screen's unlock marks: each title entry lists the names (pictures, scenes) that
// unlock it; a name the player has seen sets its bit. The seen names are kept in a save file
// of the write folder, scrambled with a key the game's data supplies, so they outlast games.
#include "front/title/title_records.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::front {

// At most eight names an entry, joined by "+"; a name starting with "*" never matches.
inline constexpr int title_names_per_entry = 8;

struct title_flags_t {
    std::vector<std::string> names;   // per entry, joined by "+"
    std::vector<std::uint8_t> bits;   // per entry: bit k = its k-th name was seen
    std::string seen_names;           // every name that set a bit, each followed by a NUL
    std::uint32_t key = 0;            // the scramble key; 0 until loaded
    int file_number = -1;             // the save file the marks go to
};
title_flags_t& title_flags();

// Marks the name in the first entry that lists it; true when an entry lists it (also when it
// was marked before). A new mark is written to the file when `save`.
bool SetMeFlag(std::string_view name, bool save);
// Whether the name's first entry has it marked.
bool FindFlag(std::string_view name);
// Marks every name of every entry.
bool SetFullCompFlag(bool save);
// Whether every name of every entry is marked (names starting with "*" and empty ones do not
// count); false without entries, with an entry beyond the marks or with a ninth name (each of
// the last two logged).
bool CheckFullCompFlag();
// An entry's mark byte, 0 for an entry out of range; the setter keeps the low 8 bits and writes
// the file, and does nothing out of range.
int title_entry_bits(int entry);
void set_title_entry_bits(int entry, int bits);
// Writes the seen names, scrambled under a new seed; false with nothing seen, no key, or a
// failed write.
bool save_title_flags();
void append_seen_name(std::string_view name);
// An entry's names, split at "+"; at most eight.
std::vector<std::string_view> title_entry_names(std::string_view entry);

// The file's header: mode (0 plain, 1 or 2 scrambled) and seed.
struct title_scramble_t {
    std::uint32_t mode = 0;
    std::uint32_t seed = 0;
};
// Scrambles or unscrambles the whole little-endian words of `bytes` (the same call does both);
// the mode becomes 0 so a buffer is not processed twice. False for a null buffer or an unknown
// mode.
bool scramble_title_words(title_scramble_t& header, std::size_t byte_count, std::uint8_t* bytes, std::uint32_t key);

// The texts of records of 64 bytes, each ending at its first NUL or the record's end; a short
// last record is ignored.
std::vector<std::string> title_text_records(std::span<const std::uint8_t> records);
// The entries from records of 64 bytes, each name ending at its first NUL or the record's end;
// a short last record is ignored.
void load_title_names(std::span<const std::uint8_t> records);
// The key: the first four bytes; false when there are fewer.
bool load_title_key(std::span<const std::uint8_t> bytes);
// Starts the marks afresh from save file `number`: the seen names it holds are marked again
// and the file written back under a new seed. A missing or short file is a fresh start; false
// without entries or key, or for a file of an unknown mode.
bool load_title_flags(int number);
// The marks of one flag file's bytes; false for an unknown mode. Names are read up to the
// file's end, the last one also without its NUL.
bool apply_title_flag_file(std::span<const std::uint8_t> file);

// The title modes and their pages: the script sets the mode (−1 at start); per mode a last
// page (−1: not paged) and the shown page.
struct title_pages_t {
    int mode = -1;
    std::vector<int> last_pages;
    std::vector<int> pages;
};
title_pages_t& title_pages();
// The last page of each mode from little-endian words, one a mode (the table grows to hold
// them); the mode goes back to -1. No whole word empties the table and answers false.
bool load_title_pages(std::span<const std::uint8_t> words);
// The current mode's last page (the table grows as needed); nothing while the mode is negative.
void set_title_page_max(int last_page);
// The current mode's page; -1 while the mode is negative or has no page yet.
int current_title_page();
void set_title_page(int page);
// Turns the current mode's page by `delta`, from before the first page to the last and past the
// last to the first.
void step_title_page(int delta);

} // namespace orvane::front
