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
// build-archive <source folder> <archive.pak> [--time <Unix seconds>]: one archive of a folder,
// sources converted as build-game converts them. With a time every entry carries it, so an
// archive stamped later than the game's own wins where both hold a file (tests replace the
// entry script this way).
int build_archive_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);
// write-golden <image.png> <golden.txt> [--cell N]: the golden of a screenshot (images/golden_image.h).
int write_golden_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);
// compare-golden <image.png> <golden.txt> [--tolerance N]: 0 when the image matches the golden.
int compare_golden_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);
// print-layout <seed> <key> <mode> [<table sources>]: a floor's block dump, cell picture and blob
// checksum, laid out from the room table written from the sources (the sample game's by default).
int print_layout_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);

} // namespace orvane::tools
