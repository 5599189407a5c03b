#include "front/title/title_state.h"

#include "foundation/files/data_file.h"
#include "foundation/log/log.h"
#include "front/title/title_flags.h"
#include "front/title/title_process.h"
#include "platform/win/messages.h"

#include <memory>

namespace orvane::front {

namespace {

constexpr int page_back_id = 1001, page_next_id = 1002;

std::unique_ptr<title_state_t>& state_slot()
{
    static std::unique_ptr<title_state_t> state;
    return state;
}

bool contains(const RECT& rect, POINT p) { return rect.left <= p.x && p.x < rect.right && rect.top <= p.y && p.y < rect.bottom; }

} // namespace

title_state_t* title_state() { return state_slot().get(); }

void InitTitleData()
{
    release_title_process();
    state_slot() = std::make_unique<title_state_t>();
}

void release_title_state() { state_slot().reset(); }

bool build_title_cursor_targets()
{
    title_state_t* state = title_state();
    if (state == nullptr)
        return false;
    CCursor& cursor = state->cursor;
    cursor.clear_targets();
    for (const auto& item : state->items) {
        if (item->result_id == -1)
            continue;
        const int key = item->result_id == page_back_id ? int(VK_PRIOR) : item->result_id == page_next_id ? int(VK_NEXT) : 0;
        cursor.add_target(item->rect, key);
    }
    cursor.link_neighbours();
    return !cursor.targets.empty();
}

void end_title_item_batch()
{
    title_state_t* state = title_state();
    if (state == nullptr)
        return;
    title_items_t& items = state->items;
    if (state->batch_start > 0 && state->batch_start < items.size())
        items.erase(items.begin(), items.begin() + std::ptrdiff_t(state->batch_start));
    state->batch_start = 0;
    build_title_cursor_targets();
    reset_title_hits(*state);
}

void reset_title_hits(title_state_t& state)
{
    state.hovered = state.pressed = state.clicked = state.chosen = state.last_chosen = -1;
}

int title_item_at(const title_state_t& state, POINT at, bool clickable, bool right)
{
    for (int i = int(state.items.size()) - 1; i >= 0; --i) {
        const title_item_t& item = *state.items[std::size_t(i)];
        if (clickable && (right ? item.right_result_id : item.result_id) == -1)
            continue;
        if (contains(item.rect, at))
            return i;
    }
    return -1;
}

std::vector<std::string>& title_balloon_texts()
{
    static std::vector<std::string> texts;
    return texts;
}

bool load_title_balloons(const char* file)
{
    const std::optional<file_bytes_t> bytes = read_data_file(file != nullptr ? file : "");
    if (!bytes)
        return true;
    if (bytes->size() < title_name_record_size) {
        log_printf("Title: LoadBalloon error.");
        return false;
    }
    title_balloon_texts() = title_text_records(*bytes);
    return true;
}

} // namespace orvane::front
