#pragma once
// The floor status line: one log line naming the floor being played and how far it has got
// (serial, floor number, level, type and flags, mode, item and trap tables, maze setting,
// difficulty, turn counters). The developer commands write it behind their marker text.
#include <cstdint>
#include <locale>
#include <ostream>

namespace orvane::battle {

class system_t;

// The process's global locale with the classic numeric conventions: plain decimal numbers
// without digit grouping.
std::locale classic_numeric_locale();

// The floor-word pair of the head: the 16-bit floor number, then the 16-bit type word (low
// byte the floor type, high byte the floor flags).
struct floor_words_t {
    std::uint16_t number = 0;
    std::uint16_t type_word = 0;
};
// The pair of a floor word as game variable 6 holds it.
floor_words_t floor_words_of(std::uint32_t floor_word);

// "serial:" ... " type:" with the type name and the flag suffixes, behind the prefix and a TAB
// when a prefix is given; the stream is imbued with the classic numeric locale first.
void write_floor_head(std::ostream& out, const char* prefix, std::int32_t serial, std::int32_t level,
                      floor_words_t words);
// The full line of the current floor, written to the engine log in one piece and ended.
void write_floor_record(system_t& system, const char* prefix);

} // namespace orvane::battle
