#include "platform/d3dx/d3dx_line.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace {

struct line_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

constexpr DWORD line_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

constexpr D3DRENDERSTATETYPE changed_render_states[] = {
    D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,   D3DRS_DESTBLEND, D3DRS_BLENDOP,
    D3DRS_ALPHATESTENABLE,  D3DRS_CULLMODE,   D3DRS_FOGENABLE, D3DRS_SEPARATEALPHABLENDENABLE,
};
constexpr D3DTEXTURESTAGESTATETYPE changed_stage_states[] = {D3DTSS_COLOROP, D3DTSS_COLORARG1, D3DTSS_ALPHAOP,
                                                             D3DTSS_ALPHAARG1};

D3DCOLOR with_alpha(D3DCOLOR colour, DWORD alpha) { return (colour & 0x00FFFFFF) | (alpha << 24); }

} // namespace

struct ID3DXLine::saved_state_t {
    DWORD fvf = 0;
    IDirect3DBaseTexture9* texture = nullptr;
    DWORD render[std::size(changed_render_states)] = {};
    DWORD stage[std::size(changed_stage_states)] = {};
};

ID3DXLine::ID3DXLine(IDirect3DDevice9* device) : device_(device) { device_->AddRef(); }

ID3DXLine::~ID3DXLine()
{
    if (saved_)
        End();
    device_->Release();
}

HRESULT D3DXCreateLine(IDirect3DDevice9* device, ID3DXLine** line)
{
    if (!device || !line)
        return D3DERR_INVALIDCALL;
    *line = new ID3DXLine(device);
    return S_OK;
}

HRESULT ID3DXLine::GetDevice(IDirect3DDevice9** device)
{
    if (!device)
        return D3DERR_INVALIDCALL;
    device_->AddRef();
    *device = device_;
    return S_OK;
}

HRESULT ID3DXLine::SetWidth(float width)
{
    if (!(width > 0.0f))
        return D3DERR_INVALIDCALL;
    width_ = width;
    return S_OK;
}

HRESULT ID3DXLine::SetAntialias(BOOL antialias)
{
    antialias_ = antialias != FALSE;
    return S_OK;
}

HRESULT ID3DXLine::Begin()
{
    if (saved_)
        return D3DERR_INVALIDCALL;
    auto saved = std::make_unique<saved_state_t>();
    device_->GetFVF(&saved->fvf);
    device_->GetTexture(0, &saved->texture);
    for (std::size_t i = 0; i < std::size(changed_render_states); ++i)
        device_->GetRenderState(changed_render_states[i], &saved->render[i]);
    for (std::size_t i = 0; i < std::size(changed_stage_states); ++i)
        device_->GetTextureStageState(0, changed_stage_states[i], &saved->stage[i]);

    device_->SetFVF(line_fvf);
    device_->SetTexture(0, nullptr);
    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device_->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    device_->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->SetRenderState(D3DRS_FOGENABLE, FALSE);
    device_->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, FALSE);
    device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    saved_ = saved.release();
    return S_OK;
}

HRESULT ID3DXLine::End()
{
    if (!saved_)
        return D3DERR_INVALIDCALL;
    const std::unique_ptr<saved_state_t> saved(std::exchange(saved_, nullptr));
    const HRESULT result = flush();
    for (std::size_t i = 0; i < std::size(changed_stage_states); ++i)
        device_->SetTextureStageState(0, changed_stage_states[i], saved->stage[i]);
    for (std::size_t i = 0; i < std::size(changed_render_states); ++i)
        device_->SetRenderState(changed_render_states[i], saved->render[i]);
    device_->SetTexture(0, saved->texture);
    if (saved->texture)
        saved->texture->Release();
    device_->SetFVF(saved->fvf);
    return result;
}

void ID3DXLine::add_segment(const screen_point_t& from, const screen_point_t& to, D3DCOLOR colour)
{
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f)
        return;
    // Unit normal of the segment; the quad spans half the width on each side.
    const float nx = -dy / length, ny = dx / length;
    auto emit_band = [&](float inner, float outer, D3DCOLOR inner_colour, D3DCOLOR outer_colour) {
        const line_vertex quad[6] = {
            {from.x + nx * inner, from.y + ny * inner, from.z, from.rhw, inner_colour},
            {to.x + nx * inner, to.y + ny * inner, to.z, to.rhw, inner_colour},
            {from.x + nx * outer, from.y + ny * outer, from.z, from.rhw, outer_colour},
            {to.x + nx * inner, to.y + ny * inner, to.z, to.rhw, inner_colour},
            {to.x + nx * outer, to.y + ny * outer, to.z, to.rhw, outer_colour},
            {from.x + nx * outer, from.y + ny * outer, from.z, from.rhw, outer_colour},
        };
        const auto* bytes = reinterpret_cast<const std::byte*>(quad);
        vertices_.insert(vertices_.end(), bytes, bytes + sizeof quad);
    };
    const float half = width_ * 0.5f;
    if (!antialias_) {
        emit_band(-half, half, colour, colour);
        return;
    }
    // Antialiased: a solid core and a one-pixel fringe fading out on each side, together as
    // wide as the line.
    const float core = std::max(half - 0.5f, 0.0f);
    const DWORD alpha = colour >> 24;
    const DWORD core_alpha = half < 0.5f ? static_cast<DWORD>(std::lround(static_cast<float>(alpha) * half * 2.0f)) : alpha;
    const D3DCOLOR solid = with_alpha(colour, core_alpha), clear = with_alpha(colour, 0);
    if (core > 0.0f)
        emit_band(-core, core, solid, solid);
    emit_band(core, half + 0.5f, solid, clear);
    emit_band(-core, -half - 0.5f, solid, clear);
}

HRESULT ID3DXLine::flush()
{
    if (vertices_.empty())
        return S_OK;
    const UINT triangles = static_cast<UINT>(vertices_.size() / sizeof(line_vertex) / 3);
    const HRESULT result = device_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, triangles, vertices_.data(), sizeof(line_vertex));
    vertices_.clear();
    return result;
}

HRESULT ID3DXLine::Draw(const D3DXVECTOR2* points, DWORD count, D3DCOLOR colour)
{
    if (!points || count < 2)
        return count < 2 && points ? S_OK : D3DERR_INVALIDCALL;
    const bool own_begin = !saved_;
    if (own_begin && FAILED(Begin()))
        return D3DERR_INVALIDCALL;
    for (DWORD i = 0; i + 1 < count; ++i)
        add_segment({points[i].x, points[i].y, 0.0f, 1.0f}, {points[i + 1].x, points[i + 1].y, 0.0f, 1.0f}, colour);
    return own_begin ? End() : flush();
}

HRESULT ID3DXLine::DrawTransform(const D3DXVECTOR3* points, DWORD count, const D3DXMATRIX* transform,
                                 D3DCOLOR colour)
{
    if (!points || !transform)
        return D3DERR_INVALIDCALL;
    if (count < 2)
        return S_OK;
    D3DVIEWPORT9 viewport{};
    device_->GetViewport(&viewport);
    std::vector<screen_point_t> screen(count);
    std::vector<bool> in_front(count);
    for (DWORD i = 0; i < count; ++i) {
        D3DXVECTOR4 clip;
        D3DXVec3Transform(&clip, &points[i], transform);
        in_front[i] = clip.w > 0.0f;
        const float w = in_front[i] ? clip.w : 1.0f;
        // The same mapping the pipeline uses: clip-space -1 is the left edge of the first pixel.
        screen[i] = {static_cast<float>(viewport.X) - 0.5f + (clip.x / w + 1.0f) * 0.5f * static_cast<float>(viewport.Width),
                     static_cast<float>(viewport.Y) - 0.5f + (1.0f - clip.y / w) * 0.5f * static_cast<float>(viewport.Height),
                     viewport.MinZ + clip.z / w * (viewport.MaxZ - viewport.MinZ), 1.0f / w};
    }
    const bool own_begin = !saved_;
    if (own_begin && FAILED(Begin()))
        return D3DERR_INVALIDCALL;
    for (DWORD i = 0; i + 1 < count; ++i)
        if (in_front[i] && in_front[i + 1]) // segments reaching behind the eye are left out
            add_segment(screen[i], screen[i + 1], colour);
    return own_begin ? End() : flush();
}
