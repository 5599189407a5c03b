#include "datatool/number_option.h"

#include <charconv>

namespace orvane::tools {

bool take_number_option(std::vector<std::string_view>& args, std::string_view name, std::int64_t& value,
                        std::int64_t lowest, std::int64_t highest)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name)
            continue;
        if (i + 1 == args.size())
            return false;
        std::string_view text = args[i + 1];
        std::int64_t number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest)
            return false;
        value = number;
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + 2));
        return true;
    }
    return true;
}

bool take_level_option(std::vector<std::string_view>& args, int& level)
{
    std::int64_t value = level;
    const bool taken = take_number_option(args, "--level", value, -1, 9);
    level = int(value);
    return taken;
}

} // namespace orvane::tools
