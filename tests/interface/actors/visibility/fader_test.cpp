// The fader's arbitration between show and hide requests, checked as levels over time computed
// from its rules: the smallest live priority decides (the newest among equals), a request's first
// timing sets how fast it takes over and its second how fast the actor comes back when it goes,
// the defaults are 0.25 s for negative priorities and 0.15 s otherwise, and an immediate first
// timing acts in the frame that asks.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/visibility/fader.h"
#include "scene/puppet/appearance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
using Interface::fade_timing_t;

namespace {

struct fade_request_row_t {
    std::int32_t priority;
    bool hide;
    fade_timing_t first = false;
    fade_timing_t second = false;
};

// One move of a script: queue a request, let one's watch expire, or step the fader; then the
// level expected.
struct fade_move_t {
    enum kind_t { queue, expire, step } kind;
    double value; // request index, or seconds
    double level;
};

struct fader_case_t {
    std::string name;
    std::vector<fade_request_row_t> requests;
    std::vector<fade_move_t> script;
};

fade_move_t queue_request(int index, double level)
{
    return {fade_move_t::queue, double(index), level};
}
fade_move_t expire_request(int index, double level)
{
    return {fade_move_t::expire, double(index), level};
}
fade_move_t step_by(double seconds, double level)
{
    return {fade_move_t::step, seconds, level};
}

const std::vector<fader_case_t>& fader_cases()
{
    static const std::vector<fader_case_t> cases{
        {"two hides of priorities 0 and 5 and a show of 3: priority 0 decides, then the show over 0.15 s",
         {{0, true}, {5, true}, {3, false}},
         {queue_request(0, 1.0), queue_request(1, 1.0), queue_request(2, 1.0), step_by(0.05, 1.0 - 0.05 / 0.15),
          step_by(0.1, 0.0), expire_request(0, 0.0), step_by(0.075, 0.5), step_by(0.075, 1.0)}},
        {"the released request's second timing of 1 s sets how long the show takes",
         {{0, true, false, 1.0}, {5, true}, {3, false}},
         {queue_request(0, 1.0), queue_request(1, 1.0), queue_request(2, 1.0), step_by(0.2, 0.0),
          expire_request(0, 0.0), step_by(0.25, 0.25), step_by(0.5, 0.75), step_by(0.5, 1.0)}},
        {"the hide of priority 5 decides once the show of 3 is gone too",
         {{0, true}, {5, true}, {3, false}},
         {queue_request(0, 1.0), queue_request(1, 1.0), queue_request(2, 1.0), step_by(0.15, 0.0),
          expire_request(0, 0.0), step_by(0.15, 1.0), expire_request(2, 1.0), step_by(0.03, 0.8)}},
        {"a negative priority fades over 0.25 s",
         {{-1, true}},
         {queue_request(0, 1.0), step_by(0.125, 0.5), step_by(0.125, 0.0)}},
        {"a warp's show of -2 with immediate timings overrides hides of -1 and 0 in the frame it comes",
         {{-1, true}, {0, true}, {-2, false, true, true}},
         {queue_request(0, 1.0), queue_request(1, 1.0), step_by(0.125, 0.5), queue_request(2, 1.0), step_by(0.5, 1.0),
          expire_request(2, 1.0), step_by(0.01, 0.0)}},
        {"a first timing of 0 s hides in the frame that asks",
         {{0, true, 0.0}},
         {queue_request(0, 0.0)}},
        {"a first timing's duration sets the take-over",
         {{0, true, 0.5}},
         {queue_request(0, 1.0), step_by(0.1, 0.8), step_by(0.4, 0.0)}},
        {"an empty timing is neither immediate nor a duration",
         {{0, true, std::monostate{}, std::monostate{}}},
         {queue_request(0, 1.0), step_by(0.075, 0.5)}},
        {"among equal priorities the newest decides",
         {{1, true}, {1, false}},
         {queue_request(0, 1.0), step_by(0.15, 0.0), queue_request(1, 0.0), step_by(0.075, 0.5)}},
        {"a request expired before it is queued never decides",
         {{-3, true}, {0, true}},
         {expire_request(0, 1.0), queue_request(0, 1.0), queue_request(1, 1.0), step_by(0.075, 0.5)}},
    };
    return cases;
}

class FaderTable : public ActorTest, public testing::WithParamInterface<fader_case_t> {
protected:
    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_P(FaderTable, LevelsOverTime)
{
    const fader_case_t& row = GetParam();
    const auto actor = table->create_actor(record(1, 5));
    ASSERT_NE(actor, nullptr);
    std::vector<std::shared_ptr<int>> watches;
    for (std::size_t index = 0; index < row.requests.size(); ++index)
        watches.push_back(std::make_shared<int>(int(index)));
    std::shared_ptr<double> level;
    int move_number = 0;
    for (const fade_move_t& move : row.script) {
        const auto index = std::size_t(move.value);
        switch (move.kind) {
        case fade_move_t::queue: {
            const fade_request_row_t& request = row.requests[index];
            Interface::queue_fade(*actor, {watches[index], request.priority, request.hide, request.first, request.second});
            ASSERT_NE(actor->fader, nullptr);
            level = actor->fader->level();
            break;
        }
        case fade_move_t::expire: watches[index].reset(); break;
        case fade_move_t::step:
            ASSERT_NE(actor->fader, nullptr) << "move " << move_number;
            actor->fader->step(move.value);
            break;
        }
        const double expected = move.level;
        if (level)
            EXPECT_NEAR(*level, expected, 1e-9) << "move " << move_number;
        else
            EXPECT_EQ(expected, 1.0) << "move " << move_number << ": no fader, fully shown";
        ++move_number;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FaderTable, testing::ValuesIn(fader_cases()),
                         [](const testing::TestParamInfo<fader_case_t>& info) { return "case" + std::to_string(info.index); });

class Fader : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make() { return table->create_actor(record(1, 5)); }
    static float opacity(const Interface::actor_t& actor) { return puppet::combine_opacity(actor.puppet->node_ptr->opacity_list); }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(Fader, EndsItselfOnceNoRequestIsLeftAndTheActorIsFullyShown)
{
    const auto actor = make();
    auto watch = std::make_shared<int>(0);
    Interface::queue_fade(*actor, {watch, 0, true, true, false});
    ASSERT_NE(actor->fader, nullptr);
    const std::weak_ptr<Interface::fader_t> fader = actor->fader;
    const std::weak_ptr<double> level = actor->fader->level();
    EXPECT_EQ(opacity(*actor), 0.0f) << "an immediate hide acts in the frame that asks";
    EXPECT_TRUE(Interface::is_hidden_by_fader(*actor));

    watch.reset();
    EXPECT_FALSE(Interface::is_hidden_by_fader(*actor)) << "an expired request no longer decides";
    step(0.1);
    EXPECT_NEAR(opacity(*actor), 0.4f, 1e-6) << "back over the default 0.25 s, in running frames";
    step(0.2);
    EXPECT_EQ(opacity(*actor), 1.0f);
    EXPECT_NE(actor->fader, nullptr) << "the frame that reaches 1 does not end it yet";
    step(0.1);
    EXPECT_EQ(actor->fader, nullptr);
    EXPECT_TRUE(fader.expired());
    EXPECT_TRUE(level.expired()) << "the level no longer counts";

    auto again = std::make_shared<int>(0);
    Interface::queue_fade(*actor, {again, 0, true, 0.0, false});
    EXPECT_NE(actor->fader, nullptr) << "a later request makes a new fader";
    EXPECT_EQ(opacity(*actor), 0.0f);
}

TEST_F(Fader, AnExpiredRequestAloneEndsTheFaderInItsImmediateStep)
{
    const auto actor = make();
    std::weak_ptr<void> gone = std::make_shared<int>(0);
    Interface::queue_fade(*actor, {gone, 0, true, true, true});
    EXPECT_EQ(actor->fader, nullptr);
    EXPECT_EQ(opacity(*actor), 1.0f);
}

} // namespace
