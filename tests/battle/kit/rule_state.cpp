#include "battle/kit/rule_state.h"

#include "battle/act/playback/log.h"
#include "battle/act/parts/motion_entry.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/meddling.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/effects/support/item_name_notes.h"
#include "battle/logic/orders/unit_visibility.h"
#include "battle/logic/ranges/range_table.h"
#include "battle/logic/rules/camp_item_port.h"
#include "battle/logic/steps/step_order.h"
#include "battle/stratum/grid.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/population/race_choice.h"
#include "battle/system/population/spawning.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/clock.h"
#include "foundation/runtime/random.h"
#include "platform/sys/clock.h"

#include <cmath>
#include <map>

namespace orvane::test {

namespace {

std::map<std::string, std::function<void()>>& hooks()
{
    static std::map<std::string, std::function<void()>> entries{
        {"log_sequence", [] { battle::act::log_sequence = 1; }},
        {"move_pace", [] { battle::act::move_pace = 0; }},
        {"grid_size", [] { stratum::set_grid_size(0, 0); }},
        {"reseed_counter", [] { battle::unit::reset_reseed_counter(); }},
        {"rules_port", [] { battle::logic::install_rules_port(nullptr); }},
        {"camp_item_port", [] { battle::logic::install_camp_item_port(nullptr); }},
        {"meddling_records", [] { battle::logic::reset_meddling_records(); }},
        {"entry_voice", [] { battle::entry_voice() = {}; }},
        {"variant_streak", [] { battle::variant_streak() = {}; }},
        {"hider_list", [] { battle::logic::hider_list().clear(); }},
        {"placed_units", [] { battle::placed_units().clear(); }},
        {"range_table", [] { battle::logic::reset_range_table(); }},
        {"noticed_unit", [] { battle::logic::noticed_unit().reset(); }},
        {"motions", [] { battle::act::forget_motions(); }},
        {"item_name_notes", [] { battle::logic::reset_item_name_notes(); }},
        {"relocated_units", [] { battle::logic::relocated_units().clear(); }},
    };
    return entries;
}

// splitmix64: well spread, never stuck at zero for the xorshift states it feeds.
std::uint64_t next_word(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t non_zero_word(std::uint64_t& state)
{
    std::uint32_t word = 0;
    while (word == 0)
        word = std::uint32_t(next_word(state));
    return word;
}

} // namespace

void add_reset_hook(const std::string& name, std::function<void()> hook)
{
    hooks()[name] = std::move(hook);
}

void reset_rule_state()
{
    for (const auto& [name, hook] : hooks())
        hook();
}

void seed_rule_state(std::uint64_t seed)
{
    std::uint64_t state = seed;
    data::dungeon_record_t& record = data::change_dungeon_record();
    for (auto& stream : record.streams)
        stream.x = non_zero_word(state);
    Xorshift::xorshift128_t& program = program_random();
    program.x = non_zero_word(state);
    program.y = non_zero_word(state);
    program.z = non_zero_word(state);
    program.w = non_zero_word(state);
    presentation_random().x = non_zero_word(state);
}

manual_clock_t::manual_clock_t()
{
    set_clock_source([this] { return now_; });
    platform::sys::set_tick_source([this] { return std::uint32_t(std::llround(now_ * 1000.0)); });
}

manual_clock_t::~manual_clock_t()
{
    set_clock_source({});
    platform::sys::set_tick_source({});
}

} // namespace orvane::test
