#include "device/d3d/font/glyph_quads.h"

#include "device/d3d/font/font_environment.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/held_back_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace orvane::d3d {
namespace {

// Quads of one texture and stage state go in one draw.
struct batch_key_t {
    const font_texture_t* texture = nullptr;
    bool white_from_constant = false; // A8 holds no colour
    bool linear = false;              // rotated or scaled glyphs are filtered
    bool operator==(const batch_key_t&) const = default;
};

struct float_rect_t {
    float left, top, right, bottom;
};

// Whether two rectangles share area. Quads whose bounds only touch share no pixel under the
// rasteriser's fill rule, so their order does not change what blending gives.
bool overlap(const float_rect_t& a, const float_rect_t& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

float_rect_t united(const float_rect_t& a, const float_rect_t& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The area a batch's quads cover, as a few bands: one a line of text, so a quad on the next line
// is not taken to overlap the whole of the line above.
class batch_area_t {
public:
    void clear() { count_ = 0; }
    bool overlaps(const float_rect_t& rect) const
    {
        for (int i = 0; i < count_; ++i)
            if (overlap(bands_[i], rect))
                return true;
        return false;
    }
    void add(const float_rect_t& rect)
    {
        if (count_ > 0 && (count_ == max_bands || shares_rows(bands_[count_ - 1], rect))) {
            bands_[count_ - 1] = united(bands_[count_ - 1], rect);
            return;
        }
        bands_[count_++] = rect;
    }

private:
    static bool shares_rows(const float_rect_t& a, const float_rect_t& b) { return a.top < b.bottom && b.top < a.bottom; }
    static constexpr int max_bands = 4;
    float_rect_t bands_[max_bands]{};
    int count_ = 0;
};

// Pre-transformed, coloured, textured vertex (FVF XYZRHW | DIFFUSE | TEX1).
struct glyph_vertex_t {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};
static_assert(sizeof(glyph_vertex_t) == 28);
constexpr DWORD glyph_fvf = 0x144;

struct batch_t {
    batch_key_t key;
    std::vector<glyph_vertex_t> vertices;
    batch_area_t area;
    int quads() const { return static_cast<int>(vertices.size() / 4); }
};

// Sixteen-bit indices reach this many quads in one draw.
constexpr int max_batch_quads = 65536 / 4;
// Past this many waiting batches the queue is drawn: text rarely needs more than its two
// textures, and the search for a batch to join stays short.
constexpr std::size_t max_open_batches = 8;

// Process-wide arrays that only grow: drawing text allocates nothing once they are large enough.
// A quad joins the last batch of its key when it overlaps no quad of a batch drawn after that
// one, so text alternating between the atlas and the cache takes a draw a texture, with the
// pixels of drawing every quad in order.
std::vector<batch_t> batches;
std::size_t open_batches = 0;
std::vector<glyph_vertex_t> incoming; // the quads of one call, before they find their batch
std::vector<std::uint16_t> indices;

void ensure_indices(int quads)
{
    const std::size_t needed = static_cast<std::size_t>(quads) * 6;
    for (std::size_t quad = indices.size() / 6; indices.size() < needed; ++quad) {
        const auto base = static_cast<std::uint16_t>(quad * 4);
        for (int corner : {0, 1, 3, 3, 2, 0})
            indices.push_back(static_cast<std::uint16_t>(base + corner));
    }
}

// Makes `incoming` one quad per offset and answers the bounds of them all.
float_rect_t make_quads(const float_rect_t& dest, const float_rect_t& uv, D3DCOLOR colour, float angle,
                        const POINT* offsets, int offset_count)
{
    incoming.clear();
    const float z = font_environment().depth_2d;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    float_rect_t bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < offset_count; ++i) {
        const float ox = static_cast<float>(offsets[i].x) - 0.5f;
        const float oy = static_cast<float>(offsets[i].y) - 0.5f;
        const float corners[4][4] = {{dest.left, dest.top, uv.left, uv.top},
                                     {dest.right, dest.top, uv.right, uv.top},
                                     {dest.left, dest.bottom, uv.left, uv.bottom},
                                     {dest.right, dest.bottom, uv.right, uv.bottom}};
        const float cx = (dest.left + dest.right) / 2, cy = (dest.top + dest.bottom) / 2;
        for (const auto& corner : corners) {
            float x = corner[0], y = corner[1];
            if (angle != 0) {
                const float dx = x - cx, dy = y - cy;
                x = cx + dx * cosine - dy * sine;
                y = cy + dx * sine + dy * cosine;
            }
            incoming.push_back({x + ox, y + oy, z, 1.0f, colour, corner[2], corner[3]});
            bounds = united(bounds, {x + ox, y + oy, x + ox, y + oy});
        }
    }
    return bounds;
}

// Source texels to texture coordinates, allowing for an image stored scaled in its texture.
float_rect_t texture_coordinates(const font_texture_t& texture, float left, float top, float right, float bottom)
{
    float sx = 1.0f, sy = 1.0f;
    if (texture.image_width() != 0 && texture.image_width() != texture.width())
        sx = static_cast<float>(texture.width()) / texture.image_width();
    if (texture.image_height() != 0 && texture.image_height() != texture.height())
        sy = static_cast<float>(texture.height()) / texture.image_height();
    const float w = static_cast<float>(std::max(texture.width(), 1u));
    const float h = static_cast<float>(std::max(texture.height(), 1u));
    return {left * sx / w, top * sy / h, right * sx / w, bottom * sy / h};
}

// Stage 0 state reads and writes by kind, for the scope below.
void read_state(IDirect3DDevice9* device, D3DTEXTURESTAGESTATETYPE type, DWORD* value)
{
    device->GetTextureStageState(0, type, value);
}
void write_state(IDirect3DDevice9* device, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    device->SetTextureStageState(0, type, value);
}
void read_state(IDirect3DDevice9* device, D3DSAMPLERSTATETYPE type, DWORD* value)
{
    device->GetSamplerState(0, type, value);
}
void write_state(IDirect3DDevice9* device, D3DSAMPLERSTATETYPE type, DWORD value)
{
    device->SetSamplerState(0, type, value);
}

// Sets a state of stage 0 for the length of one call and puts the old value back afterwards.
template <typename State>
class stage_state_scope {
public:
    stage_state_scope(IDirect3DDevice9* device, State type, DWORD value) : device_(device), type_(type)
    {
        read_state(device_, type_, &old_);
        write_state(device_, type_, value);
    }
    ~stage_state_scope() { write_state(device_, type_, old_); }
    stage_state_scope(const stage_state_scope&) = delete;
    stage_state_scope& operator=(const stage_state_scope&) = delete;

private:
    IDirect3DDevice9* device_;
    State type_;
    DWORD old_ = 0;
};

// Draws a batch's quads under its key's stage state, which is put back afterwards.
HRESULT draw_batch(IDirect3DDevice9* device, const batch_t& batch)
{
    std::optional<stage_state_scope<D3DTEXTURESTAGESTATETYPE>> colour_argument, constant;
    if (batch.key.white_from_constant) {
        constant.emplace(device, D3DTSS_CONSTANT, 0xFFFFFFFF);
        colour_argument.emplace(device, D3DTSS_COLORARG1, D3DTA_CONSTANT);
    }
    std::optional<stage_state_scope<D3DSAMPLERSTATETYPE>> min_filter, mag_filter;
    if (batch.key.linear) {
        min_filter.emplace(device, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        mag_filter.emplace(device, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    }
    const int quads = batch.quads();
    ensure_indices(quads);
    HRESULT result = device->SetTexture(0, batch.key.texture->texture());
    if (FAILED(result)) {
        log_printf("%s: %s", "D3D_SetTexture", orvane::hresult_text(result));
        return result;
    }
    result = device->SetFVF(glyph_fvf);
    if (SUCCEEDED(result))
        result = device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(batch.vertices.size()),
                                                static_cast<UINT>(quads * 2), indices.data(), D3DFMT_INDEX16,
                                                batch.vertices.data(), sizeof(glyph_vertex_t));
    return result;
}

// The waiting batch the incoming quads may join: the last of their key, when it has room and
// no batch drawn after it covers any of their area.
batch_t* joinable_batch(const batch_key_t& key, const float_rect_t& bounds, int quads)
{
    for (std::size_t i = open_batches; i-- > 0;) {
        batch_t& batch = batches[i];
        if (batch.key == key)
            return batch.quads() + quads <= max_batch_quads ? &batch : nullptr;
        if (batch.area.overlaps(bounds))
            return nullptr;
    }
    return nullptr;
}

// The queue as the device sees it: drawn before the device's next call that could change what
// it draws, so text drawn line after line, with nothing else between, goes in a draw a texture.
class held_back_glyphs_t final : public orvane::platform::d3d9::held_back_drawing_t {
public:
    void draw_now() override
    {
        if (const HRESULT result = flush_glyph_quads(); FAILED(result))
            log_printf("%s: %s", "D3DFont::Draw", orvane::hresult_text(result));
    }
};
held_back_glyphs_t held_back_glyphs;

// Queues the incoming quads, with the bounds given, under the key, and holds them back on the
// device.
HRESULT queue_incoming(IDirect3DDevice9& device, const batch_key_t& key, const float_rect_t& bounds)
{
    const int quads = static_cast<int>(incoming.size() / 4);
    batch_t* batch = joinable_batch(key, bounds, quads);
    if (!batch) {
        if (open_batches == max_open_batches) {
            const HRESULT result = flush_glyph_quads();
            if (FAILED(result))
                return result;
        }
        if (batches.size() == open_batches)
            batches.emplace_back();
        batch = &batches[open_batches++];
        batch->key = key;
    }
    batch->vertices.insert(batch->vertices.end(), incoming.begin(), incoming.end());
    batch->area.add(bounds);
    device.hold_back(held_back_glyphs);
    return S_OK;
}

} // namespace

HRESULT flush_glyph_quads()
{
    // Taken off the queue first: the draws' own device calls find nothing held back.
    const std::size_t count = std::exchange(open_batches, 0);
    if (count == 0)
        return S_OK;
    IDirect3DDevice9* device = font_environment().device;
    HRESULT result = device ? S_OK : E_FAIL;
    for (std::size_t i = 0; i < count; ++i) {
        batch_t& batch = batches[i];
        if (SUCCEEDED(result))
            result = draw_batch(device, batch);
        batch.vertices.clear();
        batch.area.clear();
    }
    return result;
}

HRESULT draw_glyph_quad(const font_texture_t& texture, const glyph_quad_t& quad, const RECT& clip,
                        const glyph_transform_t& transform, const POINT* offsets, int offset_count)
{
    IDirect3DDevice9* device = font_environment().device;
    if (!device)
        return E_FAIL;
    const float source_width = static_cast<float>(quad.source.right - quad.source.left);
    const float source_height = static_cast<float>(quad.source.bottom - quad.source.top);
    const float left = quad.x + transform.shift_x;
    const float top = quad.y + transform.shift_y;
    float_rect_t dest{left, top, left + source_width * quad.scale_x, top + source_height * quad.scale_y};
    if (dest.right <= clip.left || dest.left >= clip.right || dest.bottom <= clip.top || dest.top >= clip.bottom)
        return S_OK;

    float_rect_t source{static_cast<float>(quad.source.left), static_cast<float>(quad.source.top),
                        static_cast<float>(quad.source.right), static_cast<float>(quad.source.bottom)};
    const float texels_per_x = source_width / (dest.right - dest.left);
    const float texels_per_y = source_height / (dest.bottom - dest.top);
    if (dest.left < clip.left) {
        source.left += (clip.left - dest.left) * texels_per_x;
        dest.left = static_cast<float>(clip.left);
    }
    if (dest.right > clip.right) {
        source.right -= (dest.right - clip.right) * texels_per_x;
        dest.right = static_cast<float>(clip.right);
    }
    if (dest.top < clip.top) {
        source.top += (clip.top - dest.top) * texels_per_y;
        dest.top = static_cast<float>(clip.top);
    }
    if (dest.bottom > clip.bottom) {
        source.bottom -= (dest.bottom - clip.bottom) * texels_per_y;
        dest.bottom = static_cast<float>(clip.bottom);
    }
    const bool unscaled = quad.scale_x == 1.0f && quad.scale_y == 1.0f;
    if (unscaled)
        dest = {std::trunc(dest.left), std::trunc(dest.top), std::trunc(dest.right), std::trunc(dest.bottom)};

    // A8 holds no colour: the stage takes white from its constant instead.
    const batch_key_t key{&texture, texture.format() == D3DFMT_A8, transform.active || !unscaled};
    const POINT origin{0, 0};
    if (offset_count <= 0) {
        offsets = &origin;
        offset_count = 1;
    }
    const float_rect_t bounds =
        make_quads(dest, texture_coordinates(texture, source.left, source.top, source.right, source.bottom),
                   quad.colour, transform.angle, offsets, offset_count);
    return queue_incoming(*device, key, bounds);
}

HRESULT draw_texture_rect(const font_texture_t& texture, const RECT& destination, const RECT& source, D3DCOLOR colour)
{
    IDirect3DDevice9* device = font_environment().device;
    if (!device)
        return E_FAIL;
    const POINT origin{0, 0};
    const float_rect_t dest{static_cast<float>(destination.left), static_cast<float>(destination.top),
                            static_cast<float>(destination.right), static_cast<float>(destination.bottom)};
    const float_rect_t bounds =
        make_quads(dest,
                   texture_coordinates(texture, static_cast<float>(source.left), static_cast<float>(source.top),
                                       static_cast<float>(source.right), static_cast<float>(source.bottom)),
                   colour, 0.0f, &origin, 1);
    return queue_incoming(*device, {&texture}, bounds);
}

void forget_glyph_texture(const font_texture_t& texture)
{
    for (std::size_t i = 0; i < open_batches; ++i)
        if (batches[i].key.texture == &texture) {
            flush_glyph_quads();
            return;
        }
}

} // namespace orvane::d3d
