#include "battle/act/playback/order_playback.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;
using namespace orvane::battle::act;

namespace {

struct box_t {
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct unit_t {
    box_t area;
    std::int32_t dir = 0, size = 2;

    void stand(std::int32_t at_x, std::int32_t at_y, std::int32_t facing)
    {
        area = {at_x, at_y, at_x + size, at_y + size};
        dir = facing;
    }
};

struct crash_record_t {
    std::int32_t serial = 7;
    std::int32_t race = 0x11000005;
    const info::unitinf_t* row = nullptr;
    std::uint32_t flags = 0x0400;
    area_t second_area{1, 2, 3, 4};
    std::int32_t doa = 2;
    std::int32_t dead_reason = 3;
};

struct subject_t : crash_record_t {
    std::int32_t seize = 0;
    const crash_record_t* link = nullptr;
    const void* chain = nullptr;
};

struct user_t : crash_record_t {
    std::int32_t seize = 1;
    std::shared_ptr<void> attachment;
};

struct held_handle_t {
    std::shared_ptr<const void> handle;
};

struct system_t {
    std::unique_ptr<held_handle_t> slot;
    held_handle_t* held_handle_slot() const { return slot.get(); }
};

struct locater_t {
    float at[3] = {1.5f, -2.0f, 3.25f};
    const float* position() const { return at; }
};

} // namespace

TEST(OrderPlayback, TheBodySeesTheRecordedPlace)
{
    auto unit = std::make_shared<unit_t>();
    unit->stand(3, 4, 1);
    const base_add_unit_actor_t<unit_t> record(unit);
    unit->stand(9, 8, 6); // moved and turned after the order was made

    unit_t seen;
    record.with_recorded_place([&](unit_t* live) { seen = *live; });
    EXPECT_EQ(seen.area.x0, 3);
    EXPECT_EQ(seen.area.y1, 6);
    EXPECT_EQ(seen.dir, 1);
    EXPECT_EQ(unit->area.x0, 9);
    EXPECT_EQ(unit->area.x1, 11);
    EXPECT_EQ(unit->dir, 6);

    // A box that is not its size wide comes back as it was.
    unit->area.x1 = 20;
    EXPECT_NO_THROW(record.with_recorded_place([](unit_t*) { throw std::runtime_error("body"); }));
    EXPECT_EQ(unit->area.y0, 8);
    EXPECT_EQ(unit->area.y1, 10);
    EXPECT_EQ(unit->area.x1, 20);

    bool called = false;
    unit.reset();
    record.with_recorded_place([&](unit_t*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(base_add_unit_actor_t<unit_t>(nullptr).dir, 0);
}

TEST(OrderPlayback, DeadOrAliveEntries)
{
    subject_t subject;
    EXPECT_EQ(doa_entry_t::from_subject(subject, false).involved, 0);
    EXPECT_EQ(doa_entry_t::from_subject(subject, true).involved, 1);
    const crash_record_t crash;
    subject.link = &crash;
    const doa_entry_t linked = doa_entry_t::from_subject(subject, false);
    EXPECT_EQ(linked.involved, 1);
    EXPECT_EQ(linked.source, &subject);
    EXPECT_EQ(linked.area, (area_t{1, 2, 3, 4}));
    subject.link = nullptr;
    subject.chain = &crash;
    EXPECT_EQ(doa_entry_t::from_subject(subject, false).involved, 1);

    const doa_entry_t from_crash = doa_entry_t::from_crash_record(crash);
    EXPECT_EQ(from_crash.source, nullptr);
    EXPECT_EQ(from_crash.seize, 0);
    EXPECT_EQ(from_crash.involved, 1);
    EXPECT_EQ(from_crash.dead_reason, 3);
    EXPECT_FALSE(from_crash.attachment);

    user_t user;
    user.attachment = std::make_shared<int>(5);
    const doa_entry_t from_user = doa_entry_t::from_user(user);
    EXPECT_EQ(from_user.involved, 0);
    EXPECT_EQ(from_user.seize, 1);
    EXPECT_EQ(user.attachment.use_count(), 2);
    {
        const doa_entry_t copy = from_user;
        EXPECT_EQ(user.attachment.use_count(), 3);
    }
    EXPECT_EQ(user.attachment.use_count(), 2);
}

TEST(OrderPlayback, KeptHandles)
{
    system_t without_slot;
    std::shared_ptr<const void> handle = std::make_shared<const int>(1);
    store_kept_handle_t<system_t>{&without_slot}(std::move(handle));
    EXPECT_TRUE(handle); // stays with the caller

    system_t system{std::make_unique<held_handle_t>()};
    auto previous = std::make_shared<const int>(0);
    system.slot->handle = previous;
    store_kept_handle_t<system_t>{&system}(std::shared_ptr<const void>());
    EXPECT_EQ(system.slot->handle, previous);
    store_kept_handle_t<system_t>{&system}(std::move(handle));
    EXPECT_FALSE(handle);
    EXPECT_EQ(previous.use_count(), 1); // released by the slot
}

TEST(OrderPlayback, BattleResultVariables)
{
    script::SetScriptVar("BtlParam", 0);
    set_battle_result_vars_t{0x11000009, 2}();
    EXPECT_EQ(script::GetScriptVar("BtlParam"), 0x11000009);
    EXPECT_EQ(script::GetScriptVar("BtlResult"), 1);
    set_battle_result_vars_t{5, 0}();
    EXPECT_EQ(script::GetScriptVar("BtlResult"), 0);

    doa_entry_t entry;
    entry.race = 44;
    entry.flags = 0x0400; // second byte, bit 2
    EXPECT_EQ(set_battle_result_vars_t::for_entry(entry).flag, 1);
    EXPECT_STREQ(set_battle_result_vars_t::text_for(entry), "kill");
    entry.flags = 0;
    EXPECT_EQ(set_battle_result_vars_t::for_entry(entry).flag, 0);
    for (auto [seize, flag] : {std::pair{1, 1}, {4, 1}, {2, 0}}) {
        entry.seize = seize;
        EXPECT_EQ(set_battle_result_vars_t::for_entry(entry).flag, flag) << seize;
        EXPECT_STREQ(set_battle_result_vars_t::text_for(entry), "seize");
    }
}

TEST(OrderPlayback, LocaterPositions)
{
    auto locater = std::make_shared<locater_t>();
    const locater_position_t<locater_t> position{locater};
    EXPECT_EQ(locater.use_count(), 2);
    D3DXVECTOR3 out;
    position(out);
    EXPECT_EQ(out.x, 1.5f);
    EXPECT_EQ(out.z, 3.25f);
}
