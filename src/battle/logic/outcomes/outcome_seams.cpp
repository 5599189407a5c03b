#include "battle/logic/outcomes/outcome_seams.h"

namespace orvane::battle::logic {

outcome_seams_t& outcome_seams()
{
    static outcome_seams_t seams;
    return seams;
}

} // namespace orvane::battle::logic
