#include "battle/system/world/battle_process.h"

#include "data/record/game_record.h"
#include "foundation/log/logstream.h"
#include "script/script_host.h"

#include <exception>
#include <lua.hpp>

namespace orvane::battle {

namespace {

process::stepping::detail::body_t* battle_body()
{
    return static_cast<process::stepping::detail::body_t*>(battle_process().body);
}

void set_body_mode(process::stepping::detail::body_t& body, std::int32_t mode, bool updating)
{
    body.run_state = mode;
    body.held = mode == -1;
    body.update_enabled = updating ? 1 : 0;
}

} // namespace

battle_process_holder_t::~battle_process_holder_t()
{
    give_up_reference();
}

int battle_process_holder_t::open_battle(const factory_t& factory)
{
    const int opened = open(factory);
    if (opened == 1)
        holds_reference = true;
    return opened;
}

void battle_process_holder_t::give_up_reference()
{
    if (!body || !holds_reference)
        return;
    holds_reference = false;
    body->Release();
}

battle_process_holder_t& battle_process()
{
    static battle_process_holder_t holder;
    return holder;
}

system_t* current_system()
{
    process::stepping::detail::body_t* body = battle_body();
    return body ? static_cast<system_t*>(body->stepping_core) : nullptr;
}

bool run_process()
{
    process::stepping::detail::body_t* body = battle_body();
    if (!body)
        return false;
    try {
        CProcess::BringToTop(body);
        battle_process_holder_t& holder = battle_process();
        if (!holder.started) {
            holder.started = true;
            set_body_mode(*body, 1, true);
            body->stepping_core->start();
        }
        return true;
    } catch (const std::exception& failure) {
        logstream::instance() << "battle\\process(1): error: run. " << failure.what() << log_endl;
        return false;
    }
}

void set_process_active(bool active, bool second_mode)
{
    process::stepping::detail::body_t* body = battle_body();
    if (!body)
        return;
    if (active)
        set_body_mode(*body, 1, true);
    else if (second_mode)
        set_body_mode(*body, -1, true);
    else
        set_body_mode(*body, 0, false);
}

void set_process_visible(bool visible)
{
    if (process::stepping::detail::body_t* body = battle_body())
        body->draw_enabled = visible ? 1 : 0;
}

bool process_visible()
{
    const process::stepping::detail::body_t* body = battle_body();
    return body && body->draw_enabled != 0;
}

bool process_active()
{
    const process::stepping::detail::body_t* body = battle_body();
    return body && body->run_state == 1;
}

void drop_carried_resources()
{
    if (const script::ScriptHost* host = script::script_host(); host && host->state) {
        lua_pushnil(host->state);
        lua_setglobal(host->state, backup_resource_global);
        lua_gc(host->state, LUA_GCCOLLECT, 0);
    }
}

void release_process()
{
    battle_process().give_up_reference();
    presentation_port().reset_operation_guide();
    drop_carried_resources();
    data::set_maze_mode({});
}

} // namespace orvane::battle
