#include "camp/viewers/status_panel.h"

#include "battle/text/bt_text.h"
#include "camp/system/camp_system.h"
#include "camp/viewers/panel_layout.h"
#include "data/record/game_variables.h"
#include "data/tables/lookups.h"
#include "device/d3d/font/font_markup.h"
#include "platform/text/cp932.h"
#include "script/script_variables.h"
#include "ui/widget/font_text.h"
#include "ui/widget/image_rows.h"
#include "ui/widget/line_segment.h"
#include "ui/widget/user_icon_font.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace orvane::camp {

namespace {

constexpr std::int32_t name_group = 1;
constexpr std::uint32_t portrait_image_base = 0x21100000;
// Weapon-slot icons by the first set bit of the member's equipment-match bits.
constexpr std::array<std::uint32_t, 5> weapon_slot_images = {0x21000020, 0x21000021, 0x21000022, 0x21000023,
                                                             0x21000024};
constexpr std::uint32_t armour_slot_image = 0x21000030;
constexpr std::uint32_t accessory_slot_image = 0x21000040;

// btText group 0 entries.
constexpr std::int32_t name_line = 370, level_label = 371, best_level_line = 372, exp_line = 373;
constexpr std::int32_t first_stat_label = 377, change_mark = 20, hidden_value = 31;
constexpr std::int32_t empty_slot_line = 160, extra_label = 201, extra_absent = 159;

// The icon code texts use for the image, 0 when the image table has no row.
std::int32_t icon_code(std::uint32_t image)
{
    const imageinf_t* row = image_table().find(image);
    return row ? row->icon() : 0;
}

std::uint32_t slot_image(std::int32_t slot, const info::unitinf_t* member)
{
    if (slot == 1)
        return armour_slot_image;
    if (slot == 2)
        return accessory_slot_image;
    const std::uint32_t bits = member ? std::uint8_t(member->sub_kind) : 0;
    for (std::size_t bit = 0; bit < weapon_slot_images.size(); ++bit)
        if (bits & (1u << bit))
            return weapon_slot_images[bit];
    return 0;
}

std::string_view difficulty_name(const info::difficultyinf_t& row)
{
    return {row.name, strnlen(row.name, sizeof row.name)};
}

template <class T>
void drop_expired_back(T& entries)
{
    while (!entries.empty() && entries.back().expired())
        entries.pop_back();
}

} // namespace

bool status_extra_line_shown()
{
    return data::get_variable(data::var_status_a) != 0 && data::get_variable(data::var_status_b) != 0;
}

panel_rect_t status_panel_t::rectangle()
{
    const panel_layout_t& layout = panel_layout();
    const float k = status_extra_line_shown() ? 1.5f : 0.0f;
    return {std::round(layout.panel_left), std::round(205.0f), std::round(layout.panel_left + layout.panel_width),
            std::round((10.6f + k) * layout.row_height - 2.0f + 205.0f)};
}

status_panel_t::status_panel_t(std::weak_ptr<status_panel_t> self, system_t& system)
    : base_status_viewer_t(self, system, rectangle()), icon_font(widget::make_user_icon_font(icon_image))
{
    priority = 0;
    equipment_serial = 0;
    system.advancers.add(std::shared_ptr<status_panel_t>(self));
}

status_panel_t::~status_panel_t() = default;

status_panel_t::remarkable_t::~remarkable_t()
{
    if (const std::shared_ptr<status_panel_t> live = viewer.lock())
        live->refresh();
}

void status_panel_t::register_listener()
{
    registration_pending = false;
    system->switch_listeners.push_back(std::static_pointer_cast<status_panel_t>(shared_self()));
}

void status_panel_t::refresh()
{
    if (registration_pending)
        register_listener();
    widgets_t old_header;
    old_header.swap(header_widgets);
    if (system->io_ptr)
        rebuild_header(system->io_ptr->get_level_info());
    rebuild_stats();
}

void status_panel_t::on_switch_player(std::int32_t /*member*/)
{
    refresh();
}

void status_panel_t::rebuild_header(const member_status_t& status)
{
    const panel_layout_t& layout = panel_layout();
    const std::int32_t difficulty = script::GetScriptVar("Difficulty");
    const info::difficultyinf_t* row = info::find_difficulty(difficulty);

    const float name_y = std::round(0.0f * layout.row_height + 10.0f);
    const std::int32_t portrait =
        status.id == 0 ? 0 : icon_code((std::uint32_t(status.id) & 0xFFFFF) | portrait_image_base);
    const battle::template_arg_t name_args[] = {portrait, battle::get_bt_text(name_group, status.id).view()};
    const text_ptr name = make_bt_formatted_text(header_widgets, 0, name_y, left, name_line, name_args);
    name->set_draw_flags(d3d::draw_flag_grey_icons);
    name->set_icons(icon_font);
    if (difficulty != 0 && row && !difficulty_name(*row).empty())
        make_line(header_widgets, layout.panel_width, name_y, right, difficulty_name(*row));

    const float level_y = name_y + layout.row_height;
    const float level_x = std::round(110.0f);
    make_bt_text(header_widgets, 0, level_y, left, level_label);
    make_number_text(header_widgets, level_x, level_y, status.level);
    const bool best_hidden =
        row && row->hides_equal_best_level() && (status.best_level == 0 || status.best_level == status.level);
    if (system->facility_ptr && system->facility_ptr->opened_by_scenario && !best_hidden) {
        const battle::template_arg_t best[] = {status.best_level};
        make_bt_formatted_text(header_widgets, level_x, level_y, left, best_level_line, best);
    }

    const battle::template_arg_t exp[] = {row && row->hides_exp_to_next() ? 0 : status.exp_to_next};
    make_bt_formatted_text(header_widgets, width, level_y + layout.row_height, right, exp_line, exp);

    if (status_extra_line_shown()) {
        const float y = std::round(layout.row_height * 11.0f + 10.0f + layout.row_height * 0.5f);
        make_bt_text(header_widgets, 0, y, left, extra_label);
        const float x = 0.0f + std::round(layout.row_height * 2.25f);
        const std::int32_t subject = data::get_variable(data::var_status_a);
        if (system->io_ptr && data::get_variable(data::var_status_b) == system->io_ptr->current_member())
            make_string_text(header_widgets, x, y, battle::get_bt_text(name_group, subject).view());
        else
            make_bt_text(header_widgets, x, y, left, extra_absent);
    }
}

void status_panel_t::rebuild_stats()
{
    drop_expired_back(equipments);
    if (!equipments.empty())
        shown_serial = equipments.back().lock()->serial;
    widgets_t old_stats;
    old_stats.swap(stats_widgets);
    io_t* io = system->io_ptr;
    const info::unitinf_t* member = io ? info::find_unitinf(io->current_member()) : nullptr;
    // A member without a unit row keeps the frame and the header only.
    if (!member)
        return;
    const equipment_preview_t record =
        equipments.empty() ? io->get_equipment_params(nullptr, 0, 0) : equipments.back().lock()->preview;
    const bool show = io->can_show_stats();
    drop_expired_back(remarkables);
    const std::int32_t underlined = remarkables.empty() ? no_row : remarkables.back().lock()->index;
    for (std::int32_t row = 0; row < 4; ++row)
        add_stat_row(row, record, show, row == underlined);
    add_equipment_rows(record);
}

void status_panel_t::add_stat_row(std::int32_t row, const equipment_preview_t& record, bool show, bool underlined)
{
    const panel_layout_t& layout = panel_layout();
    const float y = std::round(layout.row_height * 3.0f + 10.0f + layout.row_height * 0.5f) +
                    float(row) * layout.row_height;
    make_bt_text(stats_widgets, 0, y, left, first_stat_label + row);
    const std::int32_t change = record.changes[row];
    if (change != 0 && show) {
        const D3DCOLOR colour = change > 0 ? gain_colour : loss_colour;
        make_formatted_text(stats_widgets, std::round(140.0f), y, right, "[%06x]%s", colour,
                            std::string(battle::get_bt_text(0, change_mark).view()).c_str());
        make_formatted_text(stats_widgets, std::round(200.0f), y, right, "[%06x]%d", colour,
                            record.values[row] + change);
    }
    if (show)
        make_number_text(stats_widgets, 110.0f, y, record.values[row]);
    else
        make_bt_text(stats_widgets, 110.0f, y, right, hidden_value);
    if (underlined)
        add_mark_line(y);
}

void status_panel_t::add_equipment_rows(const equipment_preview_t& record)
{
    const panel_layout_t& layout = panel_layout();
    const float last_stat_y =
        std::round(layout.row_height * 3.0f + 10.0f + layout.row_height * 0.5f) + 3.0f * layout.row_height;
    const float first_y = last_stat_y + layout.row_height + std::round(layout.row_height * 0.5f);
    const info::unitinf_t* member = info::find_unitinf(system->io_ptr->current_member());
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        const float y = first_y + float(slot) * layout.row_height;
        const std::u16string& name = record.equipment_names[slot];
        text_ptr line;
        if (!name.empty()) {
            line = make_string_text(stats_widgets, 0, y, platform::text::utf16_to_cp932(name));
        } else {
            const std::uint32_t image = slot_image(slot, member);
            const battle::template_arg_t icon[] = {image ? icon_code(image) : 0};
            line = make_bt_formatted_text(stats_widgets, 0, y, left, empty_slot_line, icon);
        }
        line->set_draw_flags(d3d::draw_flag_grey_icons);
        line->set_icons(icon_font);
    }
}

void status_panel_t::add_mark_line(float y)
{
    // In layout units: the line widget places its ends and scales its width with the view, so the
    // mark stays under its row at any scale and letterbox.
    const float line_y = y + mark_drop;
    auto line = std::make_shared<widget::line_segment_t>(0.0f, line_y, panel_layout().panel_width, line_y,
                                                         underline_colour, mark_width, 1.0);
    root->children.add(line);
    stats_widgets.push_back(std::shared_ptr<widget::base_t>(line));
}

std::shared_ptr<void> status_panel_t::show_equipment(const data::item_t& slot, bool compare, std::int32_t sign)
{
    while (!equipments.empty() && equipments.front().expired())
        equipments.pop_front();
    drop_expired_back(equipments);
    const std::int32_t colour = sign > 0 ? std::int32_t(gain_colour) : sign < 0 ? std::int32_t(loss_colour) : 0;
    auto made = std::make_shared<equipment_t>(
        equipment_t{++equipment_serial, system->io_ptr->get_equipment_params(&slot, compare ? 1 : 0, colour)});
    equipments.push_back(made);
    rebuild_stats();
    return made;
}

std::shared_ptr<status_panel_t::remarkable_t> status_panel_t::show_remarkable(std::int32_t index)
{
    auto made = std::make_shared<remarkable_t>(std::static_pointer_cast<status_panel_t>(shared_self()), index);
    drop_expired_back(remarkables);
    remarkables.push_back(made);
    refresh();
    return made;
}

void status_panel_t::advance(const advancer::state_t& state)
{
    if (!state.running || equipments.empty())
        return;
    drop_expired_back(equipments);
    if (equipments.empty() || equipments.back().lock()->serial != shown_serial)
        rebuild_stats();
}

} // namespace orvane::camp
