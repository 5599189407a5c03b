#pragma once
// The status panels on the HUD's core: btConfig's low-HP ratio and DP percentage base, the
// deviltry rows that give the DP maximum, and an advance state in which game time stands.
#include "actor_rows_fixture.h"
#include "battle/kit/config_fixture.h"
#include "data/rules/deviltry.h"
#include "data/tables/tables.h"
#include "interface/hud/hud_fixture.h"
#include "interface/hud/cockpit/cockpit.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace orvane::test {

// "btDeviltry" beside the test program with one row for every party whose gauge holds `cap`.
class deviltry_file {
public:
    explicit deviltry_file(std::int32_t cap) : file_("btDeviltry", bytes(cap)) { info::deviltry_table().unload(); }
    ~deviltry_file() { info::deviltry_table().unload(); }

private:
    static std::string bytes(std::int32_t cap)
    {
        info::deviltryinf_t row{};
        row.dp_bound = cap;
        row.gain = 1.0f;
        row.dp_cap = cap;
        std::vector<std::uint8_t> raw(sizeof row);
        std::memcpy(raw.data(), &row, sizeof row);
        const std::vector<std::uint8_t> table = write_fld_table(sizeof row, raw);
        return std::string(table.begin(), table.end());
    }
    data_folder_file file_;
};

class StatusTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        cockpit = facade->impl->cockpit;
    }
    void TearDown() override
    {
        write_config_entries({});
        HudTest::TearDown();
    }

    static advancer::state_t standing(double dt = 0.1)
    {
        advancer::state_t state;
        state.dt = dt;
        state.advance_dt = dt;
        return state; // not running
    }

    std::shared_ptr<Interface::cockpit_t> cockpit;
};

} // namespace orvane::test
