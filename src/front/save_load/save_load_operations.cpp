// Copying, moving and deleting saves in the save and load menus: the operation the menu is in,
// what a slot picked in it does, and the questions before a save is deleted or overwritten.
#include "front/save_load/save_load_menu.h"

#include "core/ports.h"
#include "data/saves/save_store.h"
#include "front/toplevel/messagebox.h"
#include "front/save_load/newest_save.h"
#include "front/toplevel/menu_placement.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "ui/menu2/grid_menu.h"

#include <cstdio>

namespace orvane::front {
namespace {

constexpr D3DCOLOR lit_operation = 0xFF7FF4FF;
constexpr D3DCOLOR plain_operation = 0xFFFFFFFF;

// The prompt of operations 1-5 (UTF-8).
const char* const operation_prompts[] = {
    "コピーするデータを選んでください", "移動するデータを選んでください", "削除するデータを選んでください",
    "コピー先を選んでください",         "移動先を選んでください",
};

} // namespace

bool save_load_menu_t::stands_for_operation(const menu2::CMenu2Item& item) const
{
    return item.id == operation_ || (operation_ == 4 && item.id == 1) || (operation_ == 5 && item.id == 2);
}

bool save_load_menu_t::set_operation(int operation, bool rebuild, int source)
{
    if (operation == operation_ && !rebuild && source == -1)
        return false;
    operation_ = operation;
    source_slot_ = source;
    pending_slot_ = loading_slot_ = -1;
    prompt_ = operation >= 1 && operation <= 5 ? platform::text::utf8_to_cp932(operation_prompts[operation - 1])
                                               : caption();
    for (int row = 0; row < operation_menu_->RowCount(); ++row)
        if (menu2::CMenu2Item* item = operation_menu_->GetItem(0, row))
            menu2::item_data_set_color(*item, stands_for_operation(*item) ? lit_operation : plain_operation);
    snap_menu_items(*operation_menu_);
    if (rebuild) {
        slot_views_.clear();
        const newest_saves_t newest = find_newest(config_);
        newest_slot_ = newest.slot;
        newest_auto_slot_ = newest.auto_slot;
    }
    rebuild_shown_page();
    return true;
}

// The grids are made again so that each slot's selectability follows the operation.
void save_load_menu_t::rebuild_shown_page()
{
    const int page = current_page_;
    const menu2::CMenu2* shown = page_grid(page);
    const menu2::GridT cursor = shown != nullptr ? shown->GetCursor() : menu2::GridT{};
    const bool had_input = shown != nullptr && shown->IsActive();
    current_page_ = -1;
    for (auto& grid : page_grids_)
        grid.reset();
    menu2::CMenu2& grid = show_page(page);
    if (shown != nullptr)
        grid.SetCursor(cursor.column, cursor.row);
    if (had_input)
        menu2::CWidgets::GetInstance().Resort(grid);
}

void save_load_menu_t::confirm_operation(int slot, int previous)
{
    if (dragging()) {
        play("se003");
        return;
    }
    const bool restore = previous >= 0;
    data::slot_header_t header;
    switch (operation_) {
    case 1:
    case 2:
        play(set_operation(operation_ == 1 ? 4 : 5, false, slot) ? "se001" : "se003");
        return;
    case 3:
        if (!read_header(static_cast<unsigned>(slot), header)) {
            // The Delete key and the bin step back to the operation they interrupted.
            if (restore)
                set_operation(previous, true);
            play("se003");
            return;
        }
        ask_to_delete({slot, -1, restore, previous});
        return;
    case 4:
    case 5: {
        const int source = source_slot_;
        if (source < 0 || !read_header(static_cast<unsigned>(source), header)) {
            if (restore)
                set_operation(previous, true);
            play("se003");
            return;
        }
        if (slot >= data::player_slot_count || slot == source) {
            // Picking the source again ends the operation; a drag steps back to the one it interrupted.
            set_operation(restore ? previous : 0, true);
            play(slot < data::player_slot_count ? "se001" : "se003");
            return;
        }
        if (operation_ == 5)
            move_slots(slot, source, restore, previous); // an exchange loses nothing: no question
        else if (!read_header(static_cast<unsigned>(slot), header))
            on_copy_answer({slot, source, restore, previous}, IDYES);
        else
            ask_to_copy({slot, source, restore, previous});
        return;
    }
    default: play("se003"); return;
    }
}

void save_load_menu_t::ask_to_delete(const question_t& question)
{
    data::slot_header_t header;
    read_header(static_cast<unsigned>(question.slot), header);
    const std::string format = platform::text::utf8_to_cp932("%03d『%s』を\r\n削除します。よろしいですか？");
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), question.slot + 1, header.title.c_str());
    pending_slot_ = question.slot;
    const auto self = std::weak_ptr(std::static_pointer_cast<save_load_menu_t>(shared_from_this()));
    ask_yes_no(grouped_, text, [self, question](int answer) {
        if (const auto menu = self.lock())
            menu->on_delete_answer(question, answer);
    });
}

void save_load_menu_t::ask_to_copy(const question_t& question)
{
    data::slot_header_t source, target;
    read_header(static_cast<unsigned>(question.source), source);
    read_header(static_cast<unsigned>(question.slot), target);
    const std::string format =
        platform::text::utf8_to_cp932("%03d『%s』を\r\n%03d『%s』に\r\n上書きコピーします。よろしいですか？");
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), question.source + 1, source.title.c_str(), question.slot + 1,
                  target.title.c_str());
    pending_slot_ = question.slot;
    const auto self = std::weak_ptr(std::static_pointer_cast<save_load_menu_t>(shared_from_this()));
    ask_yes_no(grouped_, text, [self, question](int answer) {
        if (const auto menu = self.lock())
            menu->on_copy_answer(question, answer);
    });
}

void save_load_menu_t::on_delete_answer(const question_t& question, int answer)
{
    if (answer == IDYES) {
        // The save code refuses the interrupt save, which may be picked but never deleted.
        const bool deleted = data::delete_slot(question.slot);
        set_operation(question.restore ? question.previous : 3, true);
        play(deleted ? "se001" : "se003");
        return;
    }
    if (question.restore)
        set_operation(question.previous, true);
    pending_slot_ = -1;
    play("se002");
}

void save_load_menu_t::on_copy_answer(const question_t& question, int answer)
{
    if (answer == IDYES) {
        if (data::copy_slot(question.slot, question.source)) {
            // Ready for the next copy.
            set_operation(question.restore ? question.previous : 1, true);
            play("se001");
            return;
        }
        if (question.restore)
            set_operation(question.previous, true);
        else
            set_operation(4, true, question.source); // another target may be picked
        play("se003");
        return;
    }
    if (question.restore)
        set_operation(question.previous, true);
    pending_slot_ = -1;
    play("se002");
}

void save_load_menu_t::move_slots(int target, int source, bool restore, int previous)
{
    if (data::swap_slots(target, source)) {
        set_operation(restore ? previous : 2, true);
        play("se001");
        return;
    }
    if (restore)
        set_operation(previous, true);
    else
        set_operation(5, true, source);
    play("se003");
}

} // namespace orvane::front
