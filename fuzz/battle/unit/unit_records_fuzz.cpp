// Saved unit and floor-object records: any typed-value tree, or any bytes as an enemy's saved
// state, loads with defaults or is skipped, and whatever loads saves again.
#include "battle/unit/enemy_unit.h"
#include "battle/unit/loaders.h"
#include "data/tables/row_layouts.h"

#include <memory>
#include <vector>

namespace {

using namespace orvane;
using namespace orvane::battle::unit;

info::unitinf_t row_of_kind(std::int32_t id, std::int32_t kind)
{
    info::unitinf_t row{};
    row.id = id;
    row.kind = kind;
    row.size = 1;
    return row;
}

void save_again(const object_t* object)
{
    if (!object)
        return;
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    object->save(writer);
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const info::unitinf_t unit_row = row_of_kind(20, 1);
    static const info::unitinf_t trap_row = row_of_kind(-100, 3);
    static const info::unitinf_t item_row = row_of_kind(600, 6);
    static const info::unitinf_t plain_row = row_of_kind(1011, 12);
    std::int32_t counter = 1;

    const ovd::value_t tree = ovd::decode(data, data + size, false);
    save_again(load_unit(nullptr, counter, unit_row, tree).get());
    for (const info::unitinf_t* row : {&trap_row, &item_row, &plain_row})
        save_again(load_lower(nullptr, counter, *row, tree).get());

    object_init_t init = load_unit_init(nullptr, counter, unit_row, {}, 0);
    init.saved_state.assign(data, data + size);
    const auto enemy = std::make_shared<enemy_unit_t>(init);
    save_again(enemy.get());
    return 0;
}
