#include "adv/message/message_hooks.h"

namespace orvane::adv {

message_hooks_t& message_hooks()
{
    static message_hooks_t hooks;
    return hooks;
}

} // namespace orvane::adv
