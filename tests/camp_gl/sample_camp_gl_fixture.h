#pragma once
// The GL device with the sample game's tables and texts and an open camp on the test's game
// record interface, the window's view put back at the end; and the help balloon advanced until
// its newest content is built.
#include "camp/system/camp_system.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/view_rect.h"

#include "camp_fixture.h"
#include "sample_tables.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane::camp::test {

inline void build_balloon(balloon_viewer_t& viewer)
{
    for (int frame = 0; frame < balloon_viewer_t::rebuild_delay + 1; ++frame) {
        advancer::state_t state;
        state.running = true;
        state.dt = 1.0 / 60;
        viewer.advance(state);
    }
}

class sample_camp_gl_test : public orvane::test::widget_gl_test {
protected:
    explicit sample_camp_gl_test(std::shared_ptr<io_t> io) : io_(std::move(io)) {}

    void SetUp() override
    {
        widget_gl_test::SetUp();
        saved_scale_ = core::view_scale();
        saved_rect_ = core::view_rect();
        core::apply_letterbox(int(screen_width), int(screen_height));
        sample_ = std::make_unique<sample_tables_t>();
        ASSERT_EQ(open_camp_process(io_, std::make_shared<fake_facility_t>()), 1);
    }
    void TearDown() override
    {
        if (camp_holder().body)
            camp_holder().body->Release();
        sample_.reset();
        core::view_scale() = saved_scale_;
        core::view_rect() = saved_rect_;
        widget_gl_test::TearDown();
    }

private:
    std::shared_ptr<io_t> io_;
    double saved_scale_ = 1.0;
    core::view_rect_t saved_rect_;
    std::unique_ptr<sample_tables_t> sample_;
};

} // namespace orvane::camp::test
