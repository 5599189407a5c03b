#include "platform/win/instance_lock.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

using orvane::platform::win::instance_lock_t;

TEST(InstanceLock, OnlyOneHolderAtATimeAndTheLockEndsWithItsHolder)
{
    orvane::test::temp_folder folder;
    const auto lock_file = folder / "not/yet/there/instance.lock";
    auto first = instance_lock_t::acquire(lock_file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(instance_lock_t::acquire(lock_file), nullptr);
    first.reset();
    EXPECT_NE(instance_lock_t::acquire(lock_file), nullptr);
}

TEST(InstanceLock, ALockFileLeftByAnEndedRunIsTakenOverUnchanged)
{
    orvane::test::temp_folder folder;
    const auto lock_file = folder / "instance.lock";
    orvane::test::write_file_bytes(lock_file, "left over");
    EXPECT_NE(instance_lock_t::acquire(lock_file), nullptr);
    EXPECT_EQ(orvane::test::read_file_bytes(lock_file), "left over");
}
