#include "battle/text/template_fill.h"

namespace orvane::battle {

std::string fill_text_template(std::string_view format, std::span<const template_arg_t> args)
{
    std::string out;
    out.reserve(format.size());
    std::size_t next_arg = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const char conversion = format[i + 1];
        const template_arg_t* arg = next_arg < args.size() ? &args[next_arg] : nullptr;
        if (conversion == '%') {
            out += '%';
        } else if (conversion == 's' && arg && std::holds_alternative<std::string_view>(*arg)) {
            out += std::get<std::string_view>(*arg);
            ++next_arg;
        } else if (conversion == 'd' && arg && std::holds_alternative<std::int32_t>(*arg)) {
            out += std::to_string(std::get<std::int32_t>(*arg));
            ++next_arg;
        } else {
            out += c;
            continue; // the next character is copied on its own turn
        }
        ++i;
    }
    return out;
}

} // namespace orvane::battle
