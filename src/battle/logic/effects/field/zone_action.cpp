#include "battle/logic/effects/field/zone_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/presentation/command_chain.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t zone_placed_text = 128;
constexpr std::int32_t zone_refused_text = 127;

} // namespace

bool add_zone_t::is_hit(unit_state_t& target)
{
    const auto [entry, added] = hit_memo.try_emplace(target.unit.get(), 0);
    if (added)
        entry->second = system->lowers.any_in_range(actor->unit->area) ? 1 : 0;
    return entry->second == 0;
}

bool add_zone_t::run(act::subject_t& subject, unit_state_t& target)
{
    const info::unitinf_t* zone = info::find_unitinf(row->param);
    if (subject.hit_level >= 2 && is_hit(target) && zone) {
        const stratum::cell_box& box = actor->unit->area;
        command_chain_ptr token = std::make_shared<command_chain_t>();
        if (spawn_floor_object(*system, zone, {box.x0, box.y0}, 0, 0, token, false).object) {
            push_discard_object<3>(*order, std::shared_ptr<void>(std::move(token)));
            text_message_t message = named_message(zone_placed_text, *actor->unit);
            colour_tag(message, colour_end);
            push_show_log<4>(*order, narrow_text(message));
            return true;
        }
    }
    report_refusal();
    return false;
}

void add_zone_t::report_refusal()
{
    system->lowers.any_in_box(actor->unit->area, [this](unit::lower_t& object) {
        text_message_t message = get_bt_text_plain(zone_refused_text, 0);
        unit::fill_name_tag(message, unit::lower_name_tag(object));
        colour_tag(message, colour_end);
        push_show_log<4>(*order, narrow_text(message));
        return true;
    });
}

} // namespace orvane::battle::logic
