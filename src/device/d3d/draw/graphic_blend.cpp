#include "device/d3d/draw/graphic_blend.h"

#include "device/d3d/app/d3d_app.h"

namespace orvane::graphic {

namespace {

template <class T>
std::shared_ptr<const T> never_deleted(const T& record)
{
    return std::shared_ptr<const T>(&record, [](const T*) {});
}

const std::array<std::shared_ptr<const raw_blend_t>, blend_preset_count>& presets()
{
    static const std::array<std::shared_ptr<const raw_blend_t>, blend_preset_count> table = {
        std::make_shared<const raw_blend_t>(raw_blend_t{5, 6, 1, 0}),
        std::make_shared<const raw_blend_t>(raw_blend_t{5, 6, 1, 1}),
        std::make_shared<const raw_blend_t>(raw_blend_t{5, 2, 1, 2}),
        std::make_shared<const raw_blend_t>(raw_blend_t{1, 4, 1, 3}),
        std::make_shared<const raw_blend_t>(raw_blend_t{1, 10, 1, 4}),
        std::make_shared<const raw_blend_t>(raw_blend_t{1, 3, 1, 5}),
        std::make_shared<const raw_blend_t>(raw_blend_t{5, 2, 3, 6}),
    };
    return table;
}

const std::array<std::shared_ptr<const raw_blend_ex_t>, blend_ex_preset_count>& ex_presets()
{
    static const std::array<std::shared_ptr<const raw_blend_ex_t>, blend_ex_preset_count> table = {
        make_blend_ex(0, {0, 1, 5, 6, 1, 2, 1, 1, 2, 1, 1, 2}),
        make_blend_ex(1, {0, 1, 5, 6, 1, 2, 1, 1, 2, 1, 1, 2}),
        make_blend_ex(2, {0, 1, 5, 2, 1, 2, 1, 1, 2, 1, 1, 2}),
        make_blend_ex(3, {1, 3, 5, 2, 3, 1, 7, 1, 2, 1, 1, 2}),
        make_blend_ex(4, {0, 1, 1, 10, 1, 2, 1, 1, 2, 1, 1, 2}),
        make_blend_ex(5, {1, 1, 1, 3, 1, 6, 2, 16, 1, 3, 2, 1}),
    };
    return table;
}

constexpr D3DRENDERSTATETYPE ex_render_states[] = {
    D3DRS_SEPARATEALPHABLENDENABLE, D3DRS_BLENDOP,        D3DRS_SRCBLEND,       D3DRS_DESTBLEND,
    D3DRS_BLENDOPALPHA,             D3DRS_SRCBLENDALPHA, D3DRS_DESTBLENDALPHA, D3DRS_TEXTUREFACTOR};
constexpr D3DTEXTURESTAGESTATETYPE ex_stage1_states[] = {D3DTSS_RESULTARG, D3DTSS_COLOROP,  D3DTSS_COLORARG1,
                                                         D3DTSS_COLORARG2, D3DTSS_ALPHAOP,  D3DTSS_ALPHAARG1};
constexpr D3DTEXTURESTAGESTATETYPE ex_stage2_states[] = {D3DTSS_COLOROP, D3DTSS_ALPHAOP};

// The 16 values in field order.
DWORD* fields(raw_blend_ex_t& record) { return &record.separate_alpha; }
const DWORD* fields(const raw_blend_ex_t& record) { return &record.separate_alpha; }

} // namespace

std::shared_ptr<const raw_blend_t> raw_blend_t::current()
{
    raw_blend_t read{0, 0, 0, -1};
    if (IDirect3DDevice9* device = D3D_GetDevice()) {
        device->GetRenderState(D3DRS_SRCBLEND, &read.src_blend);
        device->GetRenderState(D3DRS_DESTBLEND, &read.dest_blend);
        device->GetRenderState(D3DRS_BLENDOP, &read.blend_op);
    }
    for (int id = 1; id < blend_preset_count; ++id) {
        const raw_blend_t& preset = *presets()[id];
        if (preset.src_blend == read.src_blend && preset.dest_blend == read.dest_blend &&
            preset.blend_op == read.blend_op)
            return presets()[id];
    }
    return std::make_shared<const raw_blend_t>(read);
}

const std::shared_ptr<const raw_blend_t>& blend_preset(int index)
{
    return presets().at(std::size_t(index));
}

const std::shared_ptr<const raw_blend_t>& default_blend()
{
    static const raw_blend_t record{5, 6, 1, 1};
    static const std::shared_ptr<const raw_blend_t> holder = never_deleted(record);
    return holder;
}

void apply_blend(const raw_blend_t& blend)
{
    if (IDirect3DDevice9* device = D3D_GetDevice()) {
        device->SetRenderState(D3DRS_SRCBLEND, blend.src_blend);
        device->SetRenderState(D3DRS_DESTBLEND, blend.dest_blend);
        device->SetRenderState(D3DRS_BLENDOP, blend.blend_op);
    }
}

void apply_blend(int index)
{
    apply_blend(*blend_preset(index));
}

blend_keeper_t::blend_keeper_t(int requested, int current)
{
    if (requested == current || requested == -1)
        return;
    saved_ = raw_blend_t::current();
    apply_blend(requested);
}

void blend_keeper_t::end()
{
    if (saved_)
        apply_blend(*saved_);
    saved_.reset();
}

std::shared_ptr<const raw_blend_ex_t> make_blend_ex(std::int32_t id, const std::array<DWORD, 12>& v)
{
    return std::make_shared<const raw_blend_ex_t>(raw_blend_ex_t{
        v[0], v[1], v[2], v[3], v[4], v[5], v[6], 0xFFFFFFFF, 1, v[7], v[8], v[9], v[10], v[11], 1, 1, id});
}

const std::shared_ptr<const raw_blend_ex_t>& blend_ex_preset(int index)
{
    return ex_presets().at(std::size_t(index));
}

const std::shared_ptr<const raw_blend_ex_t>& default_blend_ex()
{
    static const raw_blend_ex_t record = [] {
        raw_blend_ex_t copy = *ex_presets()[1];
        copy.id = 1;
        return copy;
    }();
    static const std::shared_ptr<const raw_blend_ex_t> holder = never_deleted(record);
    return holder;
}

bool raw_blend_ex_t::read_from_device(std::shared_ptr<const raw_blend_ex_t>& holder)
{
    raw_blend_ex_t read{};
    if (!read_from_device(read))
        return false;
    holder = read.id == -1 ? std::make_shared<const raw_blend_ex_t>(read) : ex_presets()[read.id];
    return true;
}

bool raw_blend_ex_t::read_from_device(raw_blend_ex_t& read)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return false;
    DWORD* value = fields(read);
    for (const auto state : ex_render_states)
        device->GetRenderState(state, value++);
    for (const auto state : ex_stage1_states)
        device->GetTextureStageState(1, state, value++);
    for (const auto state : ex_stage2_states)
        device->GetTextureStageState(2, state, value++);
    read.id = -1;
    for (int id = 1; id < blend_ex_preset_count && read.id == -1; ++id) {
        const raw_blend_ex_t& preset = *ex_presets()[id];
        if (std::equal(fields(preset), fields(preset) + 16, fields(read)))
            read.id = id;
    }
    return true;
}

void raw_blend_ex_t::apply() const
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    const DWORD* value = fields(*this);
    for (const auto state : ex_render_states)
        device->SetRenderState(state, *value++);
    for (const auto state : ex_stage1_states)
        device->SetTextureStageState(1, state, *value++);
    for (const auto state : ex_stage2_states)
        device->SetTextureStageState(2, state, *value++);
}

void blend_ex_keeper_t::end()
{
    if (ok_)
        saved_.apply();
    ok_ = false;
}

} // namespace orvane::graphic
