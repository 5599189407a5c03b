#include "battle/system/floors/floor_start_hooks.h"

#include "battle/presentation/presentation.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/active_player.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"
#include "foundation/types/installed_part.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace orvane::battle {

namespace {

constexpr std::int32_t growth_passive_kind = 110;
constexpr std::int32_t hidden_passive_kind = 85;
constexpr std::uint32_t no_growth_environment = 1u << 10;
constexpr std::int32_t transformed_log_text = 265;
constexpr char transformation_effect[] = "ef098";
constexpr double caption_seconds = 3.0;
constexpr double start_boost_seconds = 0.25;

// Bits of the reveal word's second byte.
constexpr std::uint32_t reveal_whole_map = 0x01;
constexpr std::uint32_t mark_enemies = 0x02;
constexpr std::uint32_t mark_traps = 0x04;
constexpr std::uint32_t mark_items = 0x08;

constexpr std::int32_t trap_kind = 3;

port_slot<floor_start_port_t>& floor_start_slot()
{
    static port_slot<floor_start_port_t> slot;
    return slot;
}

// A kind-110 passive: growing items of one id advance by a step up to a maximum and may turn
// into the target item.
struct growth_entry_t {
    std::int32_t item;
    std::int32_t target;
    float step;
    float maximum;
};

std::vector<growth_entry_t> growth_entries(const unit::unit_t& player)
{
    std::vector<growth_entry_t> entries;
    player.any_passive(growth_passive_kind, [&](const info::passiveinf_t& row) {
        if (row.param != 0)
            entries.push_back({row.param, row.ivalue[0], row.fvalue[0], row.fvalue[1]});
        return false;
    });
    return entries;
}

// Equipment does not grow.
float growth_of(const data::item_t& slot)
{
    return (slot.flags & 0x01) ? 0.0f : slot.rot;
}

bool is_known(const data::item_t& slot)
{
    const std::uint32_t state = (slot.flags & data::item_identification_bits) >> 3;
    return slot.id != 0 && (state >= 2 || (state == 0 && slot.row && slot.row->identified_by_default()));
}

} // namespace

floor_start_port_t& floor_start_port()
{
    return floor_start_slot().get();
}

void install_floor_start_port(floor_start_port_t* port)
{
    floor_start_slot().install(port);
}

void floor_initialized(system_t& system)
{
    std::uint32_t word = 0;
    if (system.difficulty)
        std::memcpy(&word, &system.difficulty->flags, sizeof word);
    data::change_dungeon_record().reveal_word = word;
    on_initialized_floor(system);
    apply_floor_reveals(system);
}

bool on_initialized_floor(system_t& system)
{
    if (system.environment && (*system.environment & no_growth_environment))
        return false;
    const auto player = get_player_unit(system);
    if (!player)
        return false;
    std::vector<data::item_t>& slots = data::item_list_t::change(data::item_list_id::inventory).slots;
    const std::vector<growth_entry_t> entries = growth_entries(*player);
    presentation_t& shown = *system.interface;
    bool first_transformation = true;
    bool changed = false;
    for (const growth_entry_t& entry : entries)
        for (data::item_t& slot : slots) {
            if (slot.id != entry.item || !random_chance(system.rng_item, growth_of(slot) / 100.0))
                continue;
            const info::unitinf_t* target = info::find_unitinf(entry.target);
            if (!target)
                continue;
            if (is_known(slot)) {
                text_message_t message = get_bt_text_plain(transformed_log_text);
                make_narrow_text_tag(message, tag_item, get_bt_text(bt_text_name_group, slot.id), colour_item);
                shown.container()->push(shown.log(narrow_text(message)));
            }
            if (std::exchange(first_transformation, false))
                shown.container()->push(shown.named_effect(transformation_effect));
            slot.id = entry.target;
            slot.row = target;
            slot.rot = 0.0f;
            changed = true;
        }
    for (const growth_entry_t& entry : entries)
        for (data::item_t& slot : slots)
            if (slot.id == entry.item) {
                const float grown = growth_of(slot) + entry.step;
                slot.rot = grown > entry.maximum ? entry.maximum : std::max(grown, 1.0f);
            }
    return changed;
}

void apply_floor_reveals(system_t& system)
{
    const std::uint32_t bits = data::change_dungeon_record().reveal_word >> 8 & 0xFF;
    stratum::stratum_t* floor = system.stratum_holder->floor();
    if ((bits & reveal_whole_map) && floor)
        floor->reveal_map();
    if (!(bits & (mark_enemies | mark_traps | mark_items)))
        return;
    std::vector<std::uint32_t> serials;
    for (const auto& entry : system.lowers.entries) {
        const std::int32_t kind = entry.lower->race->kind;
        if (((bits & mark_traps) && kind == trap_kind) || ((bits & mark_items) && entry.lower->race->is_item()))
            serials.push_back(std::uint32_t(entry.lower->unit_id));
    }
    if (bits & mark_enemies)
        for (const auto& [serial, object] : system.units) {
            const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(object.get());
            if (enemy && !enemy->is_hidden() && !enemy->has_passive_kind(hidden_passive_kind))
                serials.push_back(std::uint32_t(enemy->unit_id));
        }
    std::sort(serials.begin(), serials.end());
    serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
    if (!serials.empty())
        system.interface->container()->push(system.interface->marker(std::move(serials)));
}

void run_start(system_t& system)
{
    floor_start_port().on_initialized(system);
    system.fast_token_b.reset();
    system.boost(start_boost_seconds);
    presentation_t& shown = *system.interface;
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    if (!player) {
        shown.main_container()->push(shown.callback({}));
    } else {
        const auto caption = std::make_shared<int>(0);
        command_chain_ptr node =
            shown.main_container()->push(shown.set_caption(get_floor_name(data::get_variable(data::var_floor_id)), caption));
        node = node->push(shown.wait(caption_seconds));
        node = node->push(shown.release(caption));
        const world_state_t& world = system.world;
        for (const auto& [held, state] : {std::pair{bool(world.alert), field_state_shown::alert},
                                          std::pair{bool(world.anacoustic), field_state_shown::anacoustic},
                                          std::pair{bool(world.poison_rain), field_state_shown::poison_rain}})
            if (held)
                node = node->push(shown.show_field_state(state));
        node = node->push(shown.set_radar_mode(data::get_variable(data::var_radar_mode)));
        node->push(shown.callback([&system, weak = std::weak_ptr<unit::player_unit_t>(player)] {
            if (const auto unit = weak.lock())
                floor_start_port().start_controller(system, unit);
        }));
        party_switch_port().request_pending_save();
    }
    system.run_started = true;
}

void refresh_mp_gauge(system_t& system)
{
    if (!get_player_unit(system))
        return;
    presentation_t& shown = *system.interface;
    shown.main_container()->push(shown.join_tails())->push(shown.set_mp_gauge(data::party_sp(), data::party_sp_max()));
}

} // namespace orvane::battle
