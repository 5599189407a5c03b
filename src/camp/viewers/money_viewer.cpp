#include "camp/viewers/money_viewer.h"

#include "camp/viewers/panel_layout.h"
#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "device/d3d/font/font_markup.h"
#include "script/script_variables.h"
#include "ui/widget/font_text.h"
#include "ui/widget/user_icon_font.h"

#include <cmath>

namespace orvane::camp {

namespace {

std::int32_t ticket_count()
{
    std::int32_t count = 0;
    for (const data::item_t& slot : data::item_list_t::unpack(data::item_list_id::inventory).slots)
        if (slot.id == ticket_item)
            count += slot.count();
    return count;
}

panel_rect_t static_rectangle()
{
    const panel_layout_t& layout = panel_layout();
    return {std::round(layout.panel_left), std::round(145.0f - 0.6f * layout.row_height),
            std::round(layout.panel_left + layout.panel_width), std::round(145.0f)};
}

} // namespace

std::int32_t get_currency_amount(const money_viewer_t& viewer)
{
    switch (viewer.currency) {
    case currency_money:
        return data::get_variable(data::var_money);
    case currency_tickets:
        return ticket_count();
    case currency_kotodama:
        return script::GetScriptVar(kotodama_variable);
    default:
        return 0;
    }
}

std::int32_t youkon_pool()
{
    return data::get_variable(data::var_youkon);
}

std::int32_t currency_label(const std::array<std::int32_t, 3>& labels, std::int32_t currency)
{
    return currency >= 0 && currency < std::int32_t(labels.size()) ? labels[std::size_t(currency)] : -1;
}

money_viewer_t::money_viewer_t(std::weak_ptr<base_viewer_t> self, system_t& system, const panel_rect_t& rect,
                               std::int32_t currency)
    : base_status_viewer_t(std::move(self), system, rect), currency(currency)
{
}

void money_viewer_t::set_amount(std::int32_t /*amount*/) {}

std::shared_ptr<void> money_viewer_t::preview_change(std::int32_t /*delta*/)
{
    return std::make_shared<int>(0);
}

void money_viewer_t::refresh() {}

static_money_viewer_t::static_money_viewer_t(std::weak_ptr<static_money_viewer_t> self, system_t& system, float inset)
    : money_viewer_t(std::move(self), system, static_rectangle(), currency_money)
{
    const float y = std::round(10.0f);
    make_bt_text(holders, 0, y, left, currency_label(amount_labels, currency));
    make_number_text(holders, width - inset, y, get_currency_amount(*this));
}

static_youkon_viewer_t::static_youkon_viewer_t(std::weak_ptr<static_youkon_viewer_t> self, system_t& system)
    : static_money_viewer_t(std::move(self), system, money_inset)
{
    const float y = 10.0f;
    const text_ptr label = make_bt_text(holders, std::round(width - youkon_label_inset), y, right, youkon_label);
    label->set_draw_flags(d3d::draw_flag_grey_icons);
    label->set_icons(widget::make_user_icon_font(icon_image));
    make_number_text(holders, width, y, youkon_pool());
}

} // namespace orvane::camp
