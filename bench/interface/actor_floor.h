#pragma once
// A floor of 200 actors on a core with a 3D layer and a facade, for the actor benchmarks; the
// actors' row has a kind without a display object, so no resource is looked for.
#include "core/core.h"
#include "core/has_3d.h"
#include "core/has_adv.h"
#include "foundation/fld/fld_format.h"
#include "interface/commands/presentation/interface.h"
#include "platform/fs/folders.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace orvane::test_floor {

inline constexpr std::int32_t actor_count = 200;

class floor_mode_t : public core::core_t, public core::has_3d_t, public core::has_adv_t {
public:
    explicit floor_mode_t(std::weak_ptr<core::core_t> self) : core::core_t(std::move(self), this, this) {}
    bool has_queued_calls() const override { return false; }
    bool run_queued_calls() override { return false; }
};

// One actor row of a kind without a display object, so no resource is looked for.
inline void write_actor_row()
{
    std::vector<std::uint8_t> row(sizeof(info::actorinf_t), 0);
    const std::int32_t id = 1, kind = 'Q';
    const float scale = 1.0f;
    std::memcpy(row.data(), &id, 4);
    std::memcpy(row.data() + 4, &kind, 4);
    std::memcpy(row.data() + offsetof(info::actorinf_t, scale), &scale, 4);
    const std::vector<std::uint8_t> file = write_fld_table(std::uint32_t(row.size()), row);
    const std::filesystem::path folder = platform::fs::module_path().parent_path() / "data";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "btActor.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    Interface::actor_rows().unload();
}

struct actor_floor_t {
    actor_floor_t()
    {
        write_actor_row();
        mode->life_tokens.tokens.push_back(token);
        mode->advance_frame(nullptr, false, 0.0);
        for (std::int32_t unit = 1; unit <= actor_count; ++unit) {
            auto record = std::make_shared<Interface::unit_actor_init_t>();
            record->unit_id = unit;
            record->row_id = 1;
            plain[unit] = facade.impl->actors.create_actor(record);
        }
    }

    std::shared_ptr<floor_mode_t> mode = pre_shared::make_pre_shared<floor_mode_t>();
    std::shared_ptr<int> token = std::make_shared<int>(1);
    Interface::interface_t facade{*mode, *mode, nullptr};
    std::map<std::int32_t, std::shared_ptr<Interface::actor_t>> plain;
};

} // namespace orvane::test_floor
