#pragma once
// The process-wide game record shared by the scripts, the dungeon, the camp and the front end,
// saved as one typed-value document: an object of 37 fixed keys, each holding the stored bytes of
// one section. Sections are decoded on first access and encoded again only when changed.
#include "data/record/packed_section.h"
#include "data/rules/drops.h"
#include "data/items/item_list.h"
#include "data/record/record_sections.h"
#include "foundation/ovd/ovd_value.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace orvane::data {

struct game_record_t {
    opaque_section_t battle{"battle"}; // the pending battle state
    packed_section_t<record_info_t> inf{"inf"};
    packed_section_t<variables_t> ivalue{"ivalue"};
    packed_section_t<real_variables_t> fvalue{"fvalue"};
    packed_section_t<string_variables_t> svalue{"svalue"};
    packed_section_t<level_record_t> pc{"pc"};
    packed_section_t<players_t> exist{"exist"};
    opaque_section_t svalet{"svalet"};
    opaque_section_t lvalet{"lvalet"};
    packed_section_t<id_value_map_t> cvalet{"cvalet"}; // capture counts
    opaque_section_t hvalet{"hvalet"};
    opaque_section_t kvalet{"kvalet"};
    opaque_section_t pvalet{"pvalet"};
    opaque_section_t dvalet{"dvalet"};
    packed_section_t<id_set_t> avalet{"avalet"};
    packed_section_t<valet_map_t> valet{"valet"};
    packed_section_t<id_value_map_t> vyriki{"vyriki"};
    packed_section_t<id_value_map_t> ryriki{"ryriki"};
    packed_section_t<race_records_t> oyriki{"oyriki"};
    opaque_section_t skill{"skill"};
    packed_section_t<item_list_t> items{"items"};
    packed_section_t<item_list_t> strage{"strage"};
    packed_section_t<item_list_t> delivery{"delivery"};
    opaque_section_t notimport{"notimport"};
    opaque_section_t build{"build"};
    packed_section_t<latest_result_t> result{"result"};
    packed_section_t<random_streams_t> rvalue{"rvalue"};
    opaque_section_t rflags{"rflags"};
    opaque_section_t key_kb{"key_kb"};
    packed_section_t<party_record_t> status{"status"};
    packed_section_t<dungeon_record_t> dungeon{"dungeon"};
    packed_section_t<capture_record_t> dung2{"dung2"};
    packed_section_t<shortcuts_t> shortcut{"shortcut"};
    opaque_section_t pwords{"pwords"};
    packed_section_t<id_set_t> kill{"kill"};
    packed_section_t<id_value_map_t> bexp{"bexp"};
    opaque_section_t rdrp{"rdrp"};

    // Calls `visit` with every section in key order.
    template <typename Visit>
    void each_section(Visit&& visit)
    {
        visit(battle), visit(inf), visit(ivalue), visit(fvalue), visit(svalue), visit(pc), visit(exist);
        visit(svalet), visit(lvalet), visit(cvalet), visit(hvalet), visit(kvalet), visit(pvalet), visit(dvalet);
        visit(avalet), visit(valet), visit(vyriki), visit(ryriki), visit(oyriki), visit(skill), visit(items);
        visit(strage), visit(delivery), visit(notimport), visit(build), visit(result), visit(rvalue), visit(rflags);
        visit(key_kb), visit(status), visit(dungeon), visit(dung2), visit(shortcut), visit(pwords), visit(kill);
        visit(bexp), visit(rdrp);
    }
};

inline constexpr std::size_t game_record_key_count = 37;

game_record_t& game_record();

// The record as a document.
std::vector<std::uint8_t> save_game_record();
// Replaces the record with a saved one. A damaged record (wrong kinds, short arrays, sizes that do
// not fit, unknown keys) logs one line and throws game_record_error; the record stays as it was.
void load_game_record(std::span<const std::uint8_t> bytes);
// Throws game_record_error, as load_game_record would, without replacing the record.
void check_game_record(std::span<const std::uint8_t> bytes);

// Every section empty: a new game's record.
void reset_game_record();
// The game-data reset: a new record (the pending battle state with it), the tables dropped (the
// race numbers stay), the caches built from them forgotten, the cached sounds released, then the
// reset steps of the libraries above this one.
void clear_game_data();
// Adds a step to the game-data reset (the battle text table empties itself through one).
void add_game_data_reset_step(std::function<void()> step);
// The live battle's document for the "battle" member of a save. While a source is set,
// save_game_record writes what it answers (empty: a battle that cannot be saved yet) in place of
// the pending battle state, which stays as it was. The battle system sets itself as the source
// for its lifetime; clearing takes the source away only when `owner` set it.
void set_battle_state_source(const void* owner, std::function<std::vector<std::uint8_t>()> source);
void clear_battle_state_source(const void* owner);

// The maze-like mode of the run (kind 0, 1 or 3; rank 0-3), kept with the record so that a save
// restores it.
info::maze_mode_t maze_mode();
void set_maze_mode(info::maze_mode_t mode);
std::int32_t maze_rank();
bool maze_flag();

// Copies the "seeds" member (a byte string of exactly 16 bytes) of a battle-state object.
bool read_seeds_bytes(const ovd::value_t& object, std::uint8_t (&seeds)[16]);

} // namespace orvane::data
