#pragma once
// A model written below the program folder for one test (the kit runs without the sample's
// files), so that an effect loading it by name finds it; removed again when the holder goes.
#include <filesystem>
#include <string>

namespace orvane::test {

class written_model_t {
public:
    // The file's text as it is (a damaged model, say).
    written_model_t(const std::string& relativePath, const std::string& fileText);
    written_model_t(const written_model_t&) = delete;
    written_model_t& operator=(const written_model_t&) = delete;
    ~written_model_t();

protected:
    // `relativePath` below the program folder ("mesh/effect/obj033.x").
    explicit written_model_t(const std::string& relativePath);
    void write(const std::string& bytes) const;

    std::filesystem::path path;
};

// `boxes` in the data tool's box-model source form.
class written_box_model_t : public written_model_t {
public:
    written_box_model_t(const std::string& relativePath, const std::string& boxes);
};

// `source` in the data tool's mesh source form (frames, meshes, animation sets).
class written_mesh_model_t : public written_model_t {
public:
    written_mesh_model_t(const std::string& relativePath, const std::string& source);
};

} // namespace orvane::test
