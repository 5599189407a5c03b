#include "camp/menus/skills/summon_menu.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/lists/menu_feedback.h"
#include "camp/menus/skills/skill_pickers.h"
#include "camp/viewers/valet_status.h"
#include "data/party/valets.h"

#include <array>

namespace orvane::camp {

namespace {

constexpr text_id summon_caption = 186;
constexpr text_id level_text = 187;
constexpr D3DCOLOR on_the_floor_colour = 0xFFFFFF00;
constexpr float sub_menu_shift = 68.0f;

} // namespace

row_key_t summon2_menu_t::data_t::key() const
{
    if (!source)
        return {};
    return {std::uint32_t(source->id), std::uint32_t(companion_id)};
}

string_t summon2_menu_t::data_t::name() const
{
    return battle::get_bt_text(battle::bt_text_name_group, companion_id);
}

string_t summon2_menu_t::data_t::count_text() const
{
    const data::valet_record_t* record = data::find_valet(companion_id);
    const std::array<battle::template_arg_t, 1> args{record ? record->level.level : 1};
    return string_t(battle::fill_text_template(battle::get_bt_text(0, level_text).view(), args).c_str());
}

bool summon2_menu_t::data_t::selectable() const
{
    return source && system->io_ptr->can_revive_valet(companion_id);
}

D3DCOLOR summon2_menu_t::data_t::color(bool selectable) const
{
    if (system->io_ptr->is_member_alive(companion_id))
        return on_the_floor_colour;
    return itemlike_data_t::color(selectable);
}

void summon2_menu_t::data_t::on_focus(holders_t& holders) const
{
    if (system->balloon_viewer)
        holders.push_back(format_valet_status_plain(*system->balloon_viewer, companion_id));
}

result_id summon2_menu_t::data_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                         const inputter::state_t& input, bool /*alternative*/) const
{
    const data::valet_record_t* record = data::find_valet(companion_id);
    const result_id result =
        source && record && !record->removed ? system->io_ptr->run_command(source, companion_id, input) : refused;
    play_menu_sound(result == refused ? "se003" : "se001");
    return result;
}

string_t summon2_menu_t::plugin_t::title()
{
    return battle::get_bt_text(battle::bt_text_name_group, std::int32_t(source_skill_id));
}

string_t summon2_menu_t::plugin_t::caption()
{
    return battle::get_bt_text(0, summon_caption);
}

float summon2_menu_t::plugin_t::sub_menu_x(float left, float /*width*/, float /*offset*/)
{
    return left + sub_menu_shift;
}

void summon2_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& /*menu*/)
{
    const info::skillinf_t* usable = system->io_ptr->skill_unlocked(source) ? source : nullptr;
    for (const auto& [id, record] : data::unpack_valets())
        if (!record.removed)
            add_item_row(list, std::make_shared<data_t>(*system, id, usable));
}

void install_summon_menu()
{
    summon_picker_maker() = [](system_t& system, std::uint32_t skill_id, const info::skillinf_t* row) {
        return std::unique_ptr<itemlike_plugin_t>(std::make_unique<summon2_menu_t::plugin_t>(system, skill_id, row));
    };
}

} // namespace orvane::camp
