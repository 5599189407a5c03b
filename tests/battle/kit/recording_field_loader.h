#pragma once
// The field loads of the battle tests: every environment and model load becomes one line, with
// the path below the map-mesh folder, and loads only what exists on disk or in an archive.
#include "battle/stratum/field_loader.h"

#include <string>
#include <vector>

namespace orvane::test {

class recording_field_loader_t : public stratum::field_loader_port_t {
public:
    // Installed for its lifetime.
    recording_field_loader_t();
    ~recording_field_loader_t() override;
    recording_field_loader_t(const recording_field_loader_t&) = delete;
    recording_field_loader_t& operator=(const recording_field_loader_t&) = delete;

    // "environment grotto\grotto_env.txt"
    bool load_environment(core::SFieldSetting& setting, const std::string& path) override;
    // "model grotto\grotto_05a.x -45 -0.05 15" with " side grotto\grotto_05a.txt" when given.
    core::field_model_ptr load_model(core::field_work_t& work, const std::string& path,
                                     const D3DXVECTOR3& translation, const std::string& side_file) override;

    std::vector<std::string> calls;
};

} // namespace orvane::test
