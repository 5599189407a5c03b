#include "interface/actors/rows/actor_rows.h"

#include "interface/actors/rows/table_rows.h"

namespace orvane::Interface {

fld_check_t check_actor_rows(std::span<const std::uint8_t> image, const char* name)
{
    return check_whole_rows(image, name, sizeof(actorinf_t));
}

void actor_rows_table_t::load()
{
    install(load_whole_rows<actorinf_t>(name_));
}

actor_rows_table_t& actor_rows()
{
    static actor_rows_table_t table;
    return table;
}

const actorinf_t* find_actorinf(std::int32_t id)
{
    return actor_rows().find(id);
}

} // namespace orvane::Interface
