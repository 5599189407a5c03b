#pragma once
// The companions a summoning skill may call to the player's side on the floor: one row per
// companion of the game record with its level. Outside the dungeon the party interface refuses
// every summon, so the rows are listed but cannot be chosen.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/system/camp_system.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class summon2_menu_t {
public:
    // One companion; without a source skill it cannot be summoned.
    class data_t : public itemlike_data_t {
    public:
        data_t(system_t& system, std::int32_t companion_id, const info::skillinf_t* source)
            : system(&system), companion_id(companion_id), source(source)
        {
        }

        // (the source skill's id, the companion), or none without a source.
        row_key_t key() const override;
        string_t name() const override;
        // The companion's level in text 187.
        string_t count_text() const override;
        bool selectable() const override;
        // Yellow while the companion stands on the floor, whether or not it can be summoned.
        D3DCOLOR color(bool selectable) const override;
        void show_details(holders_t&, int) const override {}
        // The companion's status in the balloon.
        void on_focus(holders_t& holders) const override;
        // Summons the companion through the source skill; a companion that left the record is refused.
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        system_t* system;
        std::int32_t companion_id;
        const info::skillinf_t* source;
    };

    class plugin_t : public itemlike_plugin_t {
    public:
        plugin_t(system_t& system, std::uint32_t source_skill_id, const info::skillinf_t* source)
            : system(&system), source_skill_id(source_skill_id), source(source)
        {
        }

        // The skill's name, with text 186 beside it.
        string_t title() override;
        string_t caption() override;
        float sub_menu_x(float left, float width, float offset) override;
        bool has_close_row() override { return true; }
        bool rebuild_on_switch_player() override { return true; }
        // The companions in ascending id, the excluded ones left out; their source is the skill
        // only while the party interface counts it unlocked.
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;

        system_t* system;
        std::uint32_t source_skill_id;
        const info::skillinf_t* source;
    };
};

// Makes the summon pickers of the summoning skill from now on.
void install_summon_menu();

} // namespace orvane::camp
