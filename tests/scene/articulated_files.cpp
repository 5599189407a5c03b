#include "articulated_files.h"

#include "articulated/parts_source.h"
#include "images/image_source.h"
#include "support/temp_folder.h"

namespace orvane::test {

void write_parts_files(const std::filesystem::path& target, std::string_view source)
{
    std::filesystem::create_directories(target);
    for (const auto& made : tools::parts_files_from_text(source, "test.parts"))
        write_file_bytes(target / made.name, std::string_view(reinterpret_cast<const char*>(made.bytes.data()), made.bytes.size()));
}

void write_png_from_text(const std::filesystem::path& path, const std::string& text)
{
    const auto png = tools::encode_png(tools::image_from_text(text, "test.image"));
    std::filesystem::create_directories(path.parent_path());
    write_file_bytes(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

} // namespace orvane::test
