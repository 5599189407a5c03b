#pragma once
// The notice and question boxes the camp's menus open: the presentation's boxes by default;
// tests install a port of their own. A box keeps itself open in the camp's core until it is
// answered and runs its callback once when it closes.
#include "foundation/text/rc_string.h"

#include <functional>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::camp {

class message_box_port_t {
public:
    virtual ~message_box_port_t() = default;

    // A notice of one or more lines, moved sideways by `offset` half layout widths; `on_close`
    // runs when the player dismisses it. Empty when no box opened.
    virtual std::shared_ptr<void> notice(core::core_t& core, const string_t& text, const std::function<void()>& on_close,
                                         float offset);
    // A question with a yes row (`yes_text`, or the default word when empty) and a no row;
    // `on_close` gets the answer. Empty when no box opened.
    virtual std::shared_ptr<void> query(core::core_t& core, const string_t& question, const string_t& yes_text,
                                        const std::function<void(bool)>& on_close, bool default_yes);
};

message_box_port_t& message_box_port();
// Null puts the presentation's boxes back.
void install_message_box_port(message_box_port_t* port);

} // namespace orvane::camp
