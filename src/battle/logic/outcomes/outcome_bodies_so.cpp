#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/playback/views.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/outcomes/outcome_bodies.h"
#include "battle/text/text_message.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"

#include <utility>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t mark_bit3_text = 89;
constexpr std::int32_t mark_bit1_text = 87;

template <std::int32_t N>
void append_line(act::action_t& action, const string_t& message)
{
    append_suborder(action, std::make_unique<act::show_log_t<N>>(message));
}

} // namespace

void show_outcome_text(const action_outcome_t& outcome, const string_t& message, CL_TIMING timing)
{
    act::action_t& action = outcome.action;
    switch (std::int32_t(timing == cl_default ? outcome.default_timing : timing)) {
    case -4: append_line<0>(action, message); break;
    case -3: append_line<1>(action, message); break;
    case -2: append_line<2>(action, message); break;
    case -1: append_line<3>(action, message); break;
    case 1: append_line<5>(action, message); break;
    case 2: append_line<6>(action, message); break;
    case 3: append_line<7>(action, message); break;
    case 4: append_line<8>(action, message); break;
    case cl_never: break;
    default: append_line<4>(action, message); break;
    }
}

void show_outcome_footer(const action_outcome_t& outcome, std::int32_t kind, float scale, bool hiding,
                         std::int32_t marker, const act::footer_value_t& footer)
{
    act::action_t& action = outcome.action;
    unit::unit_t& unit = outcome.unit;
    push_show_hp(action, unit.side_flags & (unit::side_player | unit::side_companion), unit.unit_id, unit.get_hp(),
                 unit.get_max_hp(), unit.pinch_flag(), 0);
    append_suborder(action, std::make_unique<act::modify_actor_s>(unit.unit_id, act::area_of(unit.area), kind, scale,
                                                                  hiding, marker, footer));
    make_change_aura_so(action, unit.unit_id, {look_aura_kind, unit.aura()}, hiding);
    if (dynamic_cast<const unit::player_unit_t*>(&unit))
        append_suborder(action, std::make_unique<act::show_tp_t>(unit.unit_id, data::party_satiety(),
                                                                 data::party_satiety_max(), 1));
}

void show_outcome_hug(const action_outcome_t& outcome, unit::unit_t& held, bool released)
{
    note_relocated_unit(std::static_pointer_cast<unit::unit_t>(held.shared_from_this()));
    act::action_t& action = outcome.action;
    if (!released) {
        // The hug holds the acting unit where it stands: no warp before the action.
        if (action.warp)
            action.warp->enabled = 0;
        return;
    }
    append_suborder(action, std::make_unique<act::end_hug_so>(held.unit_id, held.area.x0, held.area.y0, held.dir));
    const cell_area_t now = act::area_of(held.area);
    for (act::subject_t& view : action.subjects)
        if (view.serial == held.unit_id)
            view.second_area = now;
    if (action.user.serial == held.unit_id)
        action.user.second_area = now;
}

void marker_gain_message(std::uint8_t new_flags, std::uint8_t old_flags,
                         const std::function<void(const string_t& message)>& callback)
{
    const std::uint8_t gained = new_flags & ~old_flags;
    std::int32_t text = 0;
    if (gained & 0x08)
        text = mark_bit3_text;
    else if (gained & 0x02)
        text = mark_bit1_text;
    if (text == 0)
        return;
    const string_t message = narrow_text(get_bt_text_plain(text, 0));
    if (!message.empty())
        callback(message);
}

} // namespace orvane::battle::logic
