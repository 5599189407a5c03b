#include "battle/logic/orders/effect_lines.h"

#include "battle/act/action/action.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ios>

namespace orvane::battle::logic {

string_t amount_line(std::int32_t text, const unit::unit_t& unit, double amount)
{
    text_message_t message = named_message(text, unit);
    const double whole = std::trunc(amount);
    number_tag(message, std::isnan(whole) ? 0 : std::int32_t(std::clamp(whole, double(INT_MIN), double(INT_MAX))));
    colour_tag(message, colour_end);
    return narrow_text(message);
}

void log_hp_change(act::action_t& order, const act::subject_t& subject, const unit::unit_t& unit)
{
    if (!subject.hp)
        return;
    const double shown = subject.hp->change;
    push_show_log<4>(order, amount_line(shown >= 0.0 ? hp_up_text : hp_down_text, unit, std::fabs(shown)));
}

text_message_t named_message(std::int32_t text, const unit::unit_t& unit)
{
    text_message_t message = get_bt_text_plain(text, 0);
    unit::fill_name_tag(message, unit::unit_name_tag(unit));
    return message;
}

string_t name_line(std::int32_t text, const unit::unit_t& unit)
{
    return narrow_text(named_message(text, unit));
}

void push_text_line(act::action_t& order, std::int32_t text)
{
    push_show_log<4>(order, narrow_text(get_bt_text_plain(text, 0)));
}

string_t item_line(std::int32_t text, const std::u16string& name)
{
    text_message_t message = get_bt_text_plain(text, 0);
    make_text_tag(message, tag_item, name, nullptr);
    return narrow_text(message);
}

void report_unset_values(const char* what, const info::skillinf_t& row, const unit::unit_t& unit)
{
    logstream::instance() << "battle\\btLogic: error: " << what << " row " << std::hex << std::uint32_t(row.id)
                          << std::dec << " has unset values; unit " << unit.unit_id << " is left alone" << log_endl;
}

bool names_target_object(const turn_command_t* command)
{
    return command && !command->target_object.expired();
}

bool inert_by_row(const unit::unit_t& unit)
{
    return unit.race && unit.race->is_inert();
}

bool on_same_party_side(const unit::unit_t& a, const unit::unit_t& b)
{
    return ((a.side_flags & unit::side_party_bits) != 0) == ((b.side_flags & unit::side_party_bits) != 0);
}

} // namespace orvane::battle::logic
