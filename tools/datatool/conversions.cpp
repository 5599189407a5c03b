#include "datatool/conversions.h"

#include "cursors/cursor_source.h"
#include "datatool/file_bytes.h"
#include "documents/data_folder.h"
#include "images/image_source.h"
#include "meshes/box_model_source.h"
#include "meshes/mesh_source.h"
#include "platform/text/cp932.h"
#include "scenario/scenario_table_source.h"
#include "scripts/script_source.h"
#include "sounds/tone_source.h"
#include "sprites/sprite_source.h"
#include "staffroll/staff_roll_source.h"
#include "title/title_table_source.h"

#include <bit>
#include <ostream>
#include <stdexcept>
#include <string>

namespace orvane::tools {

namespace {

std::vector<std::uint8_t> bytes_of(std::string_view text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> make_image(std::string_view text, const std::filesystem::path& source)
{
    return encode_png(image_from_text(text, source.string()));
}

std::vector<std::uint8_t> make_tone(std::string_view text, const std::filesystem::path& source)
{
    return encode_wav(tones_from_text(text, source.string()));
}

std::vector<std::uint8_t> make_box_model(std::string_view text, const std::filesystem::path& source)
{
    return bytes_of(box_model_from_text(text, source.string()));
}

std::vector<std::uint8_t> make_mesh_model(std::string_view text, const std::filesystem::path& source)
{
    return bytes_of(mesh_model_from_text(text, source.string()));
}

std::vector<std::uint8_t> make_sprite(std::string_view text, const std::filesystem::path& source)
{
    return sprite_file_from_text(text, source.string());
}

std::vector<std::uint8_t> make_script(std::string_view text, const std::filesystem::path& source)
{
    return bytes_of(compile_script(text, source.filename().string(), source.string()));
}

// Text documents are read in the program's code page, with Windows line ends.
std::vector<std::uint8_t> make_text_document(std::string_view text, const std::filesystem::path& source)
{
    std::string lines;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    const std::string narrow = platform::text::utf8_to_cp932(lines);
    if (platform::text::cp932_to_utf8(narrow) != lines)
        throw std::runtime_error(source.string() + ": error: text that code page 932 cannot hold");
    return bytes_of(narrow);
}

template <typename Record>
std::vector<std::uint8_t> record_bytes(const Record* records, std::size_t count)
{
    static_assert(std::endian::native == std::endian::little, "the records are stored as they lie in memory");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(records);
    return std::vector<std::uint8_t>(bytes, bytes + sizeof(Record) * count);
}

std::vector<std::uint8_t> make_speaker_names(std::string_view text, const std::filesystem::path& source)
{
    const auto records = speaker_names_from_text(text, source.string());
    return record_bytes(records.data(), records.size());
}

std::vector<std::uint8_t> make_frame_layout(std::string_view text, const std::filesystem::path& source)
{
    const auto layout = frame_layout_from_text(text, source.string());
    return record_bytes(&layout, 1);
}

std::vector<std::uint8_t> make_title_items(std::string_view text, const std::filesystem::path& source)
{
    const auto records = title_items_from_text(text, source.string());
    return record_bytes(records.data(), records.size());
}

std::vector<std::uint8_t> make_title_anims(std::string_view text, const std::filesystem::path& source)
{
    const auto records = title_anims_from_text(text, source.string());
    return record_bytes(records.data(), records.size());
}

std::vector<std::uint8_t> make_title_texts(std::string_view text, const std::filesystem::path& source)
{
    return title_texts_from_text(text, source.string());
}

std::vector<std::uint8_t> make_title_key(std::string_view text, const std::filesystem::path& source)
{
    return title_key_from_text(text, source.string());
}

std::vector<std::uint8_t> make_title_pages(std::string_view text, const std::filesystem::path& source)
{
    return title_pages_from_text(text, source.string());
}

std::vector<std::uint8_t> make_staff_roll(std::string_view text, const std::filesystem::path& source)
{
    const auto records = staff_records_from_text(text, source.string());
    return record_bytes(records.data(), records.size());
}

std::vector<named_file_t> make_parts(std::string_view text, const std::filesystem::path& source)
{
    return parts_files_from_text(text, source.string());
}

std::vector<std::uint8_t> make_cursors(std::string_view text, const std::filesystem::path& source)
{
    return bytes_of(app::write_cursor_table(cursors_from_text(text, source.string())));
}

constexpr conversion_t conversion_table[] = {
    {"write-image", ".image", ".png", make_image},
    {"write-tone", ".tone", ".wav", make_tone},
    {"write-box-model", ".boxes", ".x", make_box_model},
    {"write-mesh", ".mesh", ".x", make_mesh_model},
    {"write-sprite", ".sprite", ".spr", make_sprite},
    {"compile-script", ".lua", ".scb", make_script},
    {"", ".cursors", ".dat", make_cursors},
    {"", ".json", ".dat", data_file_from_source},
    {"", ".tsv", ".dat", data_file_from_source},
    {"", ".txt", ".txt", make_text_document},
    {"", ".esc", ".esc", make_text_document},
    {"", ".speakers", ".dat", make_speaker_names},
    {"", ".framelayout", ".dat", make_frame_layout},
    {"", ".titleitems", ".dat", make_title_items},
    {"", ".titleanims", ".dat", make_title_anims},
    {"", ".titletexts", ".dat", make_title_texts},
    {"", ".titlekey", ".dat", make_title_key},
    {"", ".titlepages", ".dat", make_title_pages},
    {"write-staffroll", ".staffroll", ".dat", make_staff_roll},
    {"write-parts", ".parts", "", nullptr, make_parts},
};

std::string_view text_of(const std::vector<std::uint8_t>& bytes)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

std::span<const conversion_t> conversions()
{
    return conversion_table;
}

const conversion_t* conversion_for(const std::filesystem::path& source)
{
    const std::string extension = source.extension().string();
    for (const conversion_t& conversion : conversion_table)
        if (conversion.source_extension == extension)
            return &conversion;
    return nullptr;
}

std::vector<packed_file_t> made_files(const std::filesystem::path& source, const std::filesystem::path& relative)
{
    auto text = read_input_file(source);
    const conversion_t* conversion = conversion_for(source);
    if (!conversion)
        return {{relative, std::move(text)}};
    if (conversion->make_files) {
        std::vector<packed_file_t> files;
        for (named_file_t& file : conversion->make_files(text_of(text), source))
            files.push_back({relative.parent_path() / file.name, std::move(file.bytes)});
        return files;
    }
    std::filesystem::path target = relative;
    target.replace_extension(conversion->target_extension);
    return {{target, conversion->make(text_of(text), source)}};
}

int write_parts_command(std::span<const std::string_view> args, std::ostream& errors)
{
    if (args.size() != 2) {
        errors << "usage: write-parts <source.parts> <folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path source(args[0]), folder(args[1]);
        const auto text = read_input_file(source);
        std::filesystem::create_directories(folder);
        for (const named_file_t& file : parts_files_from_text(text_of(text), source.string()))
            write_output_file(folder / file.name, file.bytes.data(), file.bytes.size());
        return 0;
    } catch (const std::exception& e) {
        errors << e.what() << '\n';
        return 1;
    }
}

int convert_file_command(const conversion_t& conversion, std::span<const std::string_view> args,
                         std::ostream& errors)
{
    if (args.size() != 2) {
        errors << "usage: " << conversion.command << " <source" << conversion.source_extension << "> <file"
               << conversion.target_extension << ">\n";
        return 2;
    }
    try {
        const std::filesystem::path source(args[0]);
        const auto text = read_input_file(source);
        const auto bytes = conversion.make(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), source);
        write_output_file(std::filesystem::path(args[1]), bytes.data(), bytes.size());
        return 0;
    } catch (const std::exception& e) {
        errors << e.what() << '\n';
        return 1;
    }
}

} // namespace orvane::tools
