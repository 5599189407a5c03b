#include "battle/system/arrival.h"

#include "battle/system/system.h"
#include "data/lookups.h"
#include "data/row_layouts.h"
#include "data/valets.h"

namespace orvane::battle {

void precreate_valet_actors(system_t& system)
{
    for (const auto& [valet_id, valet] : data::unpack_valets())
        if (const info::unitinf_t* row = info::find_unitinf(valet.unit_id))
            system.interface->add_unit_actor(row->image_id());
}

void play_arrival(system_t& system, unit::player_unit_t* /*player*/)
{
    system.mp_regenerated = false;
}

} // namespace orvane::battle
