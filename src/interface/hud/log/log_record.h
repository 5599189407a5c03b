#pragma once
// One message of the battle log: its ordering key (a turn counter or an order's key) and its
// text, shared with every other record of the same text.
#include "foundation/text/rc_string.h"

#include <cstdint>

namespace orvane::Interface {

struct log_record_t {
    std::uint64_t key = 0;
    string_t text;
};

} // namespace orvane::Interface
