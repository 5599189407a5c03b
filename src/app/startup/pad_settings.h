#pragma once
// Which game pad the input layer opens at start: the settings `PadEnable`, `PadState` and
// `PadIdentity` as start-up and the launcher's settings page read them.
#include "platform/sys/guid.h"

#include <cstdint>

namespace orvane::app {

struct pad_settings_t {
    bool enabled = true; // `PadEnable`
    bool chosen = false; // `PadState`: the pad of `PadIdentity`, not the automatic choice
};
pad_settings_t read_pad_settings();

enum class pad_identity_kind {
    off,         // the automatic choice
    none,        // a chosen pad, but no identity stored
    xinput_port, // an XInput port (stored as 4 bytes)
    instance,    // a DirectInput instance (stored as 16 bytes)
};

struct pad_identity_t {
    pad_identity_kind kind = pad_identity_kind::off;
    std::uint32_t port = 0;
    GUID instance;
};

// Off unless `chosen`; a stored identity of any size other than 4 or 16 bytes counts as none.
pad_identity_t read_pad_identity(bool chosen);

} // namespace orvane::app
