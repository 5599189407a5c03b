#include "front/title/title_me_menu.h"

#include "adv/scenario/game_start.h"
#include "adv/text/message_font.h"
#include "adv/menu/scenario_menu.h"
#include "core/ports.h"
#include "front/title/title_draw.h"
#include "front/title/title_flags.h"
#include "front/title/title_state.h"
#include "script/script_files.h"

#include <string>

namespace orvane::front {

namespace {

constexpr D3DCOLOR unseen_colour = 0xFF808080;

// Names not seen yet cannot be chosen.
constexpr std::uint32_t unseen_row = adv::ROW_GREYED | adv::ROW_UNSELECTABLE;

void set_title_button_held(bool left)
{
    if (title_state_t* state = title_state())
        (left ? state->left_down : state->right_down) = true;
}

int me_menu_callback(adv::CMenu* menu, int message, std::intptr_t param, std::uintptr_t)
{
    me_menu_state_t& state = me_menu_state();
    switch (message) {
    case adv::MENU_DECIDE: {
        const adv::CMenuItem* row = param >= 0 && param < menu->count() ? menu->items[std::size_t(param)].get() : nullptr;
        if (row == nullptr || (row->flags & adv::ROW_UNSELECTABLE)) {
            core::shell_port().play_sound("se003");
            return 1;
        }
        state.chosen = int(row->value);
        close_me_menu();
        core::shell_port().play_sound("se001");
        // The press that chose stays held: its release must not click the item beneath.
        set_title_button_held(true);
        return 1;
    }
    case adv::MENU_CANCEL:
        close_me_menu();
        core::shell_port().play_sound("se002");
        set_title_button_held(false);
        return 0;
    case adv::MENU_DESTROYED:
        if (state.menu == menu)
            state.menu = nullptr;
        return 0;
    default:
        return 0;
    }
}

// The entry's names, or none for an entry beyond the list.
std::vector<std::string_view> names_of(int item)
{
    const title_flags_t& flags = title_flags();
    if (item < 0 || std::size_t(item) >= flags.names.size())
        return {};
    return title_entry_names(flags.names[std::size_t(item)]);
}

bool seen(int item, int name)
{
    const auto& bits = title_flags().bits;
    return std::size_t(item) < bits.size() && (bits[std::size_t(item)] >> name & 1) != 0;
}

} // namespace

me_menu_state_t& me_menu_state()
{
    static me_menu_state_t state;
    return state;
}

void open_me_menu(int item, const std::array<const char*, me_menu_rows>& labels)
{
    close_me_menu();
    me_menu_state_t& state = me_menu_state();
    state.item = item;
    const std::vector<std::string_view> names = names_of(item);
    if (names.size() < 2)
        return;
    adv::CMenu* menu = (new adv::CMenu)->Create(adv::CMenu::automatic, int(adv::message_font_size() * 1.2),
                                                me_menu_callback, 0, adv::MENU_MODAL);
    if (menu == nullptr)
        return;
    menu->SetFrame("frame.png");
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (labels[k] == nullptr || *labels[k] == '\0')
            continue;
        adv::CMenuItem row;
        row.text = labels[k];
        row.value = std::uint32_t(k);
        if (!seen(item, int(k))) {
            row.flags = unseen_row;
            row.color = unseen_colour;
        }
        menu->AddItem(row);
    }
    if (menu->count() == 0) {
        delete menu;
        return;
    }
    state.menu = menu;
    state.chosen = -1;
    menu->MoveCursor(0); // onto the first row that can be chosen
    menu->Activate();
}

bool me_menu_live()
{
    const me_menu_state_t& state = me_menu_state();
    return state.menu != nullptr && adv::CMenu::Listed(state.menu);
}

void close_me_menu()
{
    me_menu_state_t& state = me_menu_state();
    adv::CMenu* menu = state.menu;
    state.menu = nullptr;
    if (menu != nullptr && adv::CMenu::Listed(menu))
        delete menu;
}

int take_me_menu_choice()
{
    const int chosen = me_menu_state().chosen;
    me_menu_state().chosen = -1;
    return chosen;
}

void call_me_variant(int variant, const char* label)
{
    const std::vector<std::string_view> names = names_of(me_menu_state().item);
    if (variant < 0 || std::size_t(variant) >= names.size())
        return;
    release_title_balloon();
    adv::CallScriptLabel(script::script_file_path(names[std::size_t(variant)]), label != nullptr ? label : "");
}

} // namespace orvane::front
