#include "battle/logic/resolver/resolver_throw.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/resolver/resolver_seams.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t broken_text = 303;
constexpr float straight_throw = 0.01f; // a first throw parameter up to this flies straight

std::array<std::int32_t, 2> pair_of_cell(stratum::cell_pos cell)
{
    return {cell.x, cell.y};
}

text_message_t item_message(std::int32_t text_id, const unit::litem_t& item)
{
    text_message_t message = get_bt_text_plain(text_id);
    make_text_tag(message, tag_item, item.item.name_with_count(), nullptr);
    return message;
}

// Where the item comes to rest: the aimed cell when the item lies there and it fits, else the
// free place nearest it in the user's facing, else the start cell when that fits.
std::optional<stratum::cell_pos> resting_place(const unit::litem_t& item, const unit::unit_t& user,
                                               stratum::cell_pos start, stratum::cell_pos aimed)
{
    placement_request_t request{user.system, item.item.id, item.race ? item.race->kind : 0, 1, false, item.item.id};
    const stratum::cell_pos now{item.x, item.z};
    if (now == aimed && is_free_spot(aimed, request))
        return aimed;
    if (const cell_search_t found = find_spiral_cell(aimed, user.dir, request); found.found)
        return found.cell;
    if (is_free_spot(start, request))
        return start;
    return std::nullopt;
}

bool breaks(const unit::litem_t& item)
{
    const info::unitinf_t* row = item.item.row;
    return row && row->is_21000061() && resolver_seams().break_count && resolver_seams().break_count(1) > 0;
}

} // namespace

void announce_throw(act::action_t& order, const unit::unit_t& user, const unit::litem_t& item, std::int32_t text_id)
{
    if (text_id == 0 || text_id == info::unset_int)
        return;
    text_message_t message = item_message(text_id, item);
    unit::fill_name_tag(message, unit::unit_name_tag(user));
    push_announcement(order, narrow_text(message));
}

void land_thrown_item(act::action_t& order, unit::unit_t& user, const info::skillinf_t& basic,
                      const std::shared_ptr<unit::litem_t>& item, const throw_path_t& path)
{
    const stratum::grid_point from = stratum::cell_center(path.start_box);
    const stratum::grid_point to = stratum::cell_center(path.target_box);
    const stratum::cell_pos start = stratum::cell_of_point(from);
    const stratum::cell_pos aimed = stratum::cell_of_point(to);

    std::optional<stratum::cell_pos> place;
    bool broken = false;
    if (!path.target_tested) {
        place = resting_place(*item, user, start, aimed);
        broken = place && breaks(*item);
    }

    const float arc = basic.reals[0];
    const float flight_time =
        arc > straight_throw && basic.param > 0
            ? std::min(1.0f, std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / float(basic.param))
            : 1.0f;
    act::throw_t flight;
    flight.object_id = item->unit_id;
    flight.distance = std::hypot(to.x - from.x, to.y - from.y);
    flight.start = pair_of_cell(start);
    flight.flight = pair_of_cell(aimed);
    flight.object = item;
    flight.arc_height = arc;
    flight.speed = basic.reals[1];
    flight.flown_share = flight_time;
    flight.blur = user.has_passive_kind(passive::throw_landing_note) ? 1 : 0;

    system_t& system = *user.system;
    system.lowers.erase_by_serial(item->unit_id);
    if (place && !broken) {
        item->x = place->x;
        item->z = place->y;
        system.lowers.add(item);
        order.throw_record = make_throw_record(std::move(flight), *place);
        return;
    }
    const std::int32_t removal = !place ? (path.target_tested ? throw_removal::spent : throw_removal::no_place)
                                        : throw_removal::broken;
    order.throw_record = make_throw_record_at(std::move(flight), removal);
    if (removal == throw_removal::broken)
        order.throw_record->message = narrow_text(item_message(broken_text, *item));
}

} // namespace orvane::battle::logic
