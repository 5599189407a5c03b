#include "ui/widget/row_text_parts.h"

#include "platform/text/cp932.h"

namespace orvane::widget::menu {

row_text_parts_t split_row_text(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '`')
            return {text.substr(0, at), text.substr(at + 1), true};
        if (platform::text::is_lead_byte(byte) && at + 1 < text.size())
            ++at;
    }
    return {text, {}, false};
}

} // namespace orvane::widget::menu
