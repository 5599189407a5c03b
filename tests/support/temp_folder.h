#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::test {

// A fresh folder removed again when the object goes. Its name carries the creating process's id,
// so the folders of a test program that was killed (a time-out, a crash) can be found and removed
// by the next one (remove_abandoned_temp_folders).
class temp_folder {
public:
    temp_folder();
    ~temp_folder();
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Removes the temporary folders whose creating process no longer runs.
void remove_abandoned_temp_folders();

std::string read_file_bytes(const std::filesystem::path& path);
void write_file_bytes(const std::filesystem::path& path, std::string_view bytes);
// The lines of a text (each with its line end) that begin with the prefix.
std::string lines_starting_with(std::string_view text, std::string_view prefix);

} // namespace orvane::test
