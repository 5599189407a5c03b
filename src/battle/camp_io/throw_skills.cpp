#include "battle/camp_io/throw_skills.h"

#include "battle/camp_io/floor_io.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t plain_throw_skill = 0x10000030;
constexpr std::int32_t weapon_throw_skill = 0x10000031;
constexpr std::int32_t shield_throw_skill = 0x10000032;
constexpr std::int32_t ornament_throw_skill = 0x10000033;
constexpr std::int32_t consumable_throw_skill = 0x10000034;
constexpr std::int32_t class_62_throw_skill = 0x10000035;
constexpr std::int32_t class_63_throw_base = 0x10000040;
constexpr std::int32_t class_63_id_mask = 0xFFBF;
// A thrower with this passive kind throws with the row this much further on.
constexpr std::int32_t strong_throw_kind = 128;
constexpr std::int32_t strong_throw_offset = 0x30;
constexpr std::int32_t thrown_special_kind = 10;

std::int32_t throw_skill_id(std::int32_t item_id)
{
    const info::unitinf_t* row = info::find_unitinf(item_id);
    if (!row)
        return plain_throw_skill;
    switch (row->kind) {
    case 6:
        return consumable_throw_skill;
    case 7:
        return weapon_throw_skill;
    case 8:
        return shield_throw_skill;
    case 9:
        return ornament_throw_skill;
    case thrown_special_kind:
        switch (std::uint32_t(row->graphic_id)) {
        case 0x21000060:
        case 0x21000061:
            return info::find_skillinf_by_key(item_id) ? item_id : plain_throw_skill;
        case 0x21000062:
            return class_62_throw_skill;
        case 0x21000063:
            return (item_id & class_63_id_mask) | class_63_throw_base;
        default:
            return plain_throw_skill;
        }
    default:
        return plain_throw_skill;
    }
}

} // namespace

std::shared_ptr<data::item_t> floor_item_data(const std::shared_ptr<unit::litem_t>& item)
{
    return item ? std::shared_ptr<data::item_t>(item, &item->item) : nullptr;
}

const info::skillinf_t* mode_skill(std::int32_t mode)
{
    switch (mode) {
    case -1:
        return info::find_skillinf_by_key(0x1000002B);
    case 0:
        return info::find_skillinf_by_key(0x10000020);
    case 1:
        return info::find_skillinf_by_key(0x10000029);
    case 2:
        return info::find_skillinf_by_key(0x1000002A);
    default:
        return nullptr;
    }
}

const info::skillinf_t* item_throw_skill(std::int32_t item_id, const unit::unit_t& thrower)
{
    const std::int32_t id = throw_skill_id(item_id);
    if (thrower.has_passive_kind(strong_throw_kind))
        if (const info::skillinf_t* strong = info::find_skillinf_by_key(id + strong_throw_offset))
            return strong;
    if (const info::skillinf_t* row = info::find_skillinf_by_key(id))
        return row;
    return info::find_skillinf_by_key(plain_throw_skill);
}

std::shared_ptr<turn_command_t> make_throw_command(const throw_record_t& record)
{
    return std::make_shared<turn_command_t>(floor_item_data(record.thrown), record.mode_skill, record.throw_skill,
                                            record.hide);
}

} // namespace orvane::battle
