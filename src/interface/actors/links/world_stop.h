#pragma once
// The world stop on an actor: while a token lives the actor's puppet carries an inversion flag
// and, when asked, the frozen pose. The core's take-along nodes own the holders; the actor keeps
// them weakly.
#include "core/take_along.h"

#include <memory>
#include <tuple>

namespace orvane::Interface {

// Per token: the inversion flag registered with the puppet (none without a puppet) and the
// freeze flag the token came with.
class invert_color_t
    : public core::TAKE_ALONG_HOLDER::take_along_holder_t<std::tuple<std::shared_ptr<const void>, bool>> {};

// Per frozen token: the handle of the "FREEZE" passive on the puppet (none without a puppet).
class stop_passive_t : public core::TAKE_ALONG_HOLDER::take_along_holder_t<std::shared_ptr<const void>> {};

} // namespace orvane::Interface
