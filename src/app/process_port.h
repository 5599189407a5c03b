#pragma once
#include "core/ports.h"

namespace orvane::app {

// The engine cores' view of the process stack; the shell's own port derives from it.
class process_port_t : public core::shell_port_t {
public:
    bool is_top(const CProcess* body) const override;
    bool update_enabled(const CProcess* body) const override;
    bool top_process_named(const char* name) const override;
};

} // namespace orvane::app
