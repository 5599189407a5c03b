#include "device/sound/voice_layout.h"

#include "device/sound/voice.h"

#include <array>
#include <cstddef>

namespace orvane::sound {

namespace {

constexpr std::array voice_fields{
    ORVANE_FLD_FIELD(voiceinf_t, key),  ORVANE_FLD_FIELD(voiceinf_t, priority), ORVANE_FLD_FIELD(voiceinf_t, flags),
    ORVANE_FLD_FIELD(voiceinf_t, name), ORVANE_FLD_FIELD(voiceinf_t, alt1),     ORVANE_FLD_FIELD(voiceinf_t, alt2),
};

} // namespace

const fld_layout_t& voice_row_layout()
{
    static constexpr fld_layout_t layout{"btVoice", sizeof(voiceinf_t), voice_fields};
    return layout;
}

} // namespace orvane::sound
