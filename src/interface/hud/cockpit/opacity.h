#pragma once
// Colours faded by a node's opacity and the opacity its parents hand down.
#include "core/graphic_context.h"
#include "platform/d3d9/d3d9_types.h"

namespace orvane::Interface {

// f = opacity x the pass's opacity. At exactly 1 the colour is unchanged; otherwise its alpha
// byte is multiplied by f, truncated and clamped to 0..255 (f above 1 brightens it).
D3DCOLOR apply_opacity(const graphic::context_t& pass, D3DCOLOR colour, double opacity);

} // namespace orvane::Interface
