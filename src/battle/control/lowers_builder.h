#pragma once
// The battle-log lines of the floor objects a step or a camp operation worked: collected while
// the object is worked, then logged after its presentation with one closing pause that keeps
// the floor controller busy.
#include "battle/presentation/presentation.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::battle {

class system_t;
struct text_message_t;
namespace act {
class order_t;
}
namespace unit {
class lower_t;
}

struct lowers_line_t {
    string_t text;
    std::uint8_t first = 0; // the first line of an object's description
};
using lowers_lines_t = std::vector<lowers_line_t>;

class lowers_builder_t {
public:
    explicit lowers_builder_t(system_t& system);

    // The lines describing the object, by its row's kind (traps, items; others add nothing).
    void add_object(const unit::lower_t& object);
    // Every line becomes a battle-log command carrying `extra`, the first pushed after `start`
    // (set to the command container when empty) and each next after the one before; the lines
    // are used up. The last node (`start` without lines).
    command_chain_ptr flush(command_chain_ptr& start, const std::weak_ptr<void>& extra);
    // After lines were logged: a pause of half a second after the node, held in the system's
    // hold list until it has finished.
    void finish(const command_chain_ptr& node);
    // The lines as battle-log orders put before the orders there (so they play first); the
    // lines are used up and the closing pause is owed.
    void append_to(std::vector<std::shared_ptr<act::order_t>>& orders);

    lowers_lines_t messages;
    system_t* system;
    presentation_t* ui;
    bool pending = false;
    std::uint64_t log_key;
};

// The lines of a battle-log template of the message group, every variant it has, each filled
// by `fill`; lines empty once narrowed are left out. With `flag_first` the first line is
// flagged.
lowers_lines_t text_lines(std::int32_t text_id, const std::function<void(text_message_t&)>& fill, bool flag_first);
// The same with the object's name put in.
lowers_lines_t object_lines(std::int32_t text_id, const unit::lower_t& object, bool flag_first);

} // namespace orvane::battle
