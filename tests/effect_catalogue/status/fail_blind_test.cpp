// The failed item's cloud and the blind marker by their timelines: the cloud's ticks in a long frame
// and its sounds at its own hundredth of a second, delayed with it; the blind marker's burst in
// its first update, one a frame however many tenths the frame crosses, and its end with the tenth;
// and each id's end.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/status/fail_blind.h"
#include "effect/factory/catalogue.h"

namespace orvane::test {
namespace {

// The game catalogue with the bubble bursts asked of it counted.
class counted_bursts_t : public effect::game_catalogue_t {
public:
    CEffect* SpawnBubbles(const D3DXVECTOR3& position, std::uint32_t colour, float scale, std::int32_t count) override
    {
        calls.push_back({position, colour, scale, count});
        return game_catalogue_t::SpawnBubbles(position, colour, scale, count);
    }

    struct call_t {
        D3DXVECTOR3 position;
        std::uint32_t colour;
        float scale;
        std::int32_t count;
    };
    std::vector<call_t> calls;
};

counted_bursts_t counted_bursts;

const D3DXVECTOR3 blind_point(1.0f, 0.0f, 2.0f);

catalogue_start_t blind_marker()
{
    return [] {
        counted_bursts.calls.clear();
        effect::install_catalogue(&counted_bursts);
        return static_cast<CEffect*>(new efEffect::CBatBlind(blind_point, 2.0f, 0xA0C86432, 0));
    };
}

catalogue_start_t fail_item(double delay = 0.0)
{
    return [=] {
        CEffect* marker = new efEffect::CBatFailItem(blind_point, 1.0f, 0.8f, 0xA0B4B4B4);
        marker->time = -delay;
        return marker;
    };
}

std::size_t bursts() { return counted_bursts.calls.size(); }

std::vector<catalogue_case_t> fail_and_blind_cases()
{
    return {
        {"blind_bursts_in_a_first_update_of_dt_zero_and_waits", blind_marker(), zero_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(bursts(), 1u);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"blind_waits_for_the_tenth_of_a_second", blind_marker(), steady_frames(5),
         [](const catalogue_run_t&) { EXPECT_EQ(bursts(), 1u); }},
        {"blind_bursts_again_past_it", blind_marker(), steady_frames(8),
         [](const catalogue_run_t&) { EXPECT_EQ(bursts(), 2u); }},
        {"blind_bursts_once_in_a_long_frame", blind_marker(), long_frames(2, 0.35),
         [](const catalogue_run_t&) { EXPECT_EQ(bursts(), 2u) << "the first update and one for 0.35 s"; }},
        {"blind_ends_with_its_tenth_burst", blind_marker(), steady_frames(70),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(bursts(), 10u);
             EXPECT_TRUE(run.frames[50].started_listed);
             EXPECT_FALSE(run.frames[56].started_listed);
             for (const auto& call : counted_bursts.calls) {
                 EXPECT_EQ(call.position, blind_point);
                 EXPECT_EQ(call.colour, 0xA0C86432u);
                 EXPECT_EQ(call.scale, 2.0f);
                 EXPECT_EQ(call.count, 0) << "smoke only, no bubbles";
             }
         }},
        {"fail_item_makes_every_triple_of_a_long_frame", fail_item(), long_frames(2, 0.35),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].all_particles(), 0);
             EXPECT_EQ(run.last().particles[2], 17 * 3);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef103", "ef098"}));
         }},
        {"fail_item_sounds_at_its_own_hundredth", fail_item(), zero_frames(2),
         [](const catalogue_run_t& run) { EXPECT_TRUE(run.sounds.empty()); }},
        {"a_delayed_fail_item_waits_with_its_sounds", fail_item(0.5), steady_frames(30),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"a_delayed_fail_item_sounds_after_its_delay", fail_item(0.5), steady_frames(34),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef103", "ef098"}));
         }},
        {"fail_item_ends_at_one_point_two_seconds", fail_item(), steady_frames(80),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[70].started_listed);
             EXPECT_FALSE(run.frames[73].started_listed);
         }},
    };
}

class FailAndBlindCases : public CatalogueCaseTest {
protected:
    void TearDown() override
    {
        effect::install_catalogue(nullptr);
        CatalogueCaseTest::TearDown();
    }
};
TEST_P(FailAndBlindCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, FailAndBlindCases, testing::ValuesIn(fail_and_blind_cases()), case_name);

// Each marker runs out and leaves the registry empty.
class FailAndBlindEnds : public CatalogueKitTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(FailAndBlindEnds, TheRegistryIsEmptyAtTheEnd)
{
    SEffectRequest request = plain_request(GetParam());
    request.scale = 2.0f;
    const catalogue_run_t run = this->run(by_request(request), steady_frames(240));
    EXPECT_GE(run.frames.front().effects, 1);
    EXPECT_EQ(run.last().effects, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FailAndBlindEnds, testing::Values(37, 364, 365));

} // namespace
} // namespace orvane::test
