#pragma once
#include <filesystem>

namespace orvane {

// Everything the program writes lives below this folder: Documents/<maker key>/<product key>.
std::filesystem::path write_folder();

} // namespace orvane
