#include "sample_pictures.h"

#include "images/image_source.h"
#include "platform/fs/folders.h"

#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace orvane::test {

void write_sample_picture(const std::filesystem::path& imageSource, const std::filesystem::path& into)
{
    std::ifstream in(imageSource, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::uint8_t> png = tools::encode_png(tools::image_from_text(text, imageSource.string()));
    std::filesystem::create_directories(into);
    const std::filesystem::path path = into / (imageSource.stem().string() + ".png");
    const std::filesystem::path part = path.string() + "." + std::to_string(getpid());
    std::ofstream(part, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::filesystem::rename(part, path);
}

std::filesystem::path write_sample_effect_picture(const std::string& name)
{
    const std::filesystem::path folder = platform::fs::module_path().parent_path() / "bmp" / "effect";
    write_sample_picture(std::filesystem::path(ORVANE_SAMPLE_EFFECT_IMAGES) / (name + ".image"), folder);
    return folder / (name + ".png");
}

} // namespace orvane::test
