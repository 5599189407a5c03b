#include "front/settings/message_font_choice.h"

#include "adv/text/message_font.h"
#include "foundation/settings/registry.h"

namespace orvane::front {

void apply_chosen_message_font(LOGFONTA chosen)
{
    chosen.lfItalic = chosen.lfUnderline = chosen.lfStrikeOut = 0;
    const LOGFONTA& builtin = adv::default_message_font().logfont;
    if (chosen.lfWeight == builtin.lfWeight && logfont_face_name(chosen) == logfont_face_name(builtin))
        reg_delete_value(settings_key::product, "main", "MessageFont");
    else
        reg_write_value(settings_key::product, "main", "MessageFont", REG_BINARY, &chosen, sizeof chosen);
    adv::load_message_font();
}

} // namespace orvane::front
