#include "datatool/level_option.h"

#include <charconv>

namespace orvane::tools {

bool take_level_option(std::vector<std::string_view>& args, int& level)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--level")
            continue;
        if (i + 1 == args.size())
            return false;
        std::string_view text = args[i + 1];
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < -1 || value > 9)
            return false;
        level = value;
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + 2));
        return true;
    }
    return true;
}

} // namespace orvane::tools
