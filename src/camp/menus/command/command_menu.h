#pragma once
// The camp's first menu: a column of the facility's commands at the left of the screen, from
// which every other camp menu opens. The facility decides which commands exist and which are
// enabled; this menu shows them and carries out the chosen one through its command table.
#include "camp/system/command_facility.h"
#include "camp/system/menu_node.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class command_menu_t final : public menu_node_t, private command_rows_t {
public:
    // Made through make_pre_shared with an empty path; the camp adopts it when its list opens.
    // The camp's facility must be a command facility (std::bad_cast otherwise).
    command_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    void build() override;
    // Rows carry the command's id, negated when it is disabled.
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    // The help text of the command under the cursor, in the balloon.
    void on_cursor(const any::CAny* value, holders_t& holders) override;
    bool is_command_menu() const override { return true; }

    // The commands of the table.
    void belongings(const inputter::state_t& input);
    void at_hand(const inputter::state_t& input);
    // The shop's goods for money (60) or for the exchange's currency (68), and the shop buying
    // the party's items (61).
    void shop_goods(const inputter::state_t& input);
    void exchange_goods(const inputter::state_t& input);
    void shop_purchases(const inputter::state_t& input);
    // The refinery's list (59), with the status panel's underline kept while it lives.
    void refinery(const inputter::state_t& input);
    void skills(const inputter::state_t& input);
    void devil_skills(const inputter::state_t& input);
    void repos_skills(const inputter::state_t& input);
    void shortcuts(const inputter::state_t& input);
    void youkon_list(const inputter::state_t& input);
    // The storage's lists: entrust (62), withdraw (63) and the deliveries (64).
    void entrust(const inputter::state_t& input);
    void withdraw(const inputter::state_t& input);
    void deliveries(const inputter::state_t& input);
    // The companions the summoning skill calls.
    void summon(const inputter::state_t& input);
    void youriki_list(const inputter::state_t& input);
    void buildup_list(const inputter::state_t& input);
    void settings_menu(const inputter::state_t& input);
    void records(const inputter::state_t& input);
    void next_member(const inputter::state_t& input);
    void load(const inputter::state_t& input);
    void save(const inputter::state_t& input);
    void ask_return_to_title(const inputter::state_t& input);
    void close(const inputter::state_t& input);

    command_facilitator_t& commands;
    // The box the menu opened last; it goes with the menu.
    std::shared_ptr<void> box;
    // Keeps the balloon shown while the facility explains its commands.
    std::shared_ptr<void> balloon_shown;

private:
    void add_command(std::int32_t id, bool enabled, D3DCOLOR colour) override;
    // Shows element 3 of the command's text: why it is refused.
    void refuse(std::int32_t id);
    // Load (2) and save (1) leave a camp the scenario opened with that exit code; true when
    // they did.
    bool leave_scenario_camp(std::int32_t exit_code, const inputter::state_t& input);
    void open_front_menu(bool opened, const inputter::state_t& input);
    void on_return_answer(bool yes);

    widget::menu::menu_t* filling = nullptr;
};

// Makes the command menus of the camp's facilities, the shortcut list the dungeon's shortcut
// facility opens and the summon menu of the summoning skill, from now on.
void install_command_menu();

// The title's notice was dismissed: closes every camp menu from `menu` (when it still lives)
// and takes the player back to the title.
void return_title_callback(const std::weak_ptr<command_menu_t>& menu);

} // namespace orvane::camp
