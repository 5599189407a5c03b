#include "front/toplevel/toplevel_hooks.h"

#include <algorithm>
#include <list>

namespace orvane::front {

namespace {

struct hook_t {
    core::toplevel_hook_t callback;
    void* user;
    unsigned stamp;
};

struct hook_list_t {
    std::list<hook_t> hooks;
    unsigned pass = 0;
};

hook_list_t& hook_list()
{
    static hook_list_t list;
    return list;
}

// Calls the first hook of the walk not yet called in this pass; false when none is left.
template <class Begin, class End>
bool call_next(hook_list_t& list, bool opened, Begin begin, End end)
{
    for (auto hook = begin(); hook != end(); ++hook) {
        if (hook->stamp == list.pass)
            continue;
        hook->stamp = list.pass;
        const auto callback = hook->callback;
        void* const user = hook->user;
        callback(opened, user);
        return true;
    }
    return false;
}

} // namespace

bool add_toplevel_hook(core::toplevel_hook_t callback, void* user)
{
    auto& list = hook_list();
    list.hooks.push_back({callback, user, list.pass});
    return true;
}

bool remove_toplevel_hook(core::toplevel_hook_t callback, void* user)
{
    auto& list = hook_list();
    const auto found = std::find_if(list.hooks.begin(), list.hooks.end(),
                                    [&](const hook_t& hook) { return hook.callback == callback && hook.user == user; });
    if (found == list.hooks.end())
        return false;
    list.hooks.erase(found);
    return true;
}

void notify_toplevel_hooks(bool opened)
{
    auto& list = hook_list();
    if (list.hooks.empty())
        return;
    ++list.pass;
    // Every call starts the walk again from its beginning: a call may have changed the list,
    // and the stamps skip the hooks already called.
    if (opened)
        while (call_next(list, opened, [&] { return list.hooks.begin(); }, [&] { return list.hooks.end(); })) {
        }
    else
        while (call_next(list, opened, [&] { return list.hooks.rbegin(); }, [&] { return list.hooks.rend(); })) {
        }
}

std::size_t toplevel_hook_count() { return hook_list().hooks.size(); }

void reset_toplevel_hooks() { hook_list() = {}; }

} // namespace orvane::front
