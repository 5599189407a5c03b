#include "camp/viewers/dynamic_money_viewer.h"

#include "camp/system/camp_system.h"
#include "camp/viewers/panel_layout.h"
#include "data/items/item_moves.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "device/d3d/font/font_markup.h"
#include "script/script_variables.h"
#include "ui/widget/font_text.h"
#include "ui/widget/user_icon_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvane::camp {

namespace {

panel_rect_t dynamic_rectangle()
{
    const panel_layout_t& layout = panel_layout();
    return {std::round(layout.panel_left), std::round(145.0f - 2.6f * layout.row_height),
            std::round(layout.panel_left + layout.panel_width), std::round(145.0f)};
}

// Rows of the value column, from the panel's top.
float amount_y()
{
    return std::round(6.0f);
}
float change_y()
{
    return amount_y() + panel_layout().row_height;
}
float result_y()
{
    return std::round(8.0f) + panel_layout().row_height + change_y();
}

template <class T>
void drop_expired_ends(std::deque<std::weak_ptr<T>>& entries)
{
    while (!entries.empty() && entries.front().expired())
        entries.pop_front();
    while (!entries.empty() && entries.back().expired())
        entries.pop_back();
}

template <class T>
std::shared_ptr<T> first_live(const std::deque<std::weak_ptr<T>>& entries)
{
    for (const std::weak_ptr<T>& entry : entries)
        if (std::shared_ptr<T> live = entry.lock())
            return live;
    return nullptr;
}

} // namespace

dynamic_money_viewer_t::dynamic_money_viewer_t(std::weak_ptr<dynamic_money_viewer_t> self, system_t& system,
                                               std::int32_t currency, float inset, bool refresh_now)
    : money_viewer_t(self, system, dynamic_rectangle(), currency), inset(inset)
{
    priority = 0;
    money_serial = 0;
    system.advancers.add(std::shared_ptr<dynamic_money_viewer_t>(self));
    make_bt_text(holders, 0, amount_y(), left, currency_label(amount_labels, currency));
    make_bt_text(holders, 0, change_y(), left, currency_label(change_labels, currency));
    make_bt_text(holders, 0, result_y(), left, currency_label(result_labels, currency));
    if (refresh_now)
        refresh();
}

void dynamic_money_viewer_t::add_value_lines(float x, std::int32_t amount, const std::int32_t* delta,
                                             std::optional<std::int64_t> after)
{
    make_number_text(value_widgets, x, amount_y(), amount);
    if (!delta)
        return;
    const D3DCOLOR colour = *delta > 0 ? gain_colour : *delta < 0 ? loss_colour : 0xFFFFFFFF;
    // Wide enough for the extremes: the magnitude of INT_MIN and sums past the int range.
    const long long magnitude = std::llabs(static_cast<long long>(*delta));
    make_formatted_text(value_widgets, x, change_y(), right, "[%06x]%lld", colour, magnitude);
    make_formatted_text(value_widgets, x, result_y(), right, "[%06x]%lld", result_colour,
                        static_cast<long long>(after.value_or(static_cast<long long>(amount) + *delta)));
}

void dynamic_money_viewer_t::refresh()
{
    while (!previews.empty() && previews.back().expired())
        previews.pop_back();
    const std::shared_ptr<money_t> preview = previews.empty() ? nullptr : previews.back().lock();
    if (preview)
        shown_serial = preview->serial;
    widgets_t old_values;
    old_values.swap(value_widgets);
    add_value_lines(width - inset, get_currency_amount(*this), preview ? &preview->delta : nullptr);
}

std::shared_ptr<void> dynamic_money_viewer_t::preview_change(std::int32_t delta)
{
    drop_expired_ends(previews);
    auto made = std::make_shared<money_t>(money_t{++money_serial, delta});
    previews.push_back(made);
    refresh();
    return made;
}

void dynamic_money_viewer_t::set_amount(std::int32_t amount)
{
    switch (currency) {
    case currency_money:
        data::set_variable(data::var_money, amount);
        break;
    case currency_tickets: {
        // Tickets are only ever taken away here.
        const std::int32_t wanted = std::max(amount, 0);
        const std::int32_t held = get_currency_amount(*this);
        if (held > wanted)
            data::erase_items_by_id(ticket_item, held - wanted);
        break;
    }
    case currency_kotodama:
        script::SetScriptVar(kotodama_variable, amount);
        break;
    default:
        break;
    }
}

void dynamic_money_viewer_t::advance(const advancer::state_t& state)
{
    if (!state.running || previews.empty())
        return;
    while (!previews.empty() && previews.back().expired())
        previews.pop_back();
    if (previews.empty() || previews.back().lock()->serial != shown_serial)
        refresh();
}

dynamic_youkon_viewer_t::dynamic_youkon_viewer_t(std::weak_ptr<dynamic_youkon_viewer_t> self, system_t& system,
                                                 std::int32_t currency)
    : dynamic_money_viewer_t(self, system, currency, 0.0f, false), icon_font(widget::make_user_icon_font(icon_image))
{
    refresh();
}

dynamic_youkon_viewer_t::~dynamic_youkon_viewer_t() = default;

std::shared_ptr<dynamic_youkon_viewer_t::modify_t> dynamic_youkon_viewer_t::modify(std::int32_t delta)
{
    return add_modify(std::make_shared<modify_t>(modify_t{delta, std::make_shared<race_id>(pool_race)}));
}

std::shared_ptr<dynamic_youkon_viewer_t::modify_t> dynamic_youkon_viewer_t::add_modify(std::shared_ptr<modify_t> entry)
{
    drop_expired_ends(modifies);
    if (entry) {
        add_race(entry->race, false);
        modifies.push_front(entry);
        refresh();
    }
    return entry;
}

std::shared_ptr<dynamic_youkon_viewer_t::race_id> dynamic_youkon_viewer_t::add_race(std::shared_ptr<race_id> race,
                                                                                    bool refresh_now)
{
    drop_expired_ends(races);
    if (race)
        races.push_front(race);
    if (refresh_now)
        refresh();
    return race;
}

void dynamic_youkon_viewer_t::refresh()
{
    const std::shared_ptr<race_id> race = first_live(races);
    if (!race || *race == 0) {
        race_shown = false;
        modify_shown = false;
        inset = 0.0f;
        dynamic_money_viewer_t::refresh();
        return;
    }
    race_shown = true;
    shown_race = race;
    inset = static_youkon_viewer_t::money_inset;
    dynamic_money_viewer_t::refresh();
    add_race_column(*race);
}

void dynamic_youkon_viewer_t::add_race_column(race_id race)
{
    modify_shown = false;
    // Only the pool has a column; no other race value is ever registered.
    if (race != pool_race)
        return;
    const text_ptr label =
        make_bt_text(value_widgets, std::round(width - youkon_label_inset), amount_y(), right, youkon_label);
    label->set_draw_flags(d3d::draw_flag_grey_icons);
    label->set_icons(icon_font);
    std::shared_ptr<modify_t> shown;
    for (const std::weak_ptr<modify_t>& entry : modifies) {
        const std::shared_ptr<modify_t> live = entry.lock();
        if (live && live->race && *live->race == race) {
            shown = live;
            break;
        }
    }
    // The pool's number, and with a change the change and the pool after it.
    const std::int32_t pool = youkon_pool();
    if (!shown) {
        make_number_text(value_widgets, width, amount_y(), pool);
        return;
    }
    modify_shown = true;
    shown_modify = shown;
    const std::int32_t delta = shown->delta;
    // The pool never leaves its bounds, whatever the change would add.
    add_value_lines(width, pool, &delta, data::youkon_pool_after(delta));
}

void dynamic_youkon_viewer_t::advance(const advancer::state_t& state)
{
    dynamic_money_viewer_t::advance(state);
    if (!state.running)
        return;
    if ((race_shown && shown_race.expired()) || (modify_shown && shown_modify.expired()))
        refresh();
}

} // namespace orvane::camp
