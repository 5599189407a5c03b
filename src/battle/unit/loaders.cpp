#include "battle/unit/loaders.h"

#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/record_codec.h"
#include "foundation/log.h"

#include <exception>

namespace orvane::battle::unit {

namespace {

void valet_extras(object_init_t& init, const ovd::value_t& saved)
{
    init.chain_order = saved[0].view().int_or(-2);
    init.chain_flag = saved[1].view().bool_or(false);
    if (saved.size() == 3)
        init.member_arg = saved[2].view().int_or(0);
}

std::vector<std::uint8_t> saved_bytes(const ovd::value_t& saved)
{
    const ovd::binary_t bytes = saved.view().as_binary();
    if (!bytes.ok)
        return {};
    return {bytes.first, bytes.end};
}

std::shared_ptr<unit_t> make_loaded_unit(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                         const ovd::value_t& tree)
{
    const std::uint32_t side_flags = std::uint32_t(tree["type"].view().int_or(0));
    object_init_t init = load_unit_init(system, counter, race, tree, side_flags);
    if (side_flags & side_player)
        return std::make_shared<player_unit_t>(init);
    if (side_flags & side_party_bits) {
        valet_extras(init, tree["valet"]);
        return std::make_shared<valet_unit_t>(init);
    }
    init.saved_state = saved_bytes(tree["npc"]);
    return std::make_shared<enemy_unit_t>(init);
}

data::item_t read_floor_item(const ovd::value_t& saved)
{
    data::item_t item;
    if (!saved.is_object())
        return item;
    try {
        data::codec::get(data::codec::reader_t{"item"}, saved, item);
    } catch (const data::game_record_error&) {
        return {};
    }
    return item;
}

} // namespace

std::shared_ptr<unit_t> load_unit(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                  const ovd::value_t& tree)
{
    try {
        return make_loaded_unit(system, counter, race, tree);
    } catch (const std::exception& error) {
        log_printf("battle\\unit(1): warning: load_unit. race:%d is skipped: %s\r\n", race.id, error.what());
        return nullptr;
    }
}

std::shared_ptr<lower_t> load_lower(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                    const ovd::value_t& tree)
{
    if (race.is_item())
        return std::make_shared<litem_t>(load_object_init(system, counter, race, tree), read_floor_item(tree["item"]));
    if (race.is_trap())
        return std::make_shared<ltrap_t>(load_trap_init(system, counter, race, tree));
    return std::make_shared<lower_t>(load_object_init(system, counter, race, tree));
}

} // namespace orvane::battle::unit
