// The twelve teardown kinds on fixtures: what each gives back, in its order, before the engine
// part leaves the registry, and that the registry and the group counts end as they were.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/catalogue/pattern/teardown.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/effect_field_map.h"
#include "effect/toolkit/fades.h"
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/resources/d3d_texture.h"
#include "kit/catalogue_kit.h"
#include "scene/field/field_map.h"

#include <algorithm>
#include <string>

namespace orvane::test {
namespace {

// Apart from the field fades (group 16) the big spells start.
constexpr std::int32_t holder_group = 9;

// An effect of the pattern holding one kind's members; it ends at its first update.
template <typename Parts>
class holding_effect : public efEffect::CCatalogueEffect {
public:
    explicit holding_effect(efEffect::registration who = efEffect::registration::self)
        : CCatalogueEffect(holder_group, who)
    {
    }
    bool Update(double) override { return false; }

    Parts parts;
};

// A child that notes, when it goes, whether the field fade had already started.
class noting_child : public probe_effect {
public:
    noting_child(probe_log_t& log, std::string name) : probe_effect(log, std::move(name), holder_group, 0) {}
    ~noting_child() override { log.events.push_back(fades_running() ? "fade before" : "no fade yet"); }

    static bool fades_running()
    {
        return std::any_of(EffectSlots.begin(), EffectSlots.end(),
                           [](const CEffect* effect) { return dynamic_cast<const efEffect::CFieldFade*>(effect); });
    }
};

struct no_parts {};

struct field_model_parts {
    EffectFieldMap field;
};

struct spell_with_field_parts {
    EffectFieldMap field;
    efEffect::big_spell_end_t end;
};

struct spell_with_assets_parts {
    CEffectAssets assets;
    efEffect::big_spell_end_t end;
};

// The cut-in kind: the class's own destructor body first, then its members.
class cut_in_effect : public holding_effect<CEffectAssets> {
public:
    explicit cut_in_effect(probe_log_t& log) : log(log) {}
    ~cut_in_effect() override { log.events.push_back(parts.textures.empty() ? "own part late" : "own part first"); }

    probe_log_t& log;
};

class TeardownTest : public CatalogueKitTest {
protected:
    void TearDown() override
    {
        for (D3DTexture* texture : textures)
            texture->Release();
        CatalogueKitTest::TearDown();
    }
    // The registry as the effect found it, after the effect has ended at its update.
    template <typename Effect>
    void end_through_the_engine(Effect* effect)
    {
        const std::int32_t slot = effect->slot;
        ASSERT_GE(slot, 0);
        EXPECT_EQ(EffectGroupCount[holder_group], 1);
        UpdateEffects(0.0);
        EXPECT_EQ(EffectSlots[std::size_t(slot)] == effect, false);
        EXPECT_EQ(EffectGroupCount[holder_group], 0);
    }
    // A texture of the test's own and one more reference for an effect's asset list.
    D3DTexture* lent_texture()
    {
        D3DTexture* texture = made_texture();
        textures.push_back(texture);
        texture->AddRef();
        return texture;
    }
    static LONG references(D3DTexture* texture)
    {
        texture->AddRef();
        return texture->Release();
    }

    std::vector<D3DTexture*> textures;
    probe_log_t children;
};

TEST_F(TeardownTest, PlainAndBufferGiveBackOnlyTheirSlot)
{
    end_through_the_engine(new holding_effect<no_parts>);
    auto* buffer = new holding_effect<std::string>;
    buffer->parts = std::string(200, 'p');
    end_through_the_engine(buffer);
}

TEST_F(TeardownTest, AssetListsAndTheModelGoBackOneReferenceEach)
{
    auto* lists = new holding_effect<CEffectAssets>;
    D3DTexture* texture = lent_texture();
    lists->parts.textures.push_back(texture);
    EXPECT_EQ(references(texture), 2);
    end_through_the_engine(lists);
    EXPECT_EQ(references(texture), 1);

    auto* model = new D3DObject;
    model->AddRef();
    auto* with_model = new holding_effect<efEffect::assets_and_model_t>;
    with_model->parts.assets.textures.push_back(lent_texture());
    with_model->parts.model.reset(model);
    end_through_the_engine(with_model);
    EXPECT_EQ(model->refcount, 1);
    EXPECT_EQ(references(textures.back()), 1);
    model->Release();
}

TEST_F(TeardownTest, AFieldModelLetsGoOfItsMap)
{
    auto* map = new scene::CFieldMap;
    auto* holder = new holding_effect<field_model_parts>;
    map->AddRef();
    holder->parts.field.map = map;
    end_through_the_engine(holder);
    EXPECT_EQ(map->refcount, 1);
    map->Release();
}

TEST_F(TeardownTest, AKeptParticleAChildAndAnOwnedListAreDeletedInOrder)
{
    particle_log_t particles;
    auto* particle_holder = new holding_effect<efEffect::owned_particle_t>;
    particle_holder->parts = std::make_unique<probe_particle>(particles, 7, 5);
    end_through_the_engine(particle_holder);
    EXPECT_EQ(particles.events, std::vector<std::string>({"~7"}));

    auto* child_holder = new holding_effect<efEffect::kept_effect_t>;
    child_holder->parts = std::make_unique<probe_effect>(children, "child", holder_group, 0);
    end_through_the_engine(child_holder);

    auto* list_holder = new holding_effect<efEffect::owned_effects_t>;
    list_holder->parts.items = {new probe_effect(children, "first", holder_group, 0), nullptr,
                                new probe_effect(children, "third", holder_group, 0)};
    end_through_the_engine(list_holder);
    EXPECT_EQ(children.events, std::vector<std::string>({"~child", "~first", "~third"}));
}

TEST_F(TeardownTest, AProjectileDeletesItsChildThenDropsItsModel)
{
    auto* model = new D3DObject;
    model->AddRef();
    auto* projectile = new holding_effect<efEffect::projectile_parts_t>;
    projectile->parts.model.reset(model);
    projectile->parts.child = std::make_unique<probe_effect>(children, "arrow", holder_group, 0);
    end_through_the_engine(projectile);
    EXPECT_EQ(children.events, std::vector<std::string>({"~arrow"}));
    EXPECT_EQ(model->refcount, 1);
    model->Release();
}

TEST_F(TeardownTest, ACutInRunsItsOwnPartFirst)
{
    auto* cut_in = new cut_in_effect(children);
    cut_in->parts.textures.push_back(lent_texture());
    end_through_the_engine(cut_in);
    EXPECT_EQ(children.events, std::vector<std::string>({"own part first"}));
    EXPECT_EQ(references(textures.back()), 1);
}

TEST_F(TeardownTest, FireWithFadeDeletesTheChildThenStartsTheFadeThenClearsTheLists)
{
    auto* fire = new holding_effect<efEffect::fire_with_fade_parts_t>;
    fire->parts.assets.textures.push_back(lent_texture());
    fire->parts.child = std::make_unique<noting_child>(children, "fire");
    end_through_the_engine(fire);
    EXPECT_EQ(children.events, std::vector<std::string>({"no fade yet", "~fire"}));
    EXPECT_EQ(take_effect_census(nullptr).fades, 1);
    EXPECT_EQ(references(textures.back()), 1);
}

TEST_F(TeardownTest, ABigSpellLetsGoOfTheCameraWorkStartsTheFadeAndDropsWhatItHolds)
{
    HoldCameraWork();
    HoldCameraWork();
    auto* map = new scene::CFieldMap;
    map->AddRef();
    auto* iceberg = new holding_effect<spell_with_field_parts>;
    iceberg->parts.field.map = map;
    end_through_the_engine(iceberg);
    EXPECT_EQ(GetEffectCameraWork().holds, 1);
    EXPECT_EQ(map->refcount, 1);
    map->Release();

    auto* catastrophe = new holding_effect<spell_with_assets_parts>;
    catastrophe->parts.assets.textures.push_back(lent_texture());
    end_through_the_engine(catastrophe);
    EXPECT_EQ(GetEffectCameraWork().holds, 0);
    EXPECT_EQ(references(textures.back()), 1);
    EXPECT_EQ(take_effect_census(nullptr).fades, 2);

    // With no spell holding it, the count stays at 0.
    delete new holding_effect<spell_with_assets_parts>;
    EXPECT_EQ(GetEffectCameraWork().holds, 0);
}

TEST_F(TeardownTest, ClearingTheEffectsDeletesWhatTheirTeardownsStart)
{
    // Starts a registered effect when it goes, as a big spell starts its fade.
    struct starts_at_end {
        probe_log_t* log = nullptr;
        ~starts_at_end() { new probe_effect(*log, "started late", holder_group, 1); }
    };
    auto* first = new holding_effect<no_parts>;
    new holding_effect<spell_with_assets_parts>;
    new holding_effect<starts_at_end>;
    static_cast<holding_effect<starts_at_end>*>(EffectSlots.back())->parts.log = &children;
    delete first; // a free slot below theirs, where what they start lands
    ClearEffects();
    EXPECT_EQ(children.events, std::vector<std::string>({"~started late"}));
    EXPECT_TRUE(EffectSlots.empty());
    EXPECT_EQ(EffectGroupCount[holder_group], 0);
}

TEST_F(TeardownTest, DeletingAnEffectNeverRegisteredLeavesTheRegistryAlone)
{
    new holding_effect<no_parts>;
    const std::vector<CEffect*> slots = EffectSlots;
    const std::vector<std::int32_t> free_slots = EffectFreeSlots;
    delete new holding_effect<CEffectAssets>(efEffect::registration::by_holder);
    EXPECT_EQ(EffectSlots, slots);
    EXPECT_EQ(EffectFreeSlots, free_slots);
    EXPECT_EQ(EffectGroupCount[holder_group], 1);
}

} // namespace
} // namespace orvane::test
