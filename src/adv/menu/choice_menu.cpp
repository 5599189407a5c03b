#include "adv/menu/choice_menu.h"

#include "adv/menu/menu_context.h"
#include "adv/message/message_frame.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/save/scenario_progress.h"
#include "adv/save/scenario_replay.h"
#include "adv/scenario/scenario_state.h"
#include "adv/text/text_layout.h"
#include "adv/message/waiting_indicator.h"
#include "adv/message/window_states.h"
#include "app/window/window_commands.h"
#include "core/view_rect.h"
#include "device/input/di_application.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "script/lua_args.h"
#include "script/script_host.h"
#include "script/script_variables.h"

#include <algorithm>
#include <cctype>

namespace orvane::adv {

namespace {

constexpr D3DCOLOR marked_colour = 0xFF0090FF;
constexpr std::uint32_t undecidable_rows = ROW_GREYED | ROW_UNSELECTABLE | ROW_NO_DECIDE;
constexpr std::uint32_t font_grey = 0x800;
constexpr std::uint32_t font_low_bits = 0x7;

const std::string& choice_name()
{
    static const std::string name = platform::text::utf8_to_cp932("選択");
    return name;
}

// The options a choice may have at most through `_select`.
constexpr std::size_t most_options = 16;

// The keyboard key of a virtual-key code: letters, digits and number-pad digits.
int dik_of_virtual_key(std::uint8_t vk)
{
    static constexpr char letters[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
    static constexpr std::uint8_t numpad[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    if (vk >= '1' && vk <= '9')
        return 0x02 + (vk - '1');
    if (vk == '0')
        return 0x0B;
    if (vk >= 0x60 && vk <= 0x69)
        return numpad[vk - 0x60];
    for (std::size_t i = 0; i < sizeof letters - 1; ++i)
        if (letters[i] != 0 && std::uint8_t(letters[i]) == vk)
            return int(0x10 + i);
    return -1;
}

bool key_down(std::uint8_t vk)
{
    const DIApplication* device = DIApplication::current();
    const int code = dik_of_virtual_key(vk);
    return device && code >= 0 && (device->keys[std::size_t(code)] & 0x80);
}

void answer(std::int32_t result, std::int32_t code)
{
    script::SetScriptVar("Result", result);
    script::SetScriptVar("Code", code);
    scenario_progress().choiceHistory.push_back({result, code});
}

// The question's page ends with its choice: the next text starts a new page.
void end_question_page()
{
    current_slot().lineCount = -1;
}

std::string top_script_name()
{
    const script::ScriptHost* host = script::script_host();
    return host && !host->stack.empty() ? host->stack.back().name : std::string();
}

int decide(CMenu* menu, int row)
{
    if (row < 0 || menu->cursor < 0 || menu->cursor >= menu->count())
        return 0;
    const choice_state_t& state = choice_state();
    const CMenuItem& chosen = *menu->GetItem(-1);
    message_hooks_t& hooks = message_hooks();
    if (hooks.record_choice_taken)
        hooks.record_choice_taken(top_script_name(), state.selectId, int(chosen.value));
    answer(row, std::int32_t(chosen.value));
    if (!chosen.text.empty())
        run_hook(hooks.backlog_add_message, chosen.text, choice_name());
    app::play_command_sound("se001");
    if (CMenu::Listed(menu))
        delete menu;
    return 1;
}

int cancel(CMenu* menu)
{
    if (!choice_state().choiceCancelable)
        return 0;
    answer(-1, -1);
    static const std::string cancelled = platform::text::utf8_to_cp932("キャンセル");
    run_hook(message_hooks().backlog_add_message, cancelled, choice_name());
    app::play_command_sound("se002");
    if (CMenu::Listed(menu))
        delete menu;
    DIApplication::Refresh();
    return 1;
}

void tell_cursor_function(CMenu* menu, int row)
{
    const std::string& label = choice_state().cursorLabel;
    if (row < 0 || row >= menu->count())
        return;
    script::lua_args_t arguments;
    arguments.push_number(row);
    arguments.push_number(menu->GetItem(row)->value);
    script::CallLuaFunction(label, nullptr, 0, &arguments);
}

// A shortcut key that went down since the last frame decides its row.
int run_shortcuts(CSelectMenu* menu)
{
    if (!menu->shortcuts)
        return 0;
    int chosen = -1;
    for (auto& [vk, shortcut] : *menu->shortcuts) {
        const std::uint8_t state = key_down(vk) ? 0x80 : 0;
        if (state && !shortcut.lastState && chosen < 0) {
            const int row = shortcut.row < 0 ? menu->cursor : shortcut.row;
            if (row >= 0 && row < menu->count() && !(menu->GetItem(row)->flags & undecidable_rows))
                chosen = row;
        }
        shortcut.lastState = state;
    }
    if (chosen < 0)
        return 0;
    menu->MoveCursor(chosen - menu->cursor);
    return decide(menu, chosen);
}

void set_grey(CMenu* menu, bool grey)
{
    if (!menu->font)
        return;
    menu->font->draw_flags = (grey ? menu->font->draw_flags | font_grey : menu->font->draw_flags & ~font_grey) &
                             ~font_low_bits;
}

int choice_callback(CMenu* menu, int message, std::intptr_t param, std::uintptr_t)
{
    choice_state_t& state = choice_state();
    switch (message) {
    case MENU_DECIDE: return decide(menu, int(param));
    case MENU_CANCEL: return cancel(menu);
    case MENU_CURSOR:
        if (state.cursorLabel.empty())
            return 0;
        tell_cursor_function(menu, int(param));
        return 1;
    case MENU_DRAW_ROW:
        set_grey(menu, reinterpret_cast<const menu_row_draw_t*>(param)->row->flags & undecidable_rows);
        return 0;
    case MENU_AFTER_DRAW: set_grey(menu, false); return 0;
    case MENU_FRAME: return run_shortcuts(static_cast<CSelectMenu*>(menu));
    case MENU_DESTROYED:
        state.choiceOpen = false;
        end_question_page();
        state.menuAnchors.erase(menu);
        if (state.selectMenu == menu)
            state.selectMenu = nullptr;
        DIApplication::Refresh();
        state.cursorLabel.clear();
        return 0;
    default: return 0;
    }
}

int row_pitch() { return int(1.2 * message_font_size()); }

// The menu being built, or a new one.
CSelectMenu* menu_being_built()
{
    choice_state_t& state = choice_state();
    if (state.selectMenu && CMenu::Listed(state.selectMenu))
        return state.selectMenu;
    state.selectMenu = CreateSelectMenu();
    state.defaultRow = -1;
    return state.selectMenu;
}

struct option_prefixes_t {
    bool isDefault = false;
    char shortcut = 0;
    bool shortcutShown = false;
    std::uint32_t flags = 0;
    D3DCOLOR colour = 0xFFFFFFFF;
    std::string_view rest;
};

// The prefixes read left to right until another character comes; an option left empty by
// them is taken as plain text.
option_prefixes_t read_prefixes(std::string_view text)
{
    option_prefixes_t read;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '!') {
            read.isDefault = true;
            ++at;
        } else if (c == '&' && at + 2 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-')) {
            read.shortcut = text[at + 2];
            read.shortcutShown = text[at + 1] == '+';
            at += 3;
        } else if (c == '&' && at + 1 < text.size()) {
            read.shortcut = text[at + 1];
            read.shortcutShown = true;
            at += 2;
        } else if (c == '*') {
            read.colour = marked_colour;
            read.flags |= ROW_UNSELECTABLE;
            ++at;
        } else if (c == '+') {
            read.flags |= ROW_CENTRED;
            ++at;
        } else if (c == '@') {
            read.colour = marked_colour;
            read.flags |= ROW_NO_DECIDE;
            ++at;
        } else {
            break;
        }
    }
    read.rest = text.substr(at);
    if (read.rest.empty())
        return {.rest = text};
    return read;
}

void add_shortcut(CSelectMenu& menu, char character, int row)
{
    if (!menu.shortcuts)
        menu.shortcuts = std::make_unique<std::map<std::uint8_t, CSelectMenu::shortcut_t>>();
    const auto key = std::uint8_t(std::toupper(static_cast<unsigned char>(character)));
    (*menu.shortcuts)[key] = {row, 0};
    if (character >= '0' && character <= '9')
        (*menu.shortcuts)[std::uint8_t(character + 48)] = {row, 0};
}

CMenuItem option_row(std::string_view text, std::uint32_t value)
{
    CMenuItem row;
    row.text = " " + std::string(text) + " ";
    row.value = value;
    return row;
}

// A replay answers the choice from the history; true when it did. A replay without an answer
// left ends at this choice, so the player makes it.
bool answered_by_replay(int select_id)
{
    const std::optional<choice_answer_t> recorded = ReplayedChoice("select(" + std::to_string(select_id) + ")");
    if (!recorded)
        return false;
    script::SetScriptVar("Result", recorded->result);
    script::SetScriptVar("Code", recorded->code);
    // The question is laid out and its page ends, as with a choice the player makes; the replay
    // passes over its page.
    FlushPendingTexts();
    end_question_page();
    DropPassedPageRecord();
    return true;
}

} // namespace

choice_state_t& choice_state()
{
    static choice_state_t state;
    return state;
}

CSelectMenu* CreateSelectMenu()
{
    choice_state_t& state = choice_state();
    state.cursorLabel.clear();
    auto* menu = static_cast<CSelectMenu*>((new CSelectMenu)->Create(CMenu::automatic, row_pitch(), choice_callback, 0, 0));
    if (!menu) {
        state.menuAnchor = {0.5f, 0.5f};
        state.menuColor = 0xFFFFFFFF;
        return nullptr;
    }
    if (ask_hook(message_hooks().dungeon_drawn))
        menu->flags |= MENU_BLUR_BACKGROUND;
    state.menuAnchors[menu] = state.menuAnchor;
    state.menuAnchor = {0.5f, 0.5f};
    menu->SetFont(menu_font_desc());
    menu->color = state.menuColor;
    ShowWaitingSprite(false);
    return menu;
}

void AddChoiceOption(std::string_view text, int value, std::string_view help)
{
    scenario_progress_t& progress = scenario_progress();
    if (progress.replayActive) {
        if (!progress.replayToChoice)
            return;
        progress.replayStop = true;
    }
    choice_state_t& state = choice_state();
    if (text.empty()) {
        if (state.selectMenu && CMenu::Listed(state.selectMenu))
            delete state.selectMenu;
        state.selectMenu = nullptr;
        state.defaultRow = -1;
        return;
    }
    CSelectMenu* menu = menu_being_built();
    if (!menu)
        return;
    const option_prefixes_t read = read_prefixes(text);
    const bool printable = std::isprint(static_cast<unsigned char>(read.shortcut));
    CMenuItem row = option_row(read.rest, std::uint32_t(value));
    if (read.shortcut && read.shortcutShown && printable)
        row.text = " " + std::string(read.rest) + "(" + read.shortcut + ") ";
    row.flags = read.flags;
    row.color = read.colour;
    row.help = std::string(help);
    const int index = menu->AddItem(row);
    if (read.isDefault)
        state.defaultRow = index;
    if (read.shortcut)
        add_shortcut(*menu, read.shortcut, index);
    PositionChoiceMenu(*menu);
}

void ShowChoice(int default_row, bool cancelable, int select_id, const std::vector<std::string_view>& texts)
{
    RequestSaveSnapshot();
    if (answered_by_replay(select_id))
        return;
    choice_state_t& state = choice_state();
    CSelectMenu* menu = menu_being_built();
    if (!menu)
        return;
    state.choiceOpen = true;
    state.choiceCancelable = cancelable;
    state.selectId = select_id;
    std::size_t first = 0;
    if (!texts.empty() && texts[0].starts_with('$')) {
        state.cursorLabel = std::string(texts[0].substr(1));
        first = 1;
    }
    for (std::size_t i = first; i < texts.size() && i < first + most_options && !texts[i].empty(); ++i)
        menu->AddItem(option_row(texts[i], std::uint32_t(i - first)));
    if (menu->count() == 0) {
        log_printf("_select(%d): no options; nothing is shown", select_id);
        delete menu;
        return;
    }
    menu->Activate();
    PositionChoiceMenu(*menu);
    const int target = default_row > 0 ? default_row : state.defaultRow;
    if (target >= 0)
        menu->MoveCursor(target - menu->cursor);
    state.defaultRow = -1;
    state.selectMenu = nullptr;
    ShowCurrentWindowImmediate();
    if (!settings.msg_skip_low_cancel) {
        scenario_state().skipToggle = 0;
        scenario_state().skipActive = 0;
    }
    FlushPendingTexts();
}

void PositionChoiceMenu(CMenu& menu)
{
    CreateMessageFrame();
    const core::view_rect_t& view = core::view_rect();
    const message_slot_t& slot = current_slot();
    const bool shows_text = slot.state == window_shown && slot.lineCount > 0;
    const int limit = shows_text ? frame_globals().choiceBase : view.bottom;
    const int pitch = std::max(1, row_pitch());
    const int room = limit - view.top;
    const int rows = menu.count();
    const int fitting = room / pitch - 4;
    // At least one row stays in sight however little room the window leaves.
    const int visible = pitch * std::max(1, (rows + 1) * pitch <= room ? std::min(rows, fitting) : fitting);
    menu.height = visible;
    menu.Layout();
    const auto found = choice_state().menuAnchors.find(&menu);
    const std::pair<float, float> anchor = found != choice_state().menuAnchors.end() ? found->second
                                                                                     : std::pair{0.5f, 0.5f};
    // The anchor is a place in the game's picture, which a letterboxed window shows off its corner.
    const int view_width = view.right - view.left, view_height = view.bottom - view.top;
    const int menu_width = menu.innerRect.right - menu.innerRect.left;
    menu.y = view.top + int(double(view_height) * (anchor.second - 0.5)) + (view_height - visible) / 2;
    menu.x = view.left + int(double(view_width) * (anchor.first - 0.5)) + (view_width - menu_width) / 2;
    menu.Layout();
}

} // namespace orvane::adv
