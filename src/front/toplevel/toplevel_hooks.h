#pragma once
// The hooks told when the first top-level menu opens and when the last one closes. A pass
// calls every hook once: hooks added or removed by a call restart the walk, and the pass
// stamps keep the hooks already called from being called again; hooks added during a pass
// wait for the next one.
#include "core/ports.h"

#include <cstddef>

namespace orvane::front {

// Appends a hook; always true.
bool add_toplevel_hook(core::toplevel_hook_t callback, void* user);
// Removes the first hook of (callback, user); false when there is none.
bool remove_toplevel_hook(core::toplevel_hook_t callback, void* user);
// Opening walks the hooks first to last, closing last to first.
void notify_toplevel_hooks(bool opened);
std::size_t toplevel_hook_count();
// Drops every hook and the pass counter (tests).
void reset_toplevel_hooks();

} // namespace orvane::front
