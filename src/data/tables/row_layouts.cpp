#include "data/tables/row_layouts.h"

#include <array>

namespace orvane::info {

namespace {

// A field read under a second name or type, or one inside an array of records.
template <typename T>
constexpr fld_field_t view(std::string_view name, std::size_t offset, std::uint32_t count = 1)
{
    return {name, std::uint32_t(offset), fld_detail::field_type_of<T>(), count};
}

#define ROW_FIELD(row, member) ORVANE_FLD_FIELD(row, member)

constexpr std::array unit_fields{
    ROW_FIELD(unitinf_t, id),           ROW_FIELD(unitinf_t, variant_or_group), ROW_FIELD(unitinf_t, graphic_id),
    ROW_FIELD(unitinf_t, kind),         ROW_FIELD(unitinf_t, size),            ROW_FIELD(unitinf_t, sub_kind),
    ROW_FIELD(unitinf_t, class_or_limit), ROW_FIELD(unitinf_t, stack_default), ROW_FIELD(unitinf_t, level_word),
    view<std::int8_t>("rank", 32),      view<std::int8_t>("minimum_level", 33), ROW_FIELD(unitinf_t, price_word),
    ROW_FIELD(unitinf_t, growth_or_uses),       ROW_FIELD(unitinf_t, coefficients),    view<std::int32_t>("unlock_mask", 44),
    view<std::int32_t>("order_number", 48), view<std::int32_t>("trap_class", 44),
    view<std::int32_t>("trap_announce_act", 48), view<std::int32_t>("trap_effect", 52), ROW_FIELD(unitinf_t, exp_value),   ROW_FIELD(unitinf_t, flags68),
    ROW_FIELD(unitinf_t, flags69),      ROW_FIELD(unitinf_t, place_flags),     ROW_FIELD(unitinf_t, flags71),
    ROW_FIELD(unitinf_t, flags72),      ROW_FIELD(unitinf_t, spawn_flags),     ROW_FIELD(unitinf_t, flags74),
    ROW_FIELD(unitinf_t, reach_flags),
};

constexpr std::array skill_fields{
    ROW_FIELD(skillinf_t, id),           ROW_FIELD(skillinf_t, sp_cost),       ROW_FIELD(skillinf_t, satiety_cost),
    ROW_FIELD(skillinf_t, gauge),        ROW_FIELD(skillinf_t, effect_id),     ROW_FIELD(skillinf_t, reach_range),
    ROW_FIELD(skillinf_t, area_range),   ROW_FIELD(skillinf_t, effect_kind),   ROW_FIELD(skillinf_t, param),
    view<std::uint8_t>("param_bytes", 32, 4), ROW_FIELD(skillinf_t, values),  ROW_FIELD(skillinf_t, reals),
    ROW_FIELD(skillinf_t, element),      ROW_FIELD(skillinf_t, target_mask),   ROW_FIELD(skillinf_t, target_byte),
    ROW_FIELD(skillinf_t, shape_byte),   ROW_FIELD(skillinf_t, filter_byte),   ROW_FIELD(skillinf_t, leader_switch),
    ROW_FIELD(skillinf_t, flags),
};

constexpr std::array grow_fields{
    ROW_FIELD(growinf_t, id),
    view<std::int16_t>("curve0", offsetof(growinf_t, curves), 16),
    view<std::int16_t>("curve1", offsetof(growinf_t, curves) + 32, 16),
};

constexpr std::array level_fields{ROW_FIELD(levelinf_t, exp_value), ROW_FIELD(levelinf_t, threshold)};

#define MASTER_ENTRY(i)                                                                                         \
    view<std::int32_t>("skill" #i, 8 + 12 * i), view<std::int16_t>("lo" #i, 12 + 12 * i),                       \
        view<std::int16_t>("hi" #i, 14 + 12 * i), view<std::int32_t>("value" #i, 16 + 12 * i)

constexpr std::array master_fields{
    ROW_FIELD(masterinf_t, unit_id), MASTER_ENTRY(0), MASTER_ENTRY(1), MASTER_ENTRY(2), MASTER_ENTRY(3),
    MASTER_ENTRY(4), MASTER_ENTRY(5), MASTER_ENTRY(6), MASTER_ENTRY(7), MASTER_ENTRY(8), MASTER_ENTRY(9),
};

#define BASIC_SKILL_ENTRY(i)                                                                                    \
    view<std::int32_t>("skill" #i, 4 + 12 * i), view<std::int32_t>("lo" #i, 8 + 12 * i),                        \
        view<std::int32_t>("hi" #i, 12 + 12 * i)

constexpr std::array basic_skill_fields{
    ROW_FIELD(basicskillinf_t, race_id), BASIC_SKILL_ENTRY(0), BASIC_SKILL_ENTRY(1), BASIC_SKILL_ENTRY(2),
    BASIC_SKILL_ENTRY(3), BASIC_SKILL_ENTRY(4), BASIC_SKILL_ENTRY(5), BASIC_SKILL_ENTRY(6), BASIC_SKILL_ENTRY(7),
    BASIC_SKILL_ENTRY(8), BASIC_SKILL_ENTRY(9),
};

constexpr std::array supersede_fields{ROW_FIELD(supersedeinf_t, skill_id), ROW_FIELD(supersedeinf_t, superseded_by)};

constexpr std::array goods_fields{
    ROW_FIELD(goodsinf_t, id),    ROW_FIELD(goodsinf_t, item_id),     ROW_FIELD(goodsinf_t, price),
    ROW_FIELD(goodsinf_t, stock), ROW_FIELD(goodsinf_t, unlock_mask),
};

constexpr std::array floor_fields{
    ROW_FIELD(floorinf_t, id),           ROW_FIELD(floorinf_t, level),          ROW_FIELD(floorinf_t, serial),
    ROW_FIELD(floorinf_t, floor_number), ROW_FIELD(floorinf_t, floor_type),     ROW_FIELD(floorinf_t, floor_flags),
    ROW_FIELD(floorinf_t, layout_key),   view<std::int16_t>("room_width", 16),  view<std::int16_t>("room_height", 18),
    ROW_FIELD(floorinf_t, terrain),      ROW_FIELD(floorinf_t, item_counts),    ROW_FIELD(floorinf_t, upkeep_flags),
    ROW_FIELD(floorinf_t, trap_range),
    ROW_FIELD(floorinf_t, room_stop_range), ROW_FIELD(floorinf_t, corridor_stop_range),
    ROW_FIELD(floorinf_t, youkon_chance), ROW_FIELD(floorinf_t, youkon_amount), ROW_FIELD(floorinf_t, enemy_range),
    ROW_FIELD(floorinf_t, spawn_period), ROW_FIELD(floorinf_t, spawn_bounds), ROW_FIELD(floorinf_t, enemy_weights),
    ROW_FIELD(floorinf_t, environment_flags),
};

constexpr std::array passive_fields{
    ROW_FIELD(passiveinf_t, id),     ROW_FIELD(passiveinf_t, source_id), ROW_FIELD(passiveinf_t, target_id),
    ROW_FIELD(passiveinf_t, kind),   ROW_FIELD(passiveinf_t, param),     view<std::int16_t>("param_lo", 16),
    view<std::int16_t>("param_hi", 18), ROW_FIELD(passiveinf_t, ivalue), ROW_FIELD(passiveinf_t, fvalue),
    ROW_FIELD(passiveinf_t, flags),
};

constexpr std::array condition_fields{
    ROW_FIELD(conditioninf_t, id),          ROW_FIELD(conditioninf_t, cancels), ROW_FIELD(conditioninf_t, reflects),
    ROW_FIELD(conditioninf_t, turns),       ROW_FIELD(conditioninf_t, turn_adjust), ROW_FIELD(conditioninf_t, flags50),
    ROW_FIELD(conditioninf_t, flags51),     ROW_FIELD(conditioninf_t, flags52), ROW_FIELD(conditioninf_t, flags53),
};

#define DEPTH_ENTRY(i) view<std::uint16_t>("limit" #i, 76 + 6 * i), view<std::int8_t>("offsets" #i, 78 + 6 * i, 4)

constexpr std::array difficulty_fields{
    ROW_FIELD(difficultyinf_t, id),     ROW_FIELD(difficultyinf_t, name), ROW_FIELD(difficultyinf_t, factor),
    view<std::int16_t>("level_bonus", 28, 12), view<std::int16_t>("elite_level_bonus", 52, 12),
    DEPTH_ENTRY(0), DEPTH_ENTRY(1),
    DEPTH_ENTRY(2),                     DEPTH_ENTRY(3),                   DEPTH_ENTRY(4), DEPTH_ENTRY(5),
    ROW_FIELD(difficultyinf_t, trap_stop_offsets), ROW_FIELD(difficultyinf_t, reward_offsets),
    ROW_FIELD(difficultyinf_t, bonus_offsets), ROW_FIELD(difficultyinf_t, reward_rare_chances),
    ROW_FIELD(difficultyinf_t, rare_a_chances), ROW_FIELD(difficultyinf_t, rare_b_chances),
    ROW_FIELD(difficultyinf_t, flags),
};

constexpr std::array maze_fields{
    ROW_FIELD(mazeinf_t, id), ROW_FIELD(mazeinf_t, name), ROW_FIELD(mazeinf_t, first_floor),
    ROW_FIELD(mazeinf_t, floor_count),
};

constexpr std::array capture_fields{
    ROW_FIELD(captureinf_t, unit_kind), ROW_FIELD(captureinf_t, result_unit), ROW_FIELD(captureinf_t, required_count),
    ROW_FIELD(captureinf_t, auto_chance),
};

constexpr std::array deviltry_fields{
    ROW_FIELD(deviltryinf_t, skill_id), ROW_FIELD(deviltryinf_t, dp_bound), ROW_FIELD(deviltryinf_t, value),
    ROW_FIELD(deviltryinf_t, gain),     ROW_FIELD(deviltryinf_t, dp_cap),
};

constexpr std::array remover_fields{ROW_FIELD(removerinf_t, id), ROW_FIELD(removerinf_t, value)};

constexpr std::array raceno_fields{
    ROW_FIELD(racenoinf_t, kind), ROW_FIELD(racenoinf_t, sub_kind), ROW_FIELD(racenoinf_t, unit_id),
    ROW_FIELD(racenoinf_t, race_no),
};

constexpr std::array expansion_fields{ROW_FIELD(expansioninf_t, price)};

constexpr std::array dropped_fields{
    ROW_FIELD(droppedinf_t, item_id), ROW_FIELD(droppedinf_t, level_lo), ROW_FIELD(droppedinf_t, level_hi),
    ROW_FIELD(droppedinf_t, step),    view<std::int16_t>("weight_curve", offsetof(droppedinf_t, weight_curve), 8),
    ROW_FIELD(droppedinf_t, mode_flags),
};

constexpr std::array room_fields{
    ROW_FIELD(roominf_t, key),              ROW_FIELD(roominf_t, block_columns),    ROW_FIELD(roominf_t, block_rows),
    ROW_FIELD(roominf_t, room_min_cols),    ROW_FIELD(roominf_t, room_min_rows),    ROW_FIELD(roominf_t, room_max_cols),
    ROW_FIELD(roominf_t, room_max_rows),    ROW_FIELD(roominf_t, room_count_min),   ROW_FIELD(roominf_t, room_count_max),
    ROW_FIELD(roominf_t, block_min_width),  ROW_FIELD(roominf_t, block_min_height), ROW_FIELD(roominf_t, block_max_width),
    ROW_FIELD(roominf_t, block_max_height), ROW_FIELD(roominf_t, room_min_width),   ROW_FIELD(roominf_t, room_min_height),
    ROW_FIELD(roominf_t, raw_width),        ROW_FIELD(roominf_t, raw_height),
};

constexpr std::array field_fields{
    ROW_FIELD(fieldinf_t, terrain),     ROW_FIELD(fieldinf_t, name),  ROW_FIELD(fieldinf_t, value),
    ROW_FIELD(fieldinf_t, snow_chance), ROW_FIELD(fieldinf_t, rain_chance), ROW_FIELD(fieldinf_t, flags),
    view<std::uint8_t>("stop_permissions", 38),
};

constexpr std::array actor_fields{
    ROW_FIELD(actorinf_t, id),        ROW_FIELD(actorinf_t, kind),         ROW_FIELD(actorinf_t, number),
    ROW_FIELD(actorinf_t, model_name), ROW_FIELD(actorinf_t, passive_name), ROW_FIELD(actorinf_t, param_a),
    ROW_FIELD(actorinf_t, param_b),   ROW_FIELD(actorinf_t, scale),        ROW_FIELD(actorinf_t, event_scale),
    ROW_FIELD(actorinf_t, offset_y),  ROW_FIELD(actorinf_t, offset_z),     ROW_FIELD(actorinf_t, motion_base),
    ROW_FIELD(actorinf_t, width),     ROW_FIELD(actorinf_t, height),       ROW_FIELD(actorinf_t, figure_x),
    ROW_FIELD(actorinf_t, figure_y),  ROW_FIELD(actorinf_t, flags),
};

constexpr std::array effect_fields{
    ROW_FIELD(effectinf_t, id),           ROW_FIELD(effectinf_t, effect),        ROW_FIELD(effectinf_t, flags),
    ROW_FIELD(effectinf_t, scale),        ROW_FIELD(effectinf_t, z_offset),      ROW_FIELD(effectinf_t, near_angle),
    ROW_FIELD(effectinf_t, near_distance), ROW_FIELD(effectinf_t, near_height),  ROW_FIELD(effectinf_t, far_angle),
    ROW_FIELD(effectinf_t, far_distance), ROW_FIELD(effectinf_t, far_height),    ROW_FIELD(effectinf_t, param1),
    ROW_FIELD(effectinf_t, param2),       ROW_FIELD(effectinf_t, times),
};

constexpr std::array singly_fields{
    ROW_FIELD(singlyinf_t, id),          ROW_FIELD(singlyinf_t, effect),    ROW_FIELD(singlyinf_t, height),
    ROW_FIELD(singlyinf_t, size),        ROW_FIELD(singlyinf_t, height_rate), ROW_FIELD(singlyinf_t, size_rate),
    ROW_FIELD(singlyinf_t, lift),        ROW_FIELD(singlyinf_t, flags),
};

// The widget toolkit's image rows (64 bytes), described by offset: the toolkit reads them in
// place and lies above this library.
constexpr std::size_t image_row_size = 64;
constexpr std::array image_fields{
    view<std::uint32_t>("id", 0), view<std::int32_t>("icon", 4), view<char>("texture", 8, 32),
    view<std::int32_t>("source", 40, 4), view<std::int32_t>("icon_size", 56),
};

// The image fonts' rows (124 bytes): the glyph sheet's image row, the glyph cell, the pen step,
// the sheet's columns and the character each glyph draws.
constexpr std::size_t charcode_row_size = 124;
constexpr std::array charcode_fields{
    view<std::uint32_t>("id", 0),           view<std::uint32_t>("image", 4),  view<std::int32_t>("glyph_width", 8),
    view<std::int32_t>("glyph_height", 12), view<std::int32_t>("advance", 16), view<std::int32_t>("columns", 20),
    view<char>("codes", 24, 100),
};

const std::array layouts{
    fld_layout_t{"btUnit", sizeof(unitinf_t), unit_fields},
    fld_layout_t{"btSkill", sizeof(skillinf_t), skill_fields},
    fld_layout_t{"btGrow", sizeof(growinf_t), grow_fields},
    fld_layout_t{"btLevel", sizeof(levelinf_t), level_fields},
    fld_layout_t{"btMaster", sizeof(masterinf_t), master_fields},
    fld_layout_t{"btBasicSkill", sizeof(basicskillinf_t), basic_skill_fields},
    fld_layout_t{"btSupersede", sizeof(supersedeinf_t), supersede_fields},
    fld_layout_t{"btShop", sizeof(shopinf_t), goods_fields},
    fld_layout_t{"btExchange", sizeof(exchangeinf_t), goods_fields},
    fld_layout_t{"btFloor", sizeof(floorinf_t), floor_fields},
    fld_layout_t{"btPassive", sizeof(passiveinf_t), passive_fields},
    fld_layout_t{"btCondition", sizeof(conditioninf_t), condition_fields},
    fld_layout_t{"btDifficulty", sizeof(difficultyinf_t), difficulty_fields},
    fld_layout_t{"btMaze", sizeof(mazeinf_t), maze_fields},
    fld_layout_t{"btCapture", sizeof(captureinf_t), capture_fields},
    fld_layout_t{"btDeviltry", sizeof(deviltryinf_t), deviltry_fields},
    fld_layout_t{"btRemover", sizeof(removerinf_t), remover_fields},
    fld_layout_t{"btRaceNo", sizeof(racenoinf_t), raceno_fields},
    fld_layout_t{"btExpansion", sizeof(expansioninf_t), expansion_fields},
    fld_layout_t{"btDroppedkaeraz1", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDroppedkaeraz2", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDroppedkodoku1", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDroppedveryeasy", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDroppedeasy", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDroppednormal", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDroppedhard", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDroppednightmare", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btDropped", sizeof(droppedinf_t), dropped_fields},
    fld_layout_t{"btRoom", sizeof(roominf_t), room_fields},
    fld_layout_t{"btField", sizeof(fieldinf_t), field_fields},
    fld_layout_t{"btActor", sizeof(actorinf_t), actor_fields},
    fld_layout_t{"btEffect", sizeof(effectinf_t), effect_fields},
    fld_layout_t{"btSingly", sizeof(singlyinf_t), singly_fields},
    fld_layout_t{"btImage", image_row_size, image_fields},
    fld_layout_t{"btChCode", charcode_row_size, charcode_fields},
};

// Every described field lies inside its row.
template <typename Fields>
constexpr bool fields_fit(const Fields& fields, std::size_t row_size)
{
    constexpr std::size_t widths[] = {1, 1, 2, 2, 4, 4, 8, 8, 4, 8, 1};
    for (const fld_field_t& field : fields)
        if (field.offset + widths[std::size_t(field.type)] * field.count > row_size)
            return false;
    return true;
}

static_assert(fields_fit(unit_fields, sizeof(unitinf_t)) && fields_fit(skill_fields, sizeof(skillinf_t)));
static_assert(fields_fit(grow_fields, sizeof(growinf_t)) && fields_fit(master_fields, sizeof(masterinf_t)));
static_assert(fields_fit(basic_skill_fields, sizeof(basicskillinf_t)) &&
              fields_fit(supersede_fields, sizeof(supersedeinf_t)));
static_assert(fields_fit(floor_fields, sizeof(floorinf_t)) && fields_fit(passive_fields, sizeof(passiveinf_t)));
static_assert(fields_fit(difficulty_fields, sizeof(difficultyinf_t)) && fields_fit(dropped_fields, sizeof(droppedinf_t)));
static_assert(fields_fit(room_fields, sizeof(roominf_t)) && fields_fit(field_fields, sizeof(fieldinf_t)));
static_assert(fields_fit(effect_fields, sizeof(effectinf_t)) && fields_fit(singly_fields, sizeof(singlyinf_t)));
static_assert(fields_fit(actor_fields, sizeof(actorinf_t)) && fields_fit(image_fields, image_row_size) &&
              fields_fit(charcode_fields, charcode_row_size));

} // namespace

std::span<const fld_layout_t> row_layouts()
{
    return layouts;
}

} // namespace orvane::info
