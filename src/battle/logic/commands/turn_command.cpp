#include "battle/logic/commands/turn_command.h"

namespace orvane::battle {

namespace {

std::int32_t skill_id_of(const info::skillinf_t* row)
{
    return row ? row->id : 0;
}

std::int32_t item_id_of(const std::shared_ptr<data::item_t>& item)
{
    return item ? item->id : 0;
}

} // namespace

turn_command_t::turn_command_t(const info::skillinf_t* skill_row, std::int32_t origin,
                               std::weak_ptr<unit::object_t> target_object, std::uint8_t announcement_selector)
    : skill_row(skill_row), announcement_selector(announcement_selector), target_object(std::move(target_object)),
      origin(origin)
{
}

turn_command_t::turn_command_t(std::int32_t target, const info::skillinf_t* skill_row, std::int32_t origin)
    : skill_row(skill_row), id(skill_id_of(skill_row)), target(target), origin(origin)
{
}

turn_command_t::turn_command_t(const std::shared_ptr<data::item_t>& item, const info::skillinf_t* skill_row,
                               std::int32_t origin)
    : skill_row(skill_row), id(item_id_of(item)), item(item), origin(origin)
{
}

turn_command_t::turn_command_t(const std::shared_ptr<data::item_t>& item, const info::skillinf_t* skill_row,
                               const info::skillinf_t* override_row, std::shared_ptr<void> extra_b)
    : skill_row(skill_row), override_row(override_row), id(item_id_of(item)), item(item),
      item_copy(item ? std::make_shared<data::item_t>(copy_item_data(*item)) : nullptr), extra_b(std::move(extra_b))
{
}

data::item_t copy_item_data(const data::item_t& item)
{
    data::item_t copy;
    copy.id = item.id;
    copy.row = item.row;
    copy.flags = item.flags;
    copy.owner_or_count = item.owner_or_count;
    if (item.is_equipment()) {
        copy.level = item.level;
        copy.appends = item.appends;
    } else {
        copy.rot = item.rot;
    }
    return copy;
}

} // namespace orvane::battle
