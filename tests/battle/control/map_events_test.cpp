#include "battle/control/controller_fixture.h"

#include "battle/act/playback/log.h"
#include "battle/control/map_events.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "data/record/run_records.h"
#include "script/script_variables.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

// Two floor cells (the fixture floor is 6 x 3) and two numbers that lie off it.
constexpr std::int32_t cell_a = 8;  // (2, 1)
constexpr std::int32_t cell_b = 9;  // (3, 1)
constexpr std::int32_t off_floor[] = {18, -1};
// A kotodama of kind 3, number 1234, named "Ember".
constexpr std::int32_t kotodama = 0x08000000 | 3 << 20 | 1234;
constexpr std::int32_t captured_c = 0x00000120;
constexpr std::int32_t captured_d = 0x00000130;

class MapEvents : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        use_texts(battle::bt_text_message_group, {{262, "Found <item>"}, {263, "One youkon"}, {264, "<num> youkon"}});
        use_texts(battle::bt_text_name_group, {{kotodama, "Ember"}});
        script::SetScriptVar("BtlArg0", 77);
        script::SetScriptVar("BtlArg1", 55);
        controller();
        first_callback_ = shown().callbacks.size();
        mark_calls();
    }

    static data::capture_record_t& events() { return data::change_capture_record(); }
    // The name of the n-th callback command made since the set-up.
    std::string callback(std::size_t n) const { return "callback " + std::to_string(first_callback_ + n); }
    // The driver reaches the batch's commands: their calls join the system's queue.
    void run_posted_commands()
    {
        for (std::size_t i = first_callback_; i < shown().callbacks.size(); ++i)
            shown().callbacks[i]();
        first_callback_ = shown().callbacks.size();
    }
    // The core starts the oldest queued call: its before call, then the label. Answers the label.
    std::string start_next_call()
    {
        battle::script_call_t call = std::move(system().adv_queue.front());
        system().adv_queue.pop_front();
        mark_calls();
        if (call.before)
            call.before();
        return call.label;
    }
    static std::int32_t argument(int n) { return script::GetScriptVar(n == 0 ? "BtlArg0" : "BtlArg1"); }

private:
    std::size_t first_callback_ = 0;
};

TEST_F(MapEvents, YoukonIsOneCallPerCellWithTheCountOfItsEntries)
{
    events().youkon_cells = {cell_a, cell_a, cell_b, cell_a};
    const std::uint64_t key = battle::act::log_sequence;
    ASSERT_TRUE(battle::post_youkon_events(system()));
    EXPECT_TRUE(data::capture_record().youkon_cells.empty());
    EXPECT_EQ(battle::act::log_sequence, key + 2);
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 wait 0", "#1 into second", "#2 " + callback(1), "#2 after #1",
                                         "#3 " + callback(2), "#3 after #2"}));
    EXPECT_TRUE(queued_labels().empty()); // nothing reaches the script before the driver runs the batch
    run_posted_commands();
    EXPECT_EQ(queued_labels(), (Lines{"youkon", "youkon"}));

    EXPECT_EQ(start_next_call(), "youkon");
    const std::string sequence = std::to_string(battle::act::log_sequence);
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 wait 0.25", "#1 into second", "#2 log_ex " + sequence + " \"3 youkon\"",
                                         "#2 after #1", "#3 popup_youkon 3 2 1", "#3 into second"}));
    EXPECT_EQ(argument(1), 3);
    EXPECT_EQ(argument(0), 77); // youkon leaves the first argument alone

    EXPECT_EQ(start_next_call(), "youkon");
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 wait 0.25", "#1 into second", "#2 log_ex " + sequence + " \"One youkon\"",
                                         "#2 after #1", "#3 popup_youkon 1 3 1", "#3 into second"}));
    EXPECT_EQ(argument(1), 1);
}

TEST_F(MapEvents, KotodamaIsOneCallPerIdAndCellWithItsNumberAndKind)
{
    events().kotodama_events = {{kotodama, cell_a}, {kotodama, cell_a}, {kotodama, cell_b}};
    const std::uint64_t key = battle::act::log_sequence;
    ASSERT_TRUE(battle::post_kotodama_events(system()));
    EXPECT_EQ(battle::act::log_sequence, key + 2);
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 wait 0", "#1 into second", "#2 " + callback(1), "#2 after #1",
                                         "#3 " + callback(2), "#3 after #2"}));
    run_posted_commands();
    EXPECT_EQ(queued_labels(), (Lines{"kotodama", "kotodama"}));

    EXPECT_EQ(start_next_call(), "kotodama");
    const std::string sequence = std::to_string(battle::act::log_sequence);
    EXPECT_EQ(calls_since_mark(),
              (Lines{"#1 wait 0.25", "#1 into second", "#2 log_ex " + sequence + " \"Found [ffff40]Ember[]\"",
                     "#2 after #1", "#3 popup_kotodama " + std::to_string(kotodama) + " 2 1", "#3 into second"}));
    EXPECT_EQ(argument(0), 1234);
    EXPECT_EQ(argument(1), 3);
    EXPECT_EQ(start_next_call(), "kotodama");
    EXPECT_EQ(calls_since_mark()[4], "#3 popup_kotodama " + std::to_string(kotodama) + " 3 1");
}

TEST_F(MapEvents, EachCaptureFollowsAZeroWaitOfItsOwn)
{
    events().capture_events = {{captured_c, cell_a}, {captured_d, cell_a}, {captured_c, cell_a}};
    ASSERT_TRUE(battle::post_capture_events(system()));
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 wait 0", "#1 into second", "#2 wait 0", "#2 after #1",
                                         "#3 " + callback(1), "#3 after #2", "#4 wait 0", "#4 after #3",
                                         "#5 " + callback(2), "#5 after #4"}));
    run_posted_commands();
    EXPECT_EQ(queued_labels(), (Lines{"capture", "capture"}));

    EXPECT_EQ(start_next_call(), "capture");
    // No log line: only the pop-up, which the actor table may leave empty.
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 popup_actor 288 2 1", "#1 into second"}));
    EXPECT_EQ(argument(0), captured_c);
    EXPECT_EQ(argument(1), 55); // a capture leaves the second argument alone
    EXPECT_EQ(start_next_call(), "capture");
    EXPECT_EQ(argument(0), captured_d);
}

TEST_F(MapEvents, QueuesWithNothingToPostChangeNothing)
{
    struct case_t {
        const char* name;
        std::function<void(data::capture_record_t&)> fill;
        bool (*post)(battle::system_t&);
    };
    const case_t cases[] = {
        {"no youkon", [](auto&) {}, battle::post_youkon_events},
        {"no kotodama", [](auto&) {}, battle::post_kotodama_events},
        {"no capture", [](auto&) {}, battle::post_capture_events},
        {"kotodama id 0", [](auto& record) { record.kotodama_events = {{0, cell_a}, {0, cell_b}}; },
         battle::post_kotodama_events},
        {"youkon off the floor", [](auto& record) { record.youkon_cells = {off_floor[0], off_floor[1]}; },
         battle::post_youkon_events},
        {"kotodama off the floor", [](auto& record) { record.kotodama_events = {{kotodama, off_floor[0]}}; },
         battle::post_kotodama_events},
        {"capture off the floor", [](auto& record) { record.capture_events = {{captured_c, off_floor[1]}}; },
         battle::post_capture_events},
    };
    for (const case_t& c : cases) {
        c.fill(events());
        const std::uint64_t key = battle::act::log_sequence;
        mark_calls();
        EXPECT_FALSE(c.post(system())) << c.name;
        EXPECT_TRUE(calls_since_mark().empty()) << c.name;
        EXPECT_EQ(battle::act::log_sequence, key) << c.name;
        EXPECT_TRUE(controller().blockers.empty()) << c.name;
        const data::capture_record_t& record = data::capture_record();
        EXPECT_TRUE(record.youkon_cells.empty() && record.kotodama_events.empty() && record.capture_events.empty())
            << c.name;
    }
}

TEST_F(MapEvents, DroppedEventsLeaveTheirBatch)
{
    events().kotodama_events = {{0, cell_a}, {kotodama, off_floor[0]}, {kotodama, cell_b}};
    ASSERT_TRUE(battle::post_kotodama_events(system()));
    run_posted_commands();
    EXPECT_EQ(queued_labels(), Lines{"kotodama"});
    start_next_call();
    EXPECT_EQ(calls_since_mark()[4], "#3 popup_kotodama " + std::to_string(kotodama) + " 3 1");
}

TEST_F(MapEvents, TheControllerIsBusyUntilTheBatchsLastCallHasStarted)
{
    events().youkon_cells = {cell_a, cell_b};
    ASSERT_TRUE(battle::post_youkon_events(system()));
    EXPECT_FALSE(controller().can_accept());
    run_posted_commands();
    EXPECT_FALSE(controller().can_accept()); // queued calls still hold the batch
    start_next_call();
    EXPECT_FALSE(controller().can_accept());
    start_next_call();
    EXPECT_TRUE(controller().can_accept());
}

TEST_F(MapEvents, OneKindIsPostedPerIdleMomentCapturesFirst)
{
    events().youkon_cells = {cell_a};
    events().kotodama_events = {{kotodama, cell_a}};
    events().capture_events = {{captured_c, cell_a}};
    const auto posted_then_started = [&] {
        run_posted_commands();
        Lines labels = queued_labels();
        while (!system().adv_queue.empty())
            start_next_call();
        return labels;
    };

    step(0.1);
    EXPECT_TRUE(data::capture_record().capture_events.empty());
    EXPECT_FALSE(data::capture_record().youkon_cells.empty());
    EXPECT_EQ(posted_then_started(), Lines{"capture"});
    step(0.1);
    EXPECT_TRUE(data::capture_record().youkon_cells.empty());
    EXPECT_FALSE(data::capture_record().kotodama_events.empty());
    EXPECT_EQ(posted_then_started(), Lines{"youkon"});
    step(0.1);
    EXPECT_EQ(posted_then_started(), Lines{"kotodama"});
    step(0.1);
    EXPECT_TRUE(posted_then_started().empty());
}

} // namespace
