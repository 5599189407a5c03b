#include "battle/unit/loaders.h"

#include "battle/unit/factories.h"
#include "data/record/record_codec.h"
#include "foundation/log/log.h"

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
        return make_player(init);
    if (side_flags & side_party_bits) {
        valet_extras(init, tree["valet"]);
        return make_valet(init);
    }
    init.saved_state = saved_bytes(tree["npc"]);
    return make_enemy(init);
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
        std::shared_ptr<unit_t> unit = make_loaded_unit(system, counter, race, tree);
        if (!unit)
            log_printf("battle\\unit(1): warning: load_unit. race:%d is no unit and is skipped.\r\n", race.id);
        return unit;
    } catch (const std::exception& error) {
        log_printf("battle\\unit(1): warning: load_unit. race:%d is skipped: %s\r\n", race.id, error.what());
        return nullptr;
    }
}

std::shared_ptr<lower_t> load_lower(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                    const ovd::value_t& tree)
{
    if (race.is_item())
        return make_item(load_object_init(system, counter, race, tree), read_floor_item(tree["item"]));
    if (race.is_trap())
        return make_trap(load_trap_init(system, counter, race, tree));
    return make_lower(load_object_init(system, counter, race, tree));
}

} // namespace orvane::battle::unit
