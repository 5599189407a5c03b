#pragma once
// What the camp's previews and throw warnings ask of the rules' range computation: the targets a
// skill reaches, whether only the nearest group counts, and the cells a valet placement would
// take. The rules' own answers by default; tests install a fake.
#include "battle/logic/ranges/range_targets.h"

namespace orvane::battle {

struct preview_range_t {
    std::vector<logic::range_hit_t> groups;
    logic::cell_list_t covered;
    bool nearest_only = false;
};

class preview_range_port_t {
public:
    virtual ~preview_range_port_t() = default;
    // The rules' range result has no nearest-only mark yet: it answers false.
    virtual preview_range_t compute(const logic::range_use_t& use);
    // The skill's targets as its user sees them (`logic::in_sight`).
    virtual preview_range_t in_sight(const info::skillinf_t& row, unit::unit_t& user, std::int32_t direction);
    // The cells of the places the row's companion formation would give them, as a set; none
    // when it cannot be planned.
    virtual logic::cell_list_t valet_placement_cells(const info::skillinf_t& row, unit::unit_t& user);
};

preview_range_port_t& preview_range_port();
// Null puts the defaults back.
void install_preview_range_port(preview_range_port_t* port);

} // namespace orvane::battle
