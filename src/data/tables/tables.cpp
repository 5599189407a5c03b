#include "data/tables/tables.h"

#include <array>

namespace orvane::info {

#define DEFINE_TABLE(function, type, data_name) \
    type& function()                            \
    {                                           \
        static type table(data_name);           \
        return table;                           \
    }

DEFINE_TABLE(unit_table, unit_table_t, "btUnit")
DEFINE_TABLE(skill_table, skill_table_t, "btSkill")
DEFINE_TABLE(grow_table, grow_table_t, "btGrow")
DEFINE_TABLE(level_table, level_table_t, "btLevel")
DEFINE_TABLE(master_table, master_table_t, "btMaster")
DEFINE_TABLE(basic_skill_table, basic_skill_table_t, "btBasicSkill")
DEFINE_TABLE(supersede_table, supersede_table_t, "btSupersede")
DEFINE_TABLE(shop_table, goods_table_t, "btShop")
DEFINE_TABLE(exchange_table, goods_table_t, "btExchange")
DEFINE_TABLE(floor_table, floor_table_t, "btFloor")
DEFINE_TABLE(passive_table, passive_table_t, "btPassive")
DEFINE_TABLE(condition_table, condition_table_t, "btCondition")
DEFINE_TABLE(difficulty_table, difficulty_table_t, "btDifficulty")
DEFINE_TABLE(maze_table, maze_table_t, "btMaze")
DEFINE_TABLE(capture_table, capture_table_t, "btCapture")
DEFINE_TABLE(deviltry_table, deviltry_table_t, "btDeviltry")
DEFINE_TABLE(remover_table, remover_table_t, "btRemover")
DEFINE_TABLE(raceno_table, raceno_table_t, "btRaceNo")
DEFINE_TABLE(expansion_table, expansion_table_t, "btExpansion")
DEFINE_TABLE(room_table, room_table_t, "btRoom")
DEFINE_TABLE(field_table, field_table_t, "btField")

#undef DEFINE_TABLE

dropped_table_t& dropped_table(drop_table_t which)
{
    static std::array<dropped_table_t, 9> tables{
        dropped_table_t("btDroppedkaeraz1"),  dropped_table_t("btDroppedkaeraz2"),  dropped_table_t("btDroppedkodoku1"),
        dropped_table_t("btDroppedveryeasy"), dropped_table_t("btDroppedeasy"),     dropped_table_t("btDroppednormal"),
        dropped_table_t("btDroppedhard"),     dropped_table_t("btDroppednightmare"), dropped_table_t("btDropped"),
    };
    return tables[std::size_t(which)];
}

void unload_game_tables()
{
    unit_table().unload();
    skill_table().unload();
    grow_table().unload();
    level_table().unload();
    master_table().unload();
    basic_skill_table().unload();
    supersede_table().unload();
    shop_table().unload();
    exchange_table().unload();
    floor_table().unload();
    passive_table().unload();
    condition_table().unload();
    difficulty_table().unload();
    maze_table().unload();
    capture_table().unload();
    deviltry_table().unload();
    remover_table().unload();
    expansion_table().unload();
    room_table().unload();
    field_table().unload();
    for (int i = 0; i <= int(drop_table_t::nml_dungeon); ++i)
        dropped_table(drop_table_t(i)).unload();
}

} // namespace orvane::info
