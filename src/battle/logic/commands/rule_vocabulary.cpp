#include "battle/logic/commands/rule_vocabulary.h"

#include "data/tables/config_documents.h"

namespace orvane::battle::logic {

std::int32_t config_int_t::read() const
{
    return data::config_int(id, fallback);
}

double config_real_t::read() const
{
    return data::config_real(id, fallback);
}

} // namespace orvane::battle::logic
