#include "battle/unit/object_init.h"

#include "battle/logic/commands/controller_records.h"
#include "battle/logic/commands/controllers.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <bit>

namespace orvane::battle::unit {

namespace {

std::int32_t int_member(const ovd::value_t& tree, const char* key, std::int32_t fallback)
{
    return tree[key].view().int_or(fallback);
}

std::int32_t element_or(const ovd::value_t& array, std::size_t index, std::int32_t fallback)
{
    return array[index].view().int_or(fallback);
}

// The saved pair [lo, hi]; {0, 0x0139408D} when absent or unreadable.
std::array<std::uint32_t, 2> read_seeds(const ovd::value_t& saved)
{
    const ovd::read_t<std::uint32_t> lo = read_number_as_uint(saved[0].view());
    const ovd::read_t<std::uint32_t> hi = read_number_as_uint(saved[1].view());
    if (!saved.is_array() || !lo.ok || !hi.ok)
        return {loaded_seed_lo, default_seed_hi};
    return {lo.value, hi.value};
}

std::shared_ptr<hug_t> read_hug(const ovd::value_t& saved)
{
    if (!saved.is_array())
        return nullptr;
    auto hug = std::make_shared<hug_t>();
    hug->held.unit_id = element_or(saved, 0, 0);
    hug->holder.unit_id = element_or(saved, 1, 0);
    hug->dir = element_or(saved, 2, -1);
    hug->holder_now_x = element_or(saved, 3, -1);
    hug->holder_now_z = element_or(saved, 4, -1);
    hug->holder_start_x = element_or(saved, 5, -2);
    hug->holder_start_z = element_or(saved, 6, -2);
    hug->held_start_x = element_or(saved, 7, -1);
    hug->held_start_z = element_or(saved, 8, -1);
    return hug;
}

} // namespace

std::int32_t next_unit_id(std::int32_t& counter)
{
    const std::uint32_t n = std::uint32_t(counter);
    counter = std::int32_t(n + 1);
    return std::int32_t(0x20000000u | (n & 0xFFFFFFu));
}

std::array<std::uint32_t, 2> derive_unit_seeds(const seed_source_t& source, std::int32_t unit_id)
{
    const std::uint32_t u = std::uint32_t(unit_id);
    const std::uint32_t q = u / 7;
    const std::uint32_t hi = std::rotl(source[q % 4], int(q % 32));
    const std::uint32_t lo = std::rotl(source[u % 4], int(u % 31));
    if (lo == 0 && hi == 0)
        return {default_seed_lo, default_seed_hi};
    return {lo, hi};
}

object_init_t make_unit_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                             std::int32_t x, std::int32_t z, std::int32_t dir, std::uint32_t side_flags,
                             const seed_source_t& source, const unit_t* predecessor)
{
    object_init_t init = make_object_init(system, counter, race, x, z);
    const auto [lo, hi] = derive_unit_seeds(source, init.unit_id);
    init.seed_lo = lo;
    init.seed_hi = hi;
    init.side_flags = side_flags;
    init.dir = dir;
    if (predecessor) {
        init.log = predecessor->log_controller;
        init.ai = predecessor->ai_controller;
        init.pc = predecessor->pc_controller;
        init.attachment = predecessor->attachment;
        init.general = predecessor->general;
        init.hug = predecessor->hug.owned;
        init.held_in = predecessor->hug.held_in;
    }
    return init;
}

object_init_t make_object_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race, std::int32_t x,
                               std::int32_t z)
{
    object_init_t init;
    init.system = system;
    init.unit_id = next_unit_id(counter);
    init.race = &race;
    init.x = x;
    init.z = z;
    return init;
}

object_init_t make_unit_init_plain(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                   const seed_source_t& source)
{
    return make_unit_init(system, counter, race, 0, 0, 0, side_plain, source);
}

object_init_t load_object_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                                 const ovd::value_t& tree)
{
    const position_t position = read_position(tree);
    return make_object_init(system, counter, race, position.x, position.z);
}

object_init_t load_unit_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                             const ovd::value_t& tree, std::uint32_t side_flags)
{
    object_init_t init = load_object_init(system, counter, race, tree);
    init.dir = int_member(tree, "r", 4);
    const auto [lo, hi] = read_seeds(tree["seeds"]);
    init.seed_lo = lo;
    init.seed_hi = hi;
    init.side_flags = side_flags;
    const logic::loaded_controllers_t controllers = logic::load_controllers(tree);
    init.ai = controllers.ai;
    init.pc = controllers.pc;
    init.general = tree["general"][0].view().int_or(0);
    init.hug = read_hug(tree["hug2"]);
    return init;
}

object_init_t load_trap_init(system_t* system, std::int32_t& counter, const info::unitinf_t& race,
                             const ovd::value_t& tree)
{
    object_init_t init = load_object_init(system, counter, race, tree);
    init.trap_no = int_member(tree, "no", 0);
    init.ext = tree["ext"].view().bool_or(false);
    init.remaining = int_member(tree, "rem", unlimited_uses);
    return init;
}

position_t read_position(const ovd::value_t& tree)
{
    return {int_member(tree, "x", 0), int_member(tree, "z", 0)};
}

std::int32_t read_race_id(const ovd::value_t& tree, std::int32_t fallback)
{
    return int_member(tree, "race", fallback);
}

std::int32_t read_unit_id(const ovd::value_t& tree, std::int32_t fallback)
{
    return int_member(tree, "unit", fallback);
}

} // namespace orvane::battle::unit
