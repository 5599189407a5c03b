#include "battle/control/floor_status_line.h"

#include "battle/system/floors/reference_floors.h"
#include "battle/system/world/system.h"
#include "data/record/game_record.h"
#include "data/record/scenario_globals.h"
#include "data/tables/row_layouts.h"
#include "foundation/log/logstream.h"

#include <cstring>
#include <sstream>
#include <string_view>

namespace orvane::battle {

namespace {

constexpr const char* floor_type_names[] = {"normal", "monster", "rest", "boss", "event", "rescue"};

struct type_suffix_t {
    std::uint16_t bit;
    const char* text;
};
// Tested in this order; the other flag bits are not written.
constexpr type_suffix_t type_suffixes[] = {
    {0x400, ":no_rest"}, {0x1000, ":pre_rest"}, {0x200, ":pre_boss"}, {0x100, ":last"}, {0x800, ":all_last"},
};

void write_floor_type(std::ostream& out, std::uint16_t type_word)
{
    const unsigned type = type_word & 0xFF;
    if (type < std::size(floor_type_names))
        out << floor_type_names[type];
    else
        out << '(' << type << ')';
    for (const type_suffix_t& suffix : type_suffixes)
        if (type_word & suffix.bit)
            out << suffix.text;
}

} // namespace

std::locale classic_numeric_locale()
{
    return std::locale(std::locale(), std::locale::classic(), std::locale::numeric);
}

floor_words_t floor_words_of(std::uint32_t floor_word)
{
    return {std::uint16_t(floor_word & 0xFFFF), std::uint16_t(floor_word >> 16)};
}

void write_floor_head(std::ostream& out, const char* prefix, std::int32_t serial, std::int32_t level,
                      floor_words_t words)
{
    out.imbue(classic_numeric_locale());
    if (prefix)
        out << prefix << '\t';
    out << "serial:" << serial << " floor:" << words.number << " level:" << level << " type:";
    write_floor_type(out, words.type_word);
}

void write_floor_record(system_t& system, const char* prefix)
{
    const floor_info_t floor = system.floor_info ? *system.floor_info : floor_info_t{};
    std::ostringstream line;
    write_floor_head(line, prefix, floor.floor_id, floor.floor_extra, floor_words_of(floor.floor_word));
    line << " style:" << data::dungeon_mode_name(floor.style);
    if (const info::floorinf_t* items = item_reference_floor(system))
        line << " item:" << items->id;
    if (const info::floorinf_t* traps = trap_reference_floor(system))
        line << " trap:" << traps->id;
    if (const info::maze_mode_t maze = data::maze_mode(); maze.kind > 0) {
        line << " maze_like:" << maze.kind;
        if (maze.rank != 0)
            line << ':' << maze.rank;
    }
    line << " difficulty:";
    if (system.difficulty)
        line << std::string_view(system.difficulty->name, strnlen(system.difficulty->name, sizeof system.difficulty->name));
    line << " turn:pc" << system.pc_turns << ":ex" << system.ex_turns << ":en" << system.en_turns;
    if (system.tw_turns != 0)
        line << ":tw" << system.tw_turns;
    logstream::instance() << line.str() << log_endl;
}

} // namespace orvane::battle
