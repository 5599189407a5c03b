// 200 parts-animated characters of 40 parts, each evaluated at a new frame (keys of position,
// rotation, scale, alpha, cell and visibility interpolated, matrices composed down the
// hierarchy, corners placed, the draw list sorted), against composing the same 8,000 part
// matrices from precomputed values in a plain loop. One iteration is one frame of all of them.
#include "scene/articulated/part_list.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orvane::articulated;
using orvane::any::CAny;

constexpr int character_count = 200;
constexpr int part_count = 40;
constexpr int frame_count = 30;

SsAttribute attribute(attribute_kind_t kind, CAny from, CAny to)
{
    SsAttribute made;
    made.kind = kind;
    made.keys[0] = {0, ip_linear, {}, std::move(from)};
    made.keys[frame_count] = {frame_count, ip_linear, {}, std::move(to)};
    return made;
}

// One pack of 40 parts, each the child of the one before it every fourth part, with one
// animation that moves, turns, scales and fades every part.
struct bench_pack {
    bench_pack()
    {
        map.cells.push_back({"cell", 0, 0, 16, 16, 0, 0, false});
        map.cells_by_name.emplace("cell", &map.cells[0]);
        map.u_scale = map.v_scale = 1.0 / 64;
        pack.cell_maps.push_back(&map);
        for (int i = 0; i < part_count; ++i) {
            SsPart part;
            part.name = "part" + std::to_string(i);
            part.array_index = i;
            part.parent_index = i % 4 == 0 ? -1 : i - 1;
            pack.parts.push_back(part);
        }
        SsAnimation& animation = pack.animations.emplace_back();
        animation.settings.frame_count = frame_count;
        for (int i = 0; i < part_count; ++i) {
            SsPartAnime& anime = animation.part_animes.emplace_back();
            anime.part_name = pack.parts[std::size_t(i)].name;
            anime.part = &pack.parts[std::size_t(i)];
            anime.attributes.push_back(attribute(attr_cell, CAny(CAny::object_t{{"mapId", CAny(std::int64_t(0))}, {"name", CAny("cell")}}), CAny()));
            anime.attributes.push_back(attribute(attr_hide, CAny(false), CAny(false)));
            anime.attributes.push_back(attribute(attr_posx, CAny(float(i)), CAny(float(i + 8))));
            anime.attributes.push_back(attribute(attr_posy, CAny(0.0f), CAny(4.0f)));
            anime.attributes.push_back(attribute(attr_rotz, CAny(-20.0f), CAny(20.0f)));
            anime.attributes.push_back(attribute(attr_sclx, CAny(1.0f), CAny(1.5f)));
            anime.attributes.push_back(attribute(attr_alph, CAny(1.0f), CAny(0.5f)));
            anime.attributes.push_back(attribute(attr_prio, CAny(float(i % 7)), CAny(float(i % 5))));
        }
        for (int i = 0; i < part_count; ++i)
            if (i % 4 != 0)
                animation.part_animes[std::size_t(i)].parent = &animation.part_animes[std::size_t(i - 1)];
    }
    SsCellMap map;
    SsAnimePack pack;
};

void ArticulatedEvaluate(benchmark::State& state)
{
    const bench_pack data;
    const SAnimeRef ref{&data.pack, &data.pack.animations[0]};
    std::vector<std::unique_ptr<detail::CPartList>> characters;
    for (int i = 0; i < character_count; ++i) {
        characters.push_back(std::make_unique<detail::CPartList>());
        characters.back()->Build(ref);
    }
    std::int32_t frame = 0;
    for (auto _ : state) {
        frame = (frame + 1) % frame_count;
        for (const auto& list : characters)
            list->Evaluate({ref, frame});
        benchmark::DoNotOptimize(characters.back()->draw_list.data());
    }
    state.counters["parts"] = benchmark::Counter(double(character_count * part_count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ArticulatedEvaluate);

// The plain form: scale × rotation × translation × parent for every part, from values known
// beforehand.
void ComposeMatricesPlain(benchmark::State& state)
{
    struct values_t {
        float x, y, angle, scale;
    };
    std::vector<values_t> values;
    for (int i = 0; i < character_count * part_count; ++i)
        values.push_back({float(i % part_count), 2.0f, 0.01f * float(i % 17), 1.25f});
    std::vector<D3DXMATRIX> matrices(values.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const values_t& v = values[i];
            D3DXMATRIX s, r, t;
            D3DXMatrixScaling(&s, v.scale, 1, 1);
            D3DXMatrixRotationYawPitchRoll(&r, 0, 0, v.angle);
            D3DXMatrixTranslation(&t, v.x, v.y, 0);
            matrices[i] = s * r * t;
            if (i % part_count % 4 != 0)
                matrices[i] = matrices[i] * matrices[i - 1];
        }
        benchmark::DoNotOptimize(matrices.data());
    }
    state.counters["parts"] = benchmark::Counter(double(values.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ComposeMatricesPlain);

} // namespace
