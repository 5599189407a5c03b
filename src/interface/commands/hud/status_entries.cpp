// The facade's status entries: the player's panel and small displays, the companions' panels and
// the caption. Each command looks its drawer up when it runs.
#include "data/party/valets.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"
#include "interface/actors/actor/actor.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/panels/caption_drawer.h"
#include "interface/hud/panels/corner_drawers.h"
#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/panels/mp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "interface/hud/panels/valet_relocater.h"
#include "interface/hud/panels/vl_drawer.h"

namespace orvane::Interface {

namespace {

// The btConfig float entry of the TP share at or below which the player is hungry.
constexpr std::int32_t hungry_share_entry = 27;

// The actor row whose portrait a unit row shows; 0 without the row.
std::int32_t actor_row_of(std::int32_t unit_row)
{
    const info::unitinf_t* row = info::find_unitinf(unit_row);
    return row ? row->image_id() : 0;
}

// The player's panel shows the character's portrait, made anew only for another character.
void show_face_on(pc_drawer_t* drawer, std::int32_t character)
{
    if (!drawer || drawer->character == character)
        return;
    drawer->character = character;
    drawer->reload_face();
}

void set_valet_hp_on(const std::shared_ptr<vl_drawer_t>& panel, double hp, double max_hp)
{
    if (panel && panel->set_hp(hp, max_hp, false))
        panel->update_hp(false);
}

void set_valet_level_on(const std::shared_ptr<vl_drawer_t>& panel, std::int32_t level)
{
    if (!panel || panel->level == level)
        return;
    panel->level = level;
    panel->update_level(false);
}

} // namespace

bool tp_is_low(std::int32_t tp)
{
    // Both sides in single precision and truncated, as the threshold is stored.
    const float ratio = float(tp) / 100.0f;
    const float threshold = data::config_float(hungry_share_entry, 0.0f);
    return int(ratio * 100.0f) <= int(threshold * 100.0f);
}

battle::presentation_command_ptr interface_t::update_floor_caption(battle::floor_caption_t caption)
{
    return callback([owner = impl_raw, caption] {
        const battle::party_status_t& status = caption.status;
        owner->cockpit->create_status_drawers(actor_row_of(caption.unit), caption.level,
                                              {status.hp, status.mp, status.satiety},
                                              {status.max_hp, status.mp_max, status.satiety_max}, caption.floor);
    });
}

battle::presentation_command_ptr interface_t::set_pc_hp(double hp, double max_hp, bool jump)
{
    return callback([owner = impl_raw, hp, max_hp, jump] {
        if (pc_drawer_t* drawer = owner->cockpit->pc_drawer.get(); drawer && drawer->set_hp(hp, max_hp, jump))
            drawer->update_hp();
    });
}

battle::presentation_command_ptr interface_t::set_pc_level(std::int32_t level)
{
    return callback([owner = impl_raw, level] {
        pc_drawer_t* drawer = owner->cockpit->pc_drawer.get();
        if (!drawer || drawer->level == level)
            return;
        drawer->level = level;
        drawer->update_level();
    });
}

battle::presentation_command_ptr interface_t::set_pc_face(std::int32_t character)
{
    return callback([owner = impl_raw, character] { show_face_on(owner->cockpit->pc_drawer.get(), character); });
}

void interface_t::show_player_character(std::int32_t row_id)
{
    show_face_on(impl_raw->cockpit->pc_drawer.get(), actor_row_of(row_id));
}

battle::presentation_command_ptr interface_t::set_pc_mp(std::int32_t mp, std::int32_t max_mp, bool flash)
{
    return callback([owner = impl_raw, mp, max_mp, flash] {
        if (mp_drawer_t* drawer = owner->cockpit->mp_drawer.get())
            drawer->set_mp(mp, max_mp, flash);
    });
}

battle::presentation_command_ptr interface_t::flash_mp(std::int32_t pip)
{
    return callback([owner = impl_raw, pip] {
        if (mp_drawer_t* drawer = owner->cockpit->mp_drawer.get())
            drawer->mp_flash(pip, *owner->cockpit->core);
    });
}

battle::presentation_command_ptr interface_t::set_pc_tp(std::int32_t unit, std::int32_t tp, std::int32_t max_tp,
                                                        bool restart)
{
    return callback([owner = impl_raw, unit, tp, max_tp, restart] {
        if (tp_drawer_t* drawer = owner->cockpit->tp_drawer.get())
            drawer->set_tp(tp, max_tp);
        const bool low = tp_is_low(tp);
        const std::shared_ptr<actor_t> actor = owner->actors.find_actor(unit);
        if (!actor)
            return;
        if (restart)
            actor->hungry_handle.reset();
        actor->set_hungry(low);
    });
}

battle::presentation_command_ptr interface_t::set_dp(std::int32_t dp, bool jump)
{
    return callback([owner = impl_raw, dp, jump] {
        cockpit_t& cockpit = *owner->cockpit;
        cockpit.dp_value = dp;
        if (const std::shared_ptr<dp_drawer_t> panel = cockpit.dp_panel.lock())
            panel->set_value(dp, jump);
    });
}

battle::presentation_command_ptr interface_t::add_valet_cockpit(std::int32_t unit, std::int32_t race_id,
                                                                std::int32_t level, double hp, double max_hp,
                                                                std::int32_t order, bool late)
{
    return callback([owner = impl_raw, unit, race_id, level, hp, max_hp, order, late] {
        int key = actor_row_of(race_id);
        owner->cockpit->add_valet_panel(key, level, false, hp, max_hp);
        owner->cockpit->bind_valet_unit(unit, {order, late}, key, false);
    });
}

battle::presentation_command_ptr interface_t::set_valet_hp(std::int32_t unit, double hp, double max_hp)
{
    return callback([owner = impl_raw, unit, hp, max_hp] {
        set_valet_hp_on(owner->cockpit->find_valet_by_unit(unit), hp, max_hp);
    });
}

battle::presentation_command_ptr interface_t::set_valet_hp_by_key(std::int32_t key, double hp, double max_hp)
{
    return callback([owner = impl_raw, key, hp, max_hp] {
        set_valet_hp_on(owner->cockpit->find_valet_by_key(key), hp, max_hp);
    });
}

battle::presentation_command_ptr interface_t::set_member_hp(std::int32_t member_id, double hp, double max_hp)
{
    const data::valet_record_t* valet = data::find_valet(member_id);
    return set_valet_hp_by_key(valet ? actor_row_of(valet->unit_id) : 0, hp, max_hp);
}

battle::presentation_command_ptr interface_t::mp_gain(battle::party_status_t before)
{
    return flash_mp(before.mp);
}

battle::presentation_command_ptr interface_t::set_valet_level(std::int32_t unit, std::int32_t level)
{
    return callback([owner = impl_raw, unit, level] {
        set_valet_level_on(owner->cockpit->find_valet_by_unit(unit), level);
    });
}

battle::presentation_command_ptr interface_t::set_valet_level_by_key(std::int32_t key, std::int32_t level)
{
    return callback([owner = impl_raw, key, level] {
        set_valet_level_on(owner->cockpit->find_valet_by_key(key), level);
    });
}

battle::presentation_command_ptr interface_t::settle_valet_cockpits()
{
    return callback([owner = impl_raw] {
        cockpit_t& cockpit = *owner->cockpit;
        cockpit.relocate_valets(true);
        // Ending the relocater arranges the panels now.
        if (const std::shared_ptr<valet_relocater_t> relocater = cockpit.relocater.lock())
            relocater->suicide();
        cockpit.relocater.reset();
    });
}

battle::presentation_command_ptr interface_t::set_caption(string_t text, std::shared_ptr<void> owner, bool immediate)
{
    return callback([presentation = impl_raw, text = std::move(text), owner = std::move(owner), immediate] {
        if (caption_drawer_t* drawer = presentation->cockpit->caption_drawer.get())
            drawer->push_caption(text, immediate, owner);
    });
}

} // namespace orvane::Interface
