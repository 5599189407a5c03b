#pragma once
#include <ostream>
#include <span>
#include <string_view>

namespace orvane::tools {

// A command takes the arguments after its name and returns the exit status: 0 done, 1 failed
// (the reason on `errors`), 2 wrong arguments (the usage on `errors`).
using command_function = int (*)(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);

struct command {
    std::string_view name;
    std::string_view usage; // the arguments, as the help lists them
    command_function run;
};

// Every command of the tool, in the order the help lists them.
std::span<const command> commands();

// pack <folder> <archive.pak> [--level N]: every file below the folder into one archive.
int pack_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);
// zf <input> <block> [--level N]: one file as a "ZF" block.
int zf_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);
// build-game <data folder> <program folder>: the sample game from its sources. Every folder
// "gameNN" becomes the archive "gameNN.pak", the folder "program" is written loose; sources are
// converted by their extension (see conversions.h), other files taken as they are.
int build_game_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);

} // namespace orvane::tools
