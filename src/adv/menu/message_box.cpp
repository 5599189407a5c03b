#include "adv/menu/message_box.h"

#include "adv/text/global_words.h"
#include "adv/text/message_font.h"
#include "adv/message/message_hooks.h"
#include "adv/menu/scenario_menu.h"
#include "adv/scenario/scenario_state.h"
#include "device/input/di_application.h"
#include "platform/text/cp932.h"

namespace orvane::adv {

namespace {

constexpr D3DCOLOR note_colour = 0xFF0090FF;

bool may_close()
{
    return !ask_hook(message_hooks().backlog_open) && scenario_state().inputCooldown <= 0;
}

// The box goes and the menu that was active before it comes back.
int close_box(CMenu* box, std::uintptr_t before)
{
    if (!may_close())
        return 0;
    if (CMenu::Listed(box))
        delete box;
    auto* previous = reinterpret_cast<CMenu*>(before);
    if (CMenu::Listed(previous))
        previous->Activate();
    return 1;
}

void open_backlog_view()
{
    if (!ask_hook(message_hooks().backlog_open))
        run_hook(message_hooks().open_backlog_view);
}

int message_box_callback(CMenu* box, int message, std::intptr_t param, std::uintptr_t before)
{
    switch (message) {
    case MENU_DECIDE:
    case MENU_CANCEL: return close_box(box, before);
    case MENU_DOWN: return box->cursor == box->count() - 1 ? close_box(box, before) : 0;
    case MENU_PAGE_UP:
    case MENU_UP:
        if (box->cursor == 0)
            open_backlog_view();
        return 0;
    case MENU_WHEEL:
        if (ask_hook(message_hooks().backlog_open) || param == 0)
            return 0;
        if (param < 0) {
            open_backlog_view();
            return 0;
        }
        return close_box(box, before);
    case MENU_DESTROYED: DIApplication::Refresh(); return 0;
    default: return 0;
    }
}

CMenuItem row_of(std::string_view line)
{
    CMenuItem row;
    row.flags = ROW_NO_BAR;
    if (line.front() == '*') {
        row.flags = ROW_NO_BAR | ROW_UNSELECTABLE;
        row.color = note_colour;
        line.remove_prefix(1);
    } else if (line.front() == '+') {
        row.flags = ROW_NO_BAR | ROW_CENTRED;
        line.remove_prefix(1);
    }
    row.text = std::string(line);
    return row;
}

} // namespace

std::string without_brace_groups(std::string_view text)
{
    // Read by characters: a brace's byte may be the second byte of a two-byte character.
    std::string kept;
    bool in_group = false;
    for (std::size_t at = 0; at < text.size();) {
        const bool pair = platform::text::is_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
        const std::size_t length = pair ? 2 : 1;
        if (!pair && text[at] == (in_group ? '}' : '{'))
            in_group = !in_group;
        else if (!in_group)
            kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

CMenu* ShowMessageBox(std::string_view text, bool wants_input, int y)
{
    const int row_height = int(message_font_size() * 1.2);
    CMenu* previous = menu_globals().active;
    CMenu* box = (new CMenu)->Create(y, row_height, message_box_callback, reinterpret_cast<std::uintptr_t>(previous),
                                     wants_input ? MENU_MODAL : MENU_DISABLED);
    if (!box)
        return nullptr;
    if (ask_hook(message_hooks().dungeon_drawn))
        box->flags |= MENU_BLUR_BACKGROUND;
    // Each of CR, LF and '/' ends a line; empty lines vanish.
    const std::string_view fitted = fit_text_buffer(text, "_Message");
    std::string joined;
    for (std::size_t at = 0; at <= fitted.size();) {
        const std::size_t end = std::min(fitted.find_first_of("\r\n/", at), fitted.size());
        const std::string_view line = fitted.substr(at, end - at);
        at = end + 1;
        if (line.empty())
            continue;
        box->AddItem(row_of(line));
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    DIApplication::Refresh();
    box->Activate();
    run_hook(message_hooks().backlog_add_message, without_brace_groups(joined), std::string());
    return box;
}

} // namespace orvane::adv
