#pragma once
// The title's variant menu: for a gallery entry that lists several names, a small framed menu
// of the scripts' labels, one row per labelled name, the names not yet seen greyed out. A
// chosen row becomes "Result" and the title runs the label "_mecall" of the script "title",
// which calls the variant's own script through `_MeCall`.
#include <array>

namespace orvane::adv {
class CMenu;
}

namespace orvane::front {

inline constexpr int me_menu_rows = 8;

struct me_menu_state_t {
    adv::CMenu* menu = nullptr;
    int chosen = -1; // the chosen row's name index, waiting for the title's update
    int item = -1;   // the title entry `_MeMenu` named last
};
me_menu_state_t& me_menu_state();

// `_MeMenu`: remembers the entry and, when it lists more than one name, opens the menu with a
// row for each name whose label is given (null or empty: no row).
void open_me_menu(int item, const std::array<const char*, me_menu_rows>& labels);
bool me_menu_live();
void close_me_menu();
// The chosen name index, once (-1 none).
int take_me_menu_choice();
// `_MeCall`: calls `label` of the script named by the remembered entry's name at `variant`;
// nothing when there is no such name.
void call_me_variant(int variant, const char* label);

} // namespace orvane::front
