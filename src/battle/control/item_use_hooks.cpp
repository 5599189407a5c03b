#include "battle/control/item_use_hooks.h"

#include "battle/act/suborders/status_suborders.h"
#include "battle/text/template_fill.h"
#include "battle/text/text_message.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t item_on_item_text = 134;
// The log suborder kind of an item's line.
constexpr std::int32_t item_log_kind = 4;

std::string narrow_name(const data::item_slot_t& item)
{
    return std::string(narrow_text(text_message_t{item.name_with_count()}).view());
}

} // namespace

item_use_hook_t make_two_item_hook(const data::item_slot_t& used, const data::item_slot_t& target)
{
    return [used, target](turn_command_t::suborder_list_t& suborders) {
        const std::string first = narrow_name(used), second = narrow_name(target);
        const template_arg_t names[] = {std::string_view(first), std::string_view(second)};
        const std::string line = fill_text_template(narrow_text(get_bt_text_plain(item_on_item_text)).view(), names);
        if (!line.empty())
            suborders.push_back(std::make_unique<act::show_log_t<item_log_kind>>(string_t(line)));
    };
}

item_use_hook_t make_one_item_hook(const data::item_slot_t& item)
{
    return [item](turn_command_t::suborder_list_t&) {};
}

} // namespace orvane::battle
