#pragma once
// The actor presentation rows ("btActor"), sorted by id. A file whose recorded row count runs
// past its data is refused whole, so no row is taken from a damaged image.
#include "data/tables/row_layouts.h"
#include "data/tables/tables.h"
#include "foundation/fld/fld_format.h"

#include <cstdint>
#include <span>

namespace orvane::Interface {

using actorinf_t = info::actorinf_t;

// The rows of a table image of btActor rows; (null, 0), after one log line naming `name`, when
// the header does not fit the image or counts more rows than the image holds.
fld_check_t check_actor_rows(std::span<const std::uint8_t> image, const char* name);

class actor_rows_table_t : public fld_t<actorinf_t, info::fld_less> {
public:
    actor_rows_table_t() : fld_t("btActor") {}

protected:
    void load() override;
};

actor_rows_table_t& actor_rows();
// The row of `id`, or null.
const actorinf_t* find_actorinf(std::int32_t id);

} // namespace orvane::Interface
