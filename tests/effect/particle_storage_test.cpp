// Particle storage: the memory of an ended particle serves the next particle of its size class,
// so effects that make particles every frame stop asking the heap once they have run a while.
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/particle_storage.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

class ParticleStorageTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!efEffect::particle_storage_is_pooled())
            GTEST_SKIP() << "this build takes every particle from the heap";
    }
};

TEST_F(ParticleStorageTest, storage_given_back_is_taken_again_within_its_size_class_only)
{
    struct case_t {
        std::size_t given_back;
        std::size_t taken;
        bool same_storage;
    };
    // Classes of 16 bytes: 17-32 is one, 33 the next; 1024 is the largest size kept.
    for (const case_t& c : {case_t{17, 32, true}, case_t{32, 17, true}, case_t{32, 33, false},
                            case_t{1, 16, true}, case_t{1024, 1009, true}}) {
        SCOPED_TRACE(testing::Message() << c.given_back << " then " << c.taken);
        void* first = efEffect::take_particle_storage(c.given_back);
        efEffect::give_back_particle_storage(first, c.given_back);
        void* second = efEffect::take_particle_storage(c.taken);
        EXPECT_EQ(second == first, c.same_storage);
        efEffect::give_back_particle_storage(second, c.taken);
    }
}

TEST_F(ParticleStorageTest, a_new_particle_takes_the_storage_of_the_last_one_deleted)
{
    const SBillboardDesc desc({0, 0, 0}, 1, 1, 0, 0xFFFFFFFF, {0, 0, 1, 1});
    CBillboard* ended = new CBillboard(desc, 1.0, 0);
    const void* storage = ended;
    delete ended;
    CBillboard* next = new CBillboard(desc, 2.0, 1);
    EXPECT_EQ(static_cast<const void*>(next), storage);
    EXPECT_EQ(next->lifetime, 2.0);
    delete next;
}

} // namespace
} // namespace orvane::test
