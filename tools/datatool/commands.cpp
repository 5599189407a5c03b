#include "datatool/commands.h"

#include "cursors/cursor_commands.h"
#include "datatool/conversions.h"
#include "documents/document_commands.h"

namespace orvane::tools {

namespace {

int compile_document(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return compile_document_command(args, errors);
}

int write_fld(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return write_fld_command(args, errors);
}

int write_cursors(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return write_cursors_command(args, errors);
}

int convert_named(std::string_view name, std::span<const std::string_view> args, std::ostream& errors)
{
    for (const conversion_t& conversion : conversions())
        if (conversion.command == name)
            return convert_file_command(conversion, args, errors);
    return 2;
}

int write_image(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return convert_named("write-image", args, errors);
}

int write_tone(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return convert_named("write-tone", args, errors);
}

int write_box_model(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return convert_named("write-box-model", args, errors);
}

int write_parts(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return write_parts_command(args, errors);
}

int write_sprite(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return convert_named("write-sprite", args, errors);
}

int write_staffroll(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return convert_named("write-staffroll", args, errors);
}

int compile_script_command(std::span<const std::string_view> args, std::ostream&, std::ostream& errors)
{
    return convert_named("compile-script", args, errors);
}

constexpr command command_table[] = {
    {"pack", "<folder> <archive.pak> [--level N]", pack_command},
    {"zf", "<input> <block> [--level N]", zf_command},
    {"compile-document", "<source.json> <document.dat>", compile_document},
    {"dump-document", "<document.dat>", dump_document_command},
    {"write-fld", "<data name> <source.tsv> <command_table.dat>", write_fld},
    {"write-data", "<source folder> <data folder>", write_data_command},
    {"write-cursors", "<source.txt> <mainCursor.dat>", write_cursors},
    {"write-image", "<source.image> <image.png>", write_image},
    {"write-tone", "<source.tone> <sound.wav>", write_tone},
    {"write-box-model", "<source.boxes> <model.x>", write_box_model},
    {"write-parts", "<source.parts> <folder>", write_parts},
    {"write-sprite", "<source.sprite> <file.spr>", write_sprite},
    {"write-staffroll", "<source.staffroll> <roll.dat>", write_staffroll},
    {"compile-script", "<source.lua> <script.scb>", compile_script_command},
    {"build-game", "<data folder> <program folder>", build_game_command},
    {"print-layout", "<seed: 32 hex digits> <key> <mode> [<table sources>]", print_layout_command},
    {"build-archive", "<source folder> <archive.pak> [--time <Unix seconds>]", build_archive_command},
    {"write-golden", "<image.png> <golden.txt> [--cell N]", write_golden_command},
    {"compare-golden", "<image.png> <golden.txt> [--tolerance N]", compare_golden_command},
};

} // namespace

std::span<const command> commands()
{
    return command_table;
}

} // namespace orvane::tools
