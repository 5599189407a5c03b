#include "battle/system/world/system.h"

#include "battle/system/state/battle_state.h"

#include "battle/act/playback/log.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/system/state/battle_state.h"
#include "battle/system/world/caller_script.h"
#include "battle/system/party/party_members.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/record/scenario_globals.h"
#include "data/tables/lookups.h"
#include "script/script_host.h"
#include "script/script_stack.h"
#include "script/script_variables.h"

#include <lua.hpp>

namespace orvane::battle {

namespace {

constexpr std::size_t style_variable = 12;
constexpr std::size_t cell_x_variable = 19;
constexpr std::size_t cell_z_variable = 20;
constexpr std::size_t direction_variable = 21;
constexpr std::int32_t unset_coordinate = std::int32_t(0x80000000u);
constexpr std::int32_t default_direction = 4;
// The scene camera and perspective of a new battle, before its floor moves them.
constexpr float fresh_camera_value = 11.0f;

constexpr char backup_type[] = "btl_backuped_resource_t";

using backed_up_resources_t = std::vector<std::shared_ptr<void>>;

int release_backed_up_resources(lua_State* L)
{
    auto** held = static_cast<backed_up_resources_t**>(luaL_checkudata(L, 1, backup_type));
    delete *held;
    *held = nullptr;
    return 0;
}

void store_backup(lua_State* L, backed_up_resources_t resources)
{
    auto** held = static_cast<backed_up_resources_t**>(lua_newuserdata(L, sizeof(backed_up_resources_t*)));
    *held = new backed_up_resources_t(std::move(resources));
    if (luaL_newmetatable(L, backup_type)) {
        lua_pushcfunction(L, release_backed_up_resources);
        lua_setfield(L, -2, "__gc");
    }
    lua_setmetatable(L, -2);
    lua_setglobal(L, backup_resource_global);
}

// Steps 12 and 13 of the construction: the record's state of a new battle.
void reset_record_for_battle()
{
    data::game_record().battle.reset();
    data::reset_battle_result();
    data::save_location_text() = data::saved_label_buffer().data();
    data::change_dungeon_record();
    data::set_variable(cell_x_variable, unset_coordinate);
    data::set_variable(cell_z_variable, unset_coordinate);
    data::set_variable(direction_variable, default_direction);
}

// A full collection first, so the scripts' garbage of the previous floor goes before the new
// one loads; then the difficulty row of the script variable "Difficulty".
const info::difficultyinf_t* difficulty_after_collection(lua_State* L)
{
    if (L)
        lua_gc(L, LUA_GCCOLLECT, 0);
    return info::find_difficulty(script::GetScriptVar("Difficulty"));
}

} // namespace

std::int32_t floor_style(std::int32_t variable12)
{
    switch (std::uint32_t(variable12)) {
    case 0x25100008:
    case 0x25100009: return 1;
    case 0x2510000A: return 3;
    default: return 0;
    }
}

std::int32_t kotodama_id(std::int32_t base, std::int32_t grade)
{
    if (base == 0 || grade == 0)
        return 0;
    const std::int32_t tens = (base & 0xFFFFFF) / 10 * 10;
    const std::int32_t level = grade & 0xF;
    if (level == 0 && tens == 0)
        return 0;
    return 0x08000000 | level << 20 | tens;
}

system_t::system_t(std::weak_ptr<core::core_t> self, bool test_start, bool mp_regenerated)
    : core::stepping::core_t(std::move(self), this, this), core_token(std::make_shared<int>(1)),
      lua(script::script_host() ? script::script_host()->state : nullptr),
      caller_script([] {
          const std::optional<std::string> name = caller_script_name();
          return name ? string_t(*name) : string_t();
      }()),
      difficulty(difficulty_after_collection(lua)), seeds(seed_run()),
      world(difficulty), serial_counter(std::make_shared<std::int32_t>(1)),
      interface(presentation_port().make(*this)), floor_info(std::make_unique<floor_info_t>()),
      environment(std::make_unique<std::uint32_t>(0)), rng_locate(make_generator(seeds, rng_locate_derivation)),
      rng_trap(make_generator(seeds, rng_trap_derivation)), rng_reloc(make_generator(seeds, rng_reloc_derivation)),
      fast_token_a(std::make_shared<int>(0)), fast_token_b(std::make_shared<int>(0)), arrival_pending(!test_start),
      mp_regenerated(mp_regenerated), rng_item(make_generator(seeds, rng_item_derivation)),
      rng_acqs{make_generator(seeds, rng_acqs_derivations[0]), make_generator(seeds, rng_acqs_derivations[1]),
               make_generator(seeds, rng_acqs_derivations[2]), make_generator(seeds, rng_acqs_derivations[3])},
      rng_bomb(make_generator(seeds, rng_bomb_derivation)), test_start(test_start)
{
    life_tokens.tokens.push_back(core_token);
    act::log_sequence = 1;
    interface->set_log_display(true, false);
    interface->post_script_event = [floor = weak_self()](std::string label, std::function<void()> before) {
        if (const auto core = floor.lock())
            static_cast<system_t&>(*core).queue_script_call(std::move(label), std::move(before));
    };
    floor_info->style = floor_style(data::get_variable(style_variable));
    // The difficulty's flag byte is also the battle's rule word (the party's death and losses,
    // satiety, experience).
    rules.flags = difficulty ? difficulty->flags : 0;
    life_tokens.tokens.push_back(fast_token_a);
    life_tokens.tokens.push_back(fast_token_b);
    reset_record_for_battle();
    implement->field.target_camera = std::make_shared<graphic::raw_camera_t>(graphic::raw_camera_t{
        {fresh_camera_value, fresh_camera_value, fresh_camera_value, fresh_camera_value, fresh_camera_value,
         fresh_camera_value}});
    implement->field.perspective = std::make_shared<graphic::_FLDPERS>(
        graphic::_FLDPERS{{fresh_camera_value, fresh_camera_value, fresh_camera_value, fresh_camera_value}});
    const std::size_t players = data::unpack_players().size();
    if (players >= 2) {
        interface->add_unit_actor(10);
        interface->add_unit_actor(20);
    }
    if (players >= 3)
        interface->add_unit_actor(30);
    data::set_battle_state_source(this, [this] { return encode_state(*this); });
    on_activate();
}

system_t::~system_t()
{
    keep_members_active(*this);
    data::clear_battle_state_source(this);
    logic::relocated_units().clear(); // units noted on this floor end with it
    backup_resources();
    data::game_record().battle.reset();
}

bool system_t::run_queued_calls()
{
    const std::string script(caller_script.view());
    while (!adv_queue.empty()) {
        // Held until the label has started: what the call keeps alive lives that long.
        const script_call_t call = std::move(adv_queue.front());
        adv_queue.pop_front();
        if (call.before)
            call.before();
        if (script::ScriptLabelExists(script, call.label))
            return script::RunScriptJump(script, call.label, ": CallScript:");
    }
    return false;
}

void system_t::backup_resources()
{
    backed_up_resources_t resources;
    interface->collect_actor_resources(resources);
    if (const script::ScriptHost* host = script::script_host(); host && host->state)
        store_backup(host->state, std::move(resources));
}

void system_t::register_action(const act::action_t& /*action*/)
{
    ++registered_actions;
}

} // namespace orvane::battle
