#pragma once
// The sample game's pictures made from their image sources beside the test program, where the
// effects' folders look for them.
#include <filesystem>
#include <string>

namespace orvane::test {

// The picture of an image source as `<into>/<its name>.png`, under a passing name first so that a
// test program running beside this one never reads half of it.
void write_sample_picture(const std::filesystem::path& imageSource, const std::filesystem::path& into);

// The sample's effect picture of that name into bmp/effect beside the test program; answers its path.
std::filesystem::path write_sample_effect_picture(const std::string& name);

} // namespace orvane::test
