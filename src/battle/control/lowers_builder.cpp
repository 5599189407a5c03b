#include "battle/control/lowers_builder.h"

#include "battle/act/playback/log.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t trap_text = 145;
constexpr std::int32_t heavy_trap_text = 146;
constexpr std::int32_t item_text = 143;
constexpr double closing_pause = 0.5;

std::int32_t description_text(std::int32_t kind)
{
    if (kind == 3 || kind == 5)
        return trap_text;
    if (kind == 4)
        return heavy_trap_text;
    if (kind >= 6 && kind <= 11)
        return item_text;
    return 0;
}

} // namespace

lowers_lines_t text_lines(std::int32_t text_id, const std::function<void(text_message_t&)>& fill, bool flag_first)
{
    lowers_lines_t lines;
    const std::size_t variants = bt_text_variant_count(text_id);
    for (std::size_t index = 0; index < variants; ++index) {
        text_message_t message = get_bt_text_plain(text_id, std::uint32_t(index));
        if (fill)
            fill(message);
        string_t line = narrow_text(message);
        if (line.empty())
            continue;
        lines.push_back({std::move(line), std::uint8_t(flag_first && lines.empty() ? 1 : 0)});
    }
    return lines;
}

lowers_lines_t object_lines(std::int32_t text_id, const unit::lower_t& object, bool flag_first)
{
    return text_lines(
        text_id, [&](text_message_t& message) { unit::fill_name_tag(message, unit::lower_name_tag(object)); },
        flag_first);
}

lowers_builder_t::lowers_builder_t(system_t& system)
    : system(&system), ui(system.interface.get()), log_key(act::log_sequence)
{
}

void lowers_builder_t::add_object(const unit::lower_t& object)
{
    const std::int32_t text_id = object.race ? description_text(object.race->kind) : 0;
    if (text_id == 0)
        return;
    for (auto& line : object_lines(text_id, object, true))
        messages.push_back(std::move(line));
}

command_chain_ptr lowers_builder_t::flush(command_chain_ptr& start, const std::weak_ptr<void>& extra)
{
    if (!start)
        start = ui->container();
    command_chain_ptr last = start;
    for (const lowers_line_t& line : messages)
        last = last->push(ui->log_ex(log_key, line.text, extra));
    if (!messages.empty())
        pending = true;
    messages.clear();
    return last;
}

void lowers_builder_t::append_to(std::vector<std::shared_ptr<act::order_t>>& orders)
{
    if (messages.empty())
        return;
    std::vector<std::shared_ptr<act::order_t>> lines;
    for (const lowers_line_t& line : messages)
        lines.push_back(std::make_shared<act::log_t>(line.text));
    orders.insert(orders.begin(), lines.begin(), lines.end());
    pending = true;
    messages.clear();
}

void lowers_builder_t::finish(const command_chain_ptr& node)
{
    if (!pending)
        return;
    pending = false;
    presentation_command_ptr pause = node->push(ui->wait(closing_pause));
    system->hold_list.push_back(pause);
}

} // namespace orvane::battle
