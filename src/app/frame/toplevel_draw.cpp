#include "app/frame/toplevel_draw.h"

#include <list>

namespace orvane::app {
namespace {

struct entry_t {
    toplevel_draw_callback_t callback;
    void* user;
    std::int32_t priority;
};

std::list<entry_t>& entries()
{
    static std::list<entry_t> list;
    return list;
}

} // namespace

void register_toplevel_draw(toplevel_draw_callback_t callback, void* user, std::int32_t priority)
{
    auto& list = entries();
    auto place = list.begin();
    while (place != list.end() && place->priority <= priority)
        ++place;
    list.insert(place, {callback, user, priority});
}

bool unregister_toplevel_draw(toplevel_draw_callback_t callback, void* user)
{
    auto& list = entries();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->callback == callback && it->user == user) {
            it->callback = nullptr;
            return true;
        }
    }
    return false;
}

void draw_toplevel_list()
{
    auto& list = entries();
    for (auto it = list.begin(); it != list.end();) {
        if (it->callback) {
            it->callback(it->user);
            ++it;
        } else {
            it = list.erase(it);
        }
    }
}

std::size_t toplevel_draw_entry_count() { return entries().size(); }

} // namespace orvane::app

namespace orvane {
namespace {

void draw_object(void* user) { static_cast<has_toplevel_draw_t*>(user)->draw(); }

} // namespace

has_toplevel_draw_t::has_toplevel_draw_t() { app::register_toplevel_draw(&draw_object, this); }

has_toplevel_draw_t::~has_toplevel_draw_t() { unregister_toplevel_draw(this); }

bool unregister_toplevel_draw(has_toplevel_draw_t* object)
{
    return app::unregister_toplevel_draw(&draw_object, object);
}

} // namespace orvane
