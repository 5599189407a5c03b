// The steps the camp's item operations share: the equipment bonus line, the end of an
// equipment change and the HP gauge.
#include "battle/camp_io/floor_io.h"

#include "battle/act/playback/log.h"
#include "battle/control/main.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/item_seen.h"
#include "battle/turn/moves/marker_refresh.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_list.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle {

namespace {

// Passive kinds that name a battle text for the equipment worn.
constexpr std::int32_t equip_bonus_kinds[] = {58, 59};
constexpr std::int32_t binding_curse_mode = 2;
constexpr std::int32_t cursed_text = 161;
constexpr std::int32_t cursed_effect = 34;
constexpr std::int32_t cursed_motion = 9;
constexpr double cursed_motion_seconds = 0.75;

string_t cursed_line(const unit::unit_t& unit)
{
    text_message_t message = get_bt_text_plain(cursed_text);
    unit::fill_name_tag(message, unit::unit_name_tag(unit));
    return narrow_text(message);
}

} // namespace

std::int32_t io_t::equip_bonus_message()
{
    const auto unit = player();
    if (!unit)
        return 0;
    const std::array<std::int32_t, 3> worn =
        data::item_list_t::unpack(data::item_list_id::inventory).worn_ids(unit->race->id);
    for (const std::int32_t kind : equip_bonus_kinds)
        for (const auto& [row, count] : unit->collect_passives(kind)) {
            const float value = row->fvalue[0];
            const std::int32_t text = std::isfinite(value) ? std::int32_t(std::trunc(value)) : 0;
            if (text != 0 && data::signs_match3(worn, {row->param, row->ivalue[0], row->ivalue[1]}))
                return text;
        }
    return 0;
}

camp::result_id io_t::finish_item_operation(const command_chain_ptr& node, std::int32_t mode, const input_t& input,
                                            std::int32_t item_id)
{
    const auto unit = player();
    if (!unit)
        return camp::turn_started;
    act::update_markers(*unit);
    presentation_t& ui = *system_->interface;
    if (mode > 0) {
        const camp::hp_t hp = get_hp();
        node->push(ui.set_pc_hp(hp.current, hp.maximum));
        if (item_reveals_inventory(item_id))
            identify_by_passive143(*unit);
        logic::mark_item_seen(item_id);
        for (const lower_map_t::entry_t& entry : system_->lowers.entries)
            if (const auto* floor_item = dynamic_cast<const unit::litem_t*>(entry.lower.get());
                floor_item && floor_item->item.id == item_id)
                node->push(ui.footer(floor_item->unit_id, floor_item->floor_label()));
    }
    if (mode == binding_curse_mode) {
        const auto token = std::make_shared<int>(0);
        node->push(ui.log_ex(act::log_sequence, cursed_line(*unit), {}))
            ->push(ui.unit_effect(unit->unit_id, cursed_effect,
                                  {unit->area.x0, unit->area.y0, unit->area.x1, unit->area.y1}))
            ->push(ui.anime(unit->unit_id, cursed_motion, token));
        ui.container()->push(ui.wait(cursed_motion_seconds))->push(ui.release(token));
    }
    order_list_t orders;
    main_->drive_still_turn(orders, *unit, unit->check_pc_mark(), input, -1);
    return camp::turn_started;
}

void io_t::refresh_hp_gauge()
{
    if (!floor_live())
        return;
    if (const auto unit = player())
        act::update_markers(*unit);
    const camp::hp_t hp = get_hp();
    presentation_t& ui = *system_->interface;
    ui.container()->push(ui.set_pc_hp(hp.current, hp.maximum));
}

} // namespace orvane::battle
