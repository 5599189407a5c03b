#include "battle/logic/resolver/resolver_announcement.h"

#include "battle/act/action/action.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"

#include <optional>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t names_group = 1;

namespace announce_text {
constexpr std::int32_t alternative = 151;
constexpr std::int32_t basic_attack = 152;
constexpr std::int32_t flagged_153 = 153;
constexpr std::int32_t flagged_154 = 154;
constexpr std::int32_t skill_name = 155;
constexpr std::int32_t silent_skill = 203;
constexpr std::int32_t party_skill = 229;
constexpr std::int32_t foe_skill = 230;
constexpr std::int32_t partner_skill = 319;
} // namespace announce_text

// The unit placeholder: the shown kind's name, else the user's.
void fill_unit(text_message_t& message, const unit::unit_t& user, const turn_command_t& command)
{
    if (command.kind_shown != 0)
        unit_kind_tag(message, command.kind_shown);
    else
        unit::fill_name_tag(message, unit::unit_name_tag(user));
}

void fill_user(text_message_t& message, const unit::unit_t& user)
{
    unit::fill_name_tag(message, unit::unit_name_tag(user));
}

text_message_t text_with_user_and_skill(std::int32_t id, const unit::unit_t& user, const info::skillinf_t& row)
{
    text_message_t message = get_bt_text_plain(id);
    fill_user(message, user);
    skill_tag(message, row.id);
    return message;
}

} // namespace

announcement_t announce_action(act::action_t& order, const unit::unit_t& user, const turn_command_t& command,
                               const info::skillinf_t& row)
{
    announcement_t result;
    std::optional<text_message_t> message;
    const info::skillinf_t* basic = command.skill_row;
    if (command.announcement_text != 0) {
        message = get_bt_text_plain(command.announcement_text);
        fill_unit(*message, user, command);
        if (row.flag(84, 0) || !row.flag(85, 2))
            skill_tag(*message, row.id);
        else
            id_tag(*message, std::uint32_t(row.id));
    } else if (basic && basic->effect_kind == resolver_kind::throw_row) {
        result.throw_pending = true;
        result.throw_text = basic->values[0];
    } else if (command.announcement_selector == 1) {
        message = get_bt_text_plain(announce_text::alternative);
        fill_unit(*message, user, command);
    } else if (row.flag(84, 7)) {
        message = get_bt_text_plain(announce_text::basic_attack);
        fill_unit(*message, user, command);
    } else if (get_bt_text(names_group, row.id).empty()) {
    } else if (row.flag(87, 7)) {
        result.silent = true;
    } else if (row.gets_partner() && command.kind_shown != 0) {
        message = get_bt_text_plain(announce_text::partner_skill);
        fill_user(*message, user);
        str_tag(*message, get_bt_text(names_group, command.kind_shown));
        skill_tag(*message, row.id);
    } else if (row.flag(84, 0)) {
        message = text_with_user_and_skill(announce_text::skill_name, user, row);
    } else if (row.flag(81, 4)) {
        const bool foe = (user.side_flags & unit::side_party_bits) == 0;
        message = text_with_user_and_skill(foe ? announce_text::foe_skill : announce_text::party_skill, user, row);
    } else if (row.flag(85, 0)) {
        message = text_with_user_and_skill(announce_text::flagged_153, user, row);
    } else if (row.flag(85, 2)) {
        message = get_bt_text_plain(announce_text::flagged_154);
        fill_user(*message, user);
        id_tag(*message, std::uint32_t(row.id));
    }
    if (message)
        push_announcement(order, narrow_text(*message));
    return result;
}

void announce_silent_skill(act::action_t& order, const unit::unit_t& user)
{
    text_message_t message = get_bt_text_plain(announce_text::silent_skill);
    fill_user(message, user);
    order.suborders.insert(order.suborders.begin(), std::make_unique<act::show_log_t<0>>(narrow_text(message)));
}

} // namespace orvane::battle::logic
