#include "battle/stratum/layout_driver.h"

#include "data/tables/config_documents.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <stdexcept>

namespace orvane::stratum {

namespace layout_driver_detail {

[[noreturn]] void fail(const char* message)
{
    logstream::instance() << message << log_endl;
    throw std::domain_error("rouge map error.");
}

roominf_t usable_params(std::uint32_t key, Xorshift::xorshift128_t& state)
{
    std::optional<roominf_t> row = pick_room_params(key, state);
    if (!row)
        return default_room_params();
    if (!room_params_usable(*row)) {
        logstream::instance() << "btRoom(" << key << "): warning: the row cannot be laid out; the built-in layout is used"
                              << log_endl;
        return default_room_params();
    }
    return *row;
}

} // namespace layout_driver_detail

roominf_t default_room_params()
{
    return {0, 5, 5, 1, 1, 2, 2, 9, 9, 10, 10, 13, 13, 6, 6, 21, 15};
}

bool room_params_usable(const roominf_t& row)
{
    return row.room_min_cols >= 1 && row.room_min_rows >= 1
        && ROGUE::tip_sizes_usable(row.block_min_width, row.block_min_height, row.block_max_width,
                                   row.block_max_height, row.room_min_width, row.room_min_height);
}

std::int32_t random_in_range_inclusive(Xorshift::xorshift128_t& state, std::int32_t lo, std::int32_t hi)
{
    const std::uint32_t span = std::uint32_t(hi) - std::uint32_t(lo) + 1;
    const std::uint32_t offset = span == 0 ? state.next() : uniform_below(state, span);
    return std::int32_t(std::uint32_t(lo) + offset);
}

void CreateRogueMap(ROGUE::CRogueMap& map, std::uint32_t key, const Xorshift::xorshift128_t& seeds)
{
    Xorshift::xorshift128_t local = seeds;
    const roominf_t p = layout_driver_detail::usable_params(key, local);
    // Read by value: the row's members are packed.
    const std::int32_t count_a = p.room_count_min, count_b = p.room_count_max;
    std::int32_t rooms = count_a;
    if (count_a != count_b)
        rooms = random_in_range_inclusive(local, std::min(count_a, count_b), std::max(count_a, count_b));
    program_random() = seeds;
    if (!map.SplitRect(rooms, rooms, p.block_columns, p.block_rows, p.room_min_cols, p.room_min_rows, p.room_max_cols,
                       p.room_max_rows))
        layout_driver_detail::fail("CreateRogueMap: SplitRect error.");
    if (!map.SetPass())
        layout_driver_detail::fail("CreateRogueMap: SetPass error.");
    if (!map.SetTip(p.block_min_width, p.block_min_height, p.block_max_width, p.block_max_height, p.room_min_width,
                    p.room_min_height))
        layout_driver_detail::fail("CreateRogueMap: SetTip error.");
}

void build_raw_layout(ROGUE::CRogueMap& map, std::int32_t a, std::int32_t b)
{
    constexpr std::int32_t margin = 2;
    const std::int32_t w = a + 2 * margin, h = b + 2 * margin + 1;
    const ROGUE::Cell rock;
    const ROGUE::Cell room(1, ROGUE::Cell::kind_room, 1, 1);
    std::vector<ROGUE::Cell> cells;
    cells.reserve(std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)));
    cells.insert(cells.end(), std::size_t(std::max(0, margin * w)), rock);
    for (std::int32_t y = 0; y < b; ++y) {
        cells.insert(cells.end(), margin, rock);
        cells.insert(cells.end(), std::size_t(std::max(0, a)), room);
        cells.insert(cells.end(), margin, rock);
    }
    cells.insert(cells.end(), std::size_t(std::max(0, (margin + 1) * w)), rock);
    if (std::int64_t(cells.size()) != std::int64_t(w) * h)
        throw std::domain_error("rouge map error.");

    ROGUE::Block block;
    block.kind = ROGUE::Block::kind_room;
    block.room = 1;
    block.side.fill(ROGUE::Block::side_wall);
    map.width = 1;
    map.height = 1;
    map.blocks = {block};
    map.rooms = {{0, 0, 1, 1}};
    map.floor_width = w;
    map.floor_height = h;
    map.cells = std::move(cells);
    map.cell_rooms = {{0, 0, w, h}};
}

layout_function_t choose_floor_layout(const Xorshift::xorshift128_t& seeds, std::int32_t mode, std::uint32_t key,
                                      floor_size_t* size_out)
{
    if (mode == 0) {
        if (size_out)
            *size_out = {};
        return [key, &seeds](ROGUE::CRogueMap& map) { CreateRogueMap(map, key, seeds); };
    }
    Xorshift::xorshift128_t local = seeds;
    const std::optional<roominf_t> row = pick_room_params(key, local);
    floor_size_t size{21, 15};
    if (row && mode == 1) {
        size = {row->raw_width, row->raw_height};
    } else if (row && mode == 2) {
        Xorshift::xorshift128_t fresh = seeds;
        size.height = random_in_range_inclusive(fresh, data::config_int(81, 10), data::config_int(83, 20));
        size.width = random_in_range_inclusive(fresh, data::config_int(80, 10), data::config_int(82, 20));
    }
    if (size_out)
        *size_out = size;
    return [size](ROGUE::CRogueMap& map) { build_raw_layout(map, size.width, size.height); };
}

} // namespace orvane::stratum
