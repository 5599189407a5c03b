#pragma once
// A box model written below the program folder for one test (the kit runs without the sample's
// files), so that an effect loading it by name finds it; removed again when the holder goes.
#include <filesystem>
#include <string>

namespace orvane::test {

class written_box_model_t {
public:
    // `relativePath` below the program folder ("mesh/effect/obj033.x"); `boxes` in the data
    // tool's box-model source form.
    written_box_model_t(const std::string& relativePath, const std::string& boxes);
    written_box_model_t(const written_box_model_t&) = delete;
    written_box_model_t& operator=(const written_box_model_t&) = delete;
    ~written_box_model_t();

private:
    std::filesystem::path path;
};

} // namespace orvane::test
