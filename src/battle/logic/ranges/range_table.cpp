// Range lookups and the offsets of a row for a facing.
#include "battle/logic/ranges/range_store.h"

#include "data/party/valets.h"

#include <algorithm>
#include <limits>

namespace orvane::battle::logic {

namespace {

// Offsets come from outside: their arithmetic wraps instead of overflowing.
std::int32_t wrap_add(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}
std::int32_t wrap_neg(std::int32_t a)
{
    return std::int32_t(0u - std::uint32_t(a));
}

// The offset turned by whole quarter turns clockwise, then shifted so that a footprint of the
// width maps onto itself.
stratum::cell_pos turned(stratum::cell_pos at, std::int32_t quarters, std::int32_t width)
{
    const std::int32_t far = wrap_add(width, -1);
    const bool wide = width > 1;
    switch (quarters) {
    case 1:
        return {wrap_add(wrap_neg(at.y), wide ? far : 0), at.x};
    case 2:
        return {wrap_add(wrap_neg(at.x), wide ? far : 0), wrap_add(wrap_neg(at.y), wide ? far : 0)};
    case 3:
        return {at.y, wrap_add(wrap_neg(at.x), wide ? far : 0)};
    default:
        return at;
    }
}

// The list of a direction 2-7 made from the north (even) or north-east (odd) list.
offset_list_t made_direction(const offset_list_t& source, std::int32_t direction, std::int32_t width, bool mirror)
{
    offset_list_t list;
    list.reserve(source.size());
    if (mirror && direction % 2 == 1) {
        const std::int32_t far = wrap_add(width, -1);
        for (stratum::cell_pos at : source) {
            if (direction == 3 || direction == 5)
                at.y = wrap_add(far, wrap_neg(at.y));
            if (direction == 7 || direction == 5)
                at.x = wrap_add(far, wrap_neg(at.x));
            list.push_back(at);
        }
        return list;
    }
    for (stratum::cell_pos at : source)
        list.push_back(turned(at, direction / 2, width));
    return list;
}

// The stored list of a direction 0-7 of a shape with directions, made when it is still empty.
const offset_list_t& direction_list(offsets_t& shape, const rangeinf_t& row, std::int32_t direction)
{
    auto& lists = *shape.directions;
    offset_list_t& list = lists[std::size_t(direction)];
    if (list.empty() && direction >= 2)
        list = made_direction(lists[std::size_t(direction % 2)], direction, row.volume,
                              row.has(range_mirror_diagonals));
    return list;
}

bool is_line_cell(stratum::cell_pos at)
{
    const std::int64_t x = at.x;
    const std::int64_t y = at.y;
    return x == 0 || y == 0 || x == y || x == -y;
}

void keep_line_cells(offset_list_t& list)
{
    std::erase_if(list, [](stratum::cell_pos at) { return !is_line_cell(at); });
}

// The line-only copy of the shape. Every direction list is made first, so the copy does not
// depend on which facings were asked for before.
offsets_t& line_shape_of(rangeinf_t& row)
{
    if (!row.line_shape) {
        if (row.shape->directions)
            for (std::int32_t direction = 2; direction < 8; ++direction)
                direction_list(*row.shape, row, direction);
        auto copy = std::make_shared<offsets_t>(*row.shape);
        if (copy->directions)
            std::ranges::for_each(*copy->directions, keep_line_cells);
        offset_list_t& any = copy->any_direction[line_cells];
        keep_line_cells(any);
        if (any.empty())
            any.push_back(marker_offset);
        row.line_shape = std::move(copy);
    }
    return *row.line_shape;
}

rangeinf_t* exact_row(range_store_t& store, std::int32_t volume, std::int32_t id)
{
    const auto found = store.rows.find(rangeinf_t::key(volume, id));
    return found == store.rows.end() ? nullptr : &found->second;
}

// The row of the largest volume from `volume` down to 1 that has the id.
rangeinf_t* row_for_volume(range_store_t& store, std::int32_t id, std::int32_t volume)
{
    for (auto v = store.volumes.upper_bound(volume); v != store.volumes.begin();) {
        --v;
        if (*v < 1)
            break;
        if (rangeinf_t* row = exact_row(store, *v, id))
            return row;
    }
    return nullptr;
}

// The row of id + s for the largest s in 1..total that has one: the same as trying s = total,
// total - 1, ... 1, in time bounded by the table rather than by the total.
rangeinf_t* stepped_row(range_store_t& store, std::int32_t id, std::int64_t total, std::int32_t volume)
{
    std::int64_t best = 0;
    for (const auto& [key, row] : store.rows) {
        if (row.volume < 1 || row.volume > volume)
            continue;
        const std::int64_t step = std::uint32_t(row.id) - std::uint32_t(id);
        if (step >= 1 && step <= total)
            best = std::max(best, step);
    }
    return best > 0 ? row_for_volume(store, wrap_add(id, std::int32_t(best)), volume) : nullptr;
}

} // namespace

range_store_t& range_store()
{
    static range_store_t store;
    return store;
}

void sort_offsets(offset_list_t& list)
{
    const auto by_row = [](stratum::cell_pos at) { return std::pair(at.y, at.x); };
    if (std::ranges::adjacent_find(list, std::ranges::greater_equal{}, by_row) == list.end())
        return; // already in order, without equal pairs
    std::ranges::sort(list, {}, by_row);
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

rangeinf_t* rangeinf_t::find(const range_request_t& request, std::int32_t volume)
{
    table();
    range_store_t& store = range_store();
    rangeinf_t* row = row_for_volume(store, request.range_id, volume);
    if (!row)
        return nullptr;
    const std::size_t valets = row->has(range_redirect_by_party) ? data::active_valets().size() : 1;
    if (valets != 1) {
        // As a lookup of id + m - 1 that redirects again, without the recursion.
        const std::int32_t step = valets == 0 ? 1 : std::int32_t(std::min<std::size_t>(valets, 1u << 30)) - 1;
        std::int32_t id = request.range_id;
        while (row->has(range_redirect_by_party)) {
            id = wrap_add(id, step);
            rangeinf_t* redirected = row_for_volume(store, id, volume);
            if (!redirected)
                break;
            row = redirected;
        }
    }
    if (!request.passives.empty() && row->has(range_stepped_by_passives)) {
        std::int64_t total = 0;
        for (const auto& [passive, count] : request.passives)
            total += std::int64_t(passive->param) * count;
        total = std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max());
        if (rangeinf_t* stepped = total > 0 ? stepped_row(store, request.range_id, total, volume) : nullptr)
            return stepped;
    }
    return row;
}

void rangeinf_t::offsets(offset_list_t& out, rangeinf_t* row, cell_selection selection, std::int32_t direction)
{
    if (!row || direction < 0 || direction > 8)
        return;
    offsets_t& shape = selection == line_cells ? line_shape_of(*row) : *row->shape;
    if (!shape.directions) {
        const offset_list_t& list = shape.any_direction[selection];
        out.insert(out.end(), list.begin(), list.end());
        return;
    }
    const offset_list_t& list = direction_list(shape, *row, direction % 8);
    out.insert(out.end(), list.begin(), list.end());
}

const offset_list_t& rangeinf_t::sorted_offsets(rangeinf_t* row, cell_selection selection, std::int32_t direction)
{
    static const offset_list_t none;
    if (!row || direction < 0 || direction > 8)
        return none;
    offsets_t& shape = selection == line_cells ? line_shape_of(*row) : *row->shape;
    std::optional<offset_list_t>& sorted =
        shape.sorted.lists[std::size_t(selection)][shape.directions ? std::size_t(direction % 8) : 8];
    if (!sorted) {
        offset_list_t list;
        offsets(list, row, selection, direction);
        sort_offsets(list);
        sorted = std::move(list);
    }
    return *sorted;
}

offset_list_t rangeinf_t::all_direction_offsets(rangeinf_t* row, cell_selection selection)
{
    if (!row)
        return {};
    offset_list_t& cached = row->shape->any_direction[selection];
    if (cached.empty()) {
        offset_list_t gathered;
        for (std::int32_t direction = 0; direction < 8; ++direction)
            offsets(gathered, row, selection, direction);
        sort_offsets(gathered);
        if (gathered.empty())
            gathered.push_back(marker_offset);
        row->shape->any_direction[selection] = std::move(gathered);
    }
    const offset_list_t& list = row->shape->any_direction[selection];
    if (list.size() == 1 && list.front() == marker_offset)
        return {};
    return list;
}

const offset_list_t& rangeinf_t::offsets_for_id(std::int32_t range_id, cell_selection selection,
                                                std::int32_t direction)
{
    return sorted_offsets(find({range_id, {}, false}, 1), selection, direction);
}

} // namespace orvane::battle::logic
