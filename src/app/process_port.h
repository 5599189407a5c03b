#pragma once
#include "core/ports.h"

namespace orvane::app {

// The engine cores' view of the shell: the process stack, the characters typed into the main
// window and sound effects.
class process_port_t : public core::shell_port_t {
public:
    bool is_top(const CProcess* body) const override;
    bool update_enabled(const CProcess* body) const override;
    bool top_process_named(const char* name) const override;
    std::string_view typed_chars() const override;
    void clear_typed_chars() override;
    void play_sound(const char* name) override;
};

// Makes the shell's port the one the engine cores use.
void install_process_port();

} // namespace orvane::app
