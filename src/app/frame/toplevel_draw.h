#pragma once
// The top-level draw list: callbacks the frame draws above the menus and balloons, in ascending
// priority. A removed entry keeps its place without a callback until the next walk unlinks it,
// so an entry may remove itself or others while the list is walked.
#include <cstddef>
#include <cstdint>

namespace orvane::app {

using toplevel_draw_callback_t = void (*)(void* user);

// Inserts the entry after every entry of the same or a lower priority.
void register_toplevel_draw(toplevel_draw_callback_t callback, void* user, std::int32_t priority = 0);
// Clears the callback of the last entry of (callback, user); false when there is none.
bool unregister_toplevel_draw(toplevel_draw_callback_t callback, void* user);
// Calls every entry with a callback front to back and unlinks the others.
void draw_toplevel_list();
// Entries in the list, removed ones included until the next walk.
std::size_t toplevel_draw_entry_count();

} // namespace orvane::app

namespace orvane {

// An object drawn from the top-level draw list for as long as it lives.
class has_toplevel_draw_t {
public:
    has_toplevel_draw_t();
    virtual ~has_toplevel_draw_t();
    has_toplevel_draw_t(const has_toplevel_draw_t&) = delete;
    has_toplevel_draw_t& operator=(const has_toplevel_draw_t&) = delete;

    virtual void draw() = 0;
};

// Takes the object out of the top-level draw list; false when it is not in it.
bool unregister_toplevel_draw(has_toplevel_draw_t* object);

} // namespace orvane
