// orvane-data: builds the formats the game reads from text sources and folders.
#include "datatool/commands.h"

#include <iostream>
#include <vector>

namespace {

int help(std::ostream& out)
{
    out << "usage: orvane-data <command> [arguments]\n";
    for (const auto& command : orvane::tools::commands())
        out << "  " << command.name << ' ' << command.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return help(std::cerr);
    std::string_view name = argv[1];
    std::vector<std::string_view> args(argv + 2, argv + argc);
    for (const auto& command : orvane::tools::commands())
        if (command.name == name)
            return command.run(args, std::cout, std::cerr);
    if (name == "help" || name == "--help")
        return help(std::cout) - 2;
    std::cerr << "orvane-data: unknown command \"" << name << "\"\n";
    return help(std::cerr);
}
