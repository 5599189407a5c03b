#pragma once
// The game data tables: one process-wide fld_t per data name, loaded on first use.
#include "data/tables/row_layouts.h"
#include "foundation/fld/fld_table.h"

#include <concepts>
#include <cstdint>
#include <span>

namespace orvane::info {

// Orders rows by their leading signed 32-bit id (so 0x80000000 comes first).
struct fld_less {
    template <typename Row>
    static std::int32_t key_of(const Row& row)
    {
        return rd_i32(&row, 0);
    }
    template <typename A, typename B>
        requires(!std::integral<A> && !std::integral<B>)
    bool operator()(const A& a, const B& b) const
    {
        return key_of(a) < key_of(b);
    }
    template <typename Row>
        requires(!std::integral<Row>)
    bool operator()(const Row& row, std::int32_t key) const
    {
        return key_of(row) < key;
    }
    template <typename Row>
        requires(!std::integral<Row>)
    bool operator()(std::int32_t key, const Row& row) const
    {
        return key < key_of(row);
    }
};

// Race numbers: by unit id, then by sub-kind * 65536 + kind.
struct raceno_less {
    static std::uint64_t key_of(const racenoinf_t& row)
    {
        return std::uint64_t(row.unit_id) << 32 | std::uint32_t(row.sub_kind) << 16 | row.kind;
    }
    bool operator()(const racenoinf_t& a, const racenoinf_t& b) const { return key_of(a) < key_of(b); }
};

// Writes each row's file index into its order field before the rows are sorted.
template <typename Row>
struct recorde_order_t {
    void operator()(std::span<Row> rows) const
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].order = std::int32_t(i);
    }
};

using unit_table_t = fld_t<unitinf_t, fld_less, recorde_order_t<unitinf_t>>;
using skill_table_t = fld_t<skillinf_t, fld_less, recorde_order_t<skillinf_t>>;
using grow_table_t = fld_t<growinf_t, fld_less>;
using level_table_t = fld_t<levelinf_t>;
using master_table_t = fld_t<masterinf_t, fld_less>;
using basic_skill_table_t = fld_t<basicskillinf_t, fld_less>;
using supersede_table_t = fld_t<supersedeinf_t, fld_less>;
using goods_table_t = fld_t<goodsinf_t, fld_less>;
using floor_table_t = fld_t<floorinf_t, fld_less, floorinf_t::modify_t>;
using passive_table_t = fld_t<passiveinf_t, fld_less>;
using condition_table_t = fld_t<conditioninf_t, fld_less>;
using difficulty_table_t = fld_t<difficultyinf_t, fld_less>;
using maze_table_t = fld_t<mazeinf_t, fld_less>;
using capture_table_t = fld_t<captureinf_t, fld_less>;
using deviltry_table_t = fld_t<deviltryinf_t, fld_less>;
using remover_table_t = fld_t<removerinf_t, fld_less>;
using raceno_table_t = fld_t<racenoinf_t, raceno_less>;
using expansion_table_t = fld_t<expansioninf_t>;
using dropped_table_t = fld_t<droppedinf_t, fld_less>;
using room_table_t = fld_t<roominf_t, roominf_t::fld_less>;
using field_table_t = fld_t<fieldinf_t, fieldinf_t::fld_less, fieldinf_t::presort_t>;

unit_table_t& unit_table();
skill_table_t& skill_table();
grow_table_t& grow_table();
level_table_t& level_table();
master_table_t& master_table();
basic_skill_table_t& basic_skill_table();
supersede_table_t& supersede_table();
goods_table_t& shop_table();
goods_table_t& exchange_table();
floor_table_t& floor_table();
passive_table_t& passive_table();
condition_table_t& condition_table();
difficulty_table_t& difficulty_table();
maze_table_t& maze_table();
capture_table_t& capture_table();
deviltry_table_t& deviltry_table();
remover_table_t& remover_table();
raceno_table_t& raceno_table();
expansion_table_t& expansion_table();
room_table_t& room_table();
field_table_t& field_table();

enum class drop_table_t {
    kaeraz1,
    kaeraz2,
    kodoku1,
    veryeasy,
    easy,
    normal,
    hard,
    nightmare,
    nml_dungeon,
};
dropped_table_t& dropped_table(drop_table_t which);

// Drops the rows of every table but the race numbers, which are kept once loaded.
void unload_game_tables();

} // namespace orvane::info
