#pragma once
// The voice table's row layout ("btVoice"), for the writers of its text source.
#include "foundation/fld/fld_layout.h"

namespace orvane::sound {

const fld_layout_t& voice_row_layout();

} // namespace orvane::sound
