#pragma once
// Puppet stores from JSON sources, and a holder whose motions have set lengths and that writes
// what it is asked to play.
#include "documents/json_document.h"
#include "foundation/ovd/ovd_value.h"
#include "platform/fs/folders.h"
#include "support/temp_folder.h"
#include "scene/puppet/holder.h"
#include "scene/puppet/store.h"

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace orvane::test {

inline std::shared_ptr<puppet::store_t> store_from_json(std::string_view json)
{
    const std::vector<std::uint8_t> bytes = tools::document_from_json(json, "btPuppet.json");
    auto made = std::make_shared<puppet::store_t>();
    puppet::load_puppet_data(*made, ovd::decode(bytes.data(), bytes.data() + bytes.size(), false));
    return made;
}

// "btPuppet" in the data folder beside the test program.
inline std::filesystem::path puppet_document_path()
{
    return platform::fs::module_path().parent_path() / "data" / "btPuppet.dat";
}

inline void write_puppet_document(std::string_view json)
{
    const std::vector<std::uint8_t> bytes = tools::document_from_json(json, "btPuppet.json");
    std::filesystem::create_directories(puppet_document_path().parent_path());
    write_file_bytes(puppet_document_path(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

inline void remove_puppet_document() { std::filesystem::remove(puppet_document_path()); }

// Lengths by motion name; a missing name has none (length 0, and it does not play). It writes
// what it plays, the steps it advances by and where it is placed and drawn.
class script_holder_t final : public puppet::holder_t {
public:
    void keep_alive(std::vector<std::shared_ptr<void>>&) override {}
    double motion_length(std::string_view name) override
    {
        ++length_questions;
        const auto found = lengths.find(std::string(name));
        return found == lengths.end() ? 0.0 : found->second;
    }
    double label_length(std::string_view name) override { return motion_length(name); }
    bool play(std::string_view name, bool random) override
    {
        calls << "play " << name << (random ? " random" : "") << ';';
        return starts(name);
    }
    bool play_from(std::string_view name, double start) override
    {
        calls << "from " << name << ' ' << start << ';';
        return starts(name);
    }
    bool play_times(std::string_view name, double start, std::int32_t count) override
    {
        calls << "times " << name << ' ' << start << ' ' << count << ';';
        return starts(name);
    }
    void stop() override { calls << "stop;"; }
    bool needs_fine_steps() const override { return fine; }
    void advance(double dt) override { steps.push_back(dt); }
    void place(const render::params_t* params, const float position[3], const float scale[2], const float[3],
               std::uint32_t colour) override
    {
        std::ostringstream text;
        text << "place " << position[0] << ' ' << position[1] << ' ' << position[2] << ' ' << scale[0] << ' '
             << scale[1] << ' ' << std::hex << colour << (params && params->camera ? " camera;" : ";");
        drawn += text.str();
    }
    void render(const render::params_t& params, std::int32_t, puppet::render_param_t&) override
    {
        drawn += "p" + std::to_string(params.pass) + " ";
    }

    std::string take()
    {
        std::string text = calls.str();
        calls.str("");
        return text;
    }

    std::map<std::string, double> lengths;
    std::ostringstream calls;
    int length_questions = 0;
    bool fine = false;
    std::vector<double> steps;
    std::string drawn;

private:
    bool starts(std::string_view name) const { return lengths.count(std::string(name)) != 0; }
};

} // namespace orvane::test
