#pragma once
// Actors on a real core with a 3D layer: a presentation stage whose later displays answer as
// the test sets them, rows written to the data folder, and the floor's size for the grid.
#include "interface/actors/actor_rows_fixture.h"
#include "facade_fixture.h"

#include "battle/stratum/grid.h"
#include "interface/actors/actor/actor_table.h"
#include "interface/actors/links/bogey.h"

#include <memory>
#include <vector>

namespace orvane::test {

// World points equal to within float rounding.
inline void expect_near(const D3DXVECTOR3& got, const D3DXVECTOR3& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

class test_stage_t : public Interface::actor_stage_t {
public:
    test_stage_t(core::core_t& core, core::has_3d_implement_t* scene) : core_(core), scene_(scene) {}
    core::has_3d_implement_t* scene() const override { return scene_; }
    core::core_t& node_core() const override { return core_; }
    Interface::marker_book_t& marker_book() override { return markers; }
    Interface::dark_state_t dark_state() const override { return dark; }
    std::int32_t room_at(std::int32_t x, std::int32_t /*y*/) const override { return x / 10; }
    void remove_valet_panel(std::int32_t unit, std::int32_t /*value*/) override { removed_panels.push_back(unit); }

    Interface::dark_state_t dark;
    std::vector<std::int32_t> removed_panels;
    Interface::marker_book_t markers;

private:
    core::core_t& core_;
    core::has_3d_implement_t* scene_;
};

class ActorTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        mode->on_activate();
        stratum::grid_width = 20;
        stratum::grid_height = 10;
        stage = std::make_unique<test_stage_t>(*mode, mode->implement.get());
        table = std::make_unique<Interface::actor_table_t>(*stage);
        Interface::reset_bogey_connections();
    }
    void TearDown() override
    {
        table.reset();
        Interface::reset_bogey_connections();
        FacadeTest::TearDown();
    }

    static std::shared_ptr<Interface::unit_actor_init_t> record(std::int32_t unit, std::int32_t row, std::int32_t x = 3,
                                                                std::int32_t y = 4)
    {
        auto made = std::make_shared<Interface::unit_actor_init_t>();
        made->unit_id = unit;
        made->row_id = row;
        made->cell_x = x;
        made->cell_y = y;
        return made;
    }
    // The world centre of a cell by the floor's rule: x from the left edge, z from the far edge,
    // the floor's middle at the origin, five units a cell.
    static D3DXVECTOR3 cell_centre(std::int32_t x, std::int32_t y)
    {
        return {(float(x) - 20 * 0.5f) * 5.0f, 0.0f, (float(10 - 1 - y) - 10 * 0.5f) * 5.0f};
    }

    std::unique_ptr<test_stage_t> stage;
    std::unique_ptr<Interface::actor_table_t> table;
};

// Sprite actors of one row on the facade's own table, and commands played in its main driver.
class FacadeActorTest : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, std::int32_t x = 5, std::int32_t y = 5)
    {
        return facade->impl->actors.create_actor(record(unit, 5, x, y));
    }
    battle::presentation_command_ptr play(battle::presentation_command_ptr command)
    {
        facade->main_container()->push(command);
        return command;
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

} // namespace orvane::test
