#include "battle/logic/resolver/resolver_seams.h"

namespace orvane::battle::logic {

resolver_seams_t& resolver_seams()
{
    static resolver_seams_t seams;
    return seams;
}

} // namespace orvane::battle::logic
