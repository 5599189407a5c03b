#include "adv/layers/scenario_layers.h"

#include "adv/scenario/resource_categories.h"
#include "adv/scenario/scenario_state.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/runtime/clock.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace orvane::adv {

namespace {

layer_ref_t new_layer()
{
    return layer_ref_t(new CLayer());
}

// The plane's state a copy takes over; the texture is shared.
HRESULT copy_layer(CLayer& copy, std::string_view source_name)
{
    const CLayer* source = FindLayerPlane(source_name);
    if (!source || source->vertices.empty())
        return E_FAIL;
    copy.texture = source->texture;
    if (copy.texture) {
        copy.texture->AddRef();
        copy.flags |= D3DPlane::holds_texture;
    }
    copy.width = source->width;
    copy.height = source->height;
    std::copy(std::begin(source->pivot), std::end(source->pivot), copy.pivot);
    std::copy(std::begin(source->position), std::end(source->position), copy.position);
    std::copy(std::begin(source->scale), std::end(source->scale), copy.scale);
    copy.rotation = source->rotation;
    copy.color = source->color;
    copy.filter = source->filter;
    copy.src_blend = source->src_blend;
    copy.dest_blend = source->dest_blend;
    copy.queue = source->queue;
    copy.imageScaleX = source->imageScaleX;
    copy.imageScaleY = source->imageScaleY;
    copy.shakeX = source->shakeX;
    copy.shakeY = source->shakeY;
    copy.baseX = source->baseX;
    copy.baseY = source->baseY;
    copy.scrollU = source->scrollU;
    copy.scrollV = source->scrollV;
    copy.positionFactor = source->positionFactor;
    return copy.CreateVB(source->primitive_type, source->fvf, source->vertices.data(), source->vertex_count, 0,
                         D3DPOOL_SYSTEMMEM);
}

HRESULT load_image(CLayer& layer, std::int32_t kind, const char* path, float scaleX, float scaleY)
{
    const char* file = resolve_resource_path(data_path_table, picture_category, path);
    HRESULT result = file ? layer.LoadTexture(file, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED) : E_FAIL;
    if (FAILED(result)) {
        log_printf("File not found. [%s]", path);
        return result;
    }
    const float w = float(layer.width), h = float(layer.height);
    // The pivot and the position are in screen pixels, as the quad is: the layer's top left
    // corner on the screen rectangle's, its pivot at the image's centre on the screen.
    const float screen_scale = kind == layer_stand ? 1.0f : float(core::view_scale());
    layer.pivot[0] = w * screen_scale / 2;
    layer.pivot[1] = h * screen_scale / 2;
    const core::view_rect_t& screen = core::view_rect();
    layer.baseX = layer.position[0] = float(screen.left) + layer.pivot[0];
    layer.baseY = layer.position[1] = float(screen.top) + layer.pivot[1];
    layer.imageScaleX = scaleX;
    layer.imageScaleY = scaleY;
    const float qw = w * scaleX * screen_scale, qh = h * scaleY * screen_scale;
    const float u = w / float(layer.texture->tex_width) * scaleX, v = h / float(layer.texture->tex_height) * scaleY;
    const TVertex quad[4] = {{-0.5f, -0.5f, 0, 1, layer.color, 0, 0},
                             {qw - 0.5f, -0.5f, 0, 1, layer.color, u, 0},
                             {-0.5f, qh - 0.5f, 0, 1, layer.color, 0, v},
                             {qw - 0.5f, qh - 0.5f, 0, 1, layer.color, u, v}};
    return layer.CreateVB(D3DPT_TRIANGLESTRIP, TVERTEX_FVF, quad, 4, 0, D3DPOOL_SYSTEMMEM);
}

float entry_x(const layer_entry_t& entry) { return entry.plane ? entry.plane->position[0] : 0.0f; }

} // namespace

bool SameLayerName(std::string_view a, std::string_view b)
{
    return platform::text::compare_no_case(a, b) == 0;
}

std::list<layer_entry_t>& layer_list()
{
    static std::list<layer_entry_t> list;
    return list;
}

std::string& last_layer_name()
{
    static std::string name;
    return name;
}

layer_entry_t* FindLayerEntry(std::string_view prefix)
{
    for (layer_entry_t& entry : layer_list())
        if (entry.name.size() >= prefix.size() && SameLayerName(std::string_view(entry.name).substr(0, prefix.size()), prefix))
            return &entry;
    return nullptr;
}

CLayer* FindLayerPlane(std::string_view name)
{
    for (layer_entry_t& entry : layer_list())
        if (entry.plane && SameLayerName(entry.name, name))
            return entry.plane.get();
    return nullptr;
}

void RemoveLayers(const char* name)
{
    if (!name) {
        layer_list().clear();
        return;
    }
    const std::string_view given(name);
    const bool all_but = !given.empty() && given[0] == '*';
    const std::string_view kept = all_but ? given.substr(1) : given;
    layer_list().remove_if([&](const layer_entry_t& entry) { return SameLayerName(entry.name, kept) != all_but; });
}

void RemoveLayersOfKind(std::int32_t kind)
{
    layer_list().remove_if([&](const layer_entry_t& entry) { return entry.kind == kind; });
}

int LayerWaitAnswer(std::string_view name)
{
    const command_queue_t* queue = nullptr;
    if (const CLayer* layer = FindLayerPlane(name))
        queue = &layer->queue;
    else if (const CSprite* sprite = FindLayerSprite(name))
        queue = &sprite->queue;
    return !queue ? 0 : queue->commands.empty() ? 1 : 2;
}

layer_entry_t& AddLayerEntry(std::int32_t kind, std::string name, layer_ref_t plane, std::int32_t priority)
{
    layer_entry_t& entry = layer_list().emplace_back();
    entry.kind = kind;
    entry.priority = priority;
    entry.name = std::move(name);
    entry.plane = std::move(plane);
    return entry;
}

HRESULT CreateColorLayer(const char* name, D3DCOLOR color, std::int32_t priority, float width, float height)
{
    const char* layer_name = LayerNameOrBG(name);
    RemoveLayers(layer_name);
    layer_ref_t layer = new_layer();
    const float s = float(core::view_scale());
    const float w = width * s, h = height * s;
    const TVertex quad[4] = {{-0.5f, -0.5f, 0.1f, 1, color, 0, 0},
                             {w - 0.5f, -0.5f, 0.1f, 1, color, 1, 0},
                             {-0.5f, h - 0.5f, 0.1f, 1, color, 0, 1},
                             {w - 0.5f, h - 0.5f, 0.1f, 1, color, 1, 1}};
    const HRESULT result = layer->CreateVB(D3DPT_TRIANGLESTRIP, TVERTEX_FVF, quad, 4, 0, D3DPOOL_SYSTEMMEM);
    if (FAILED(result))
        return result;
    layer->color = color;
    layer->fillWidth = w;
    layer->fillHeight = h;
    const core::view_rect_t& screen = core::view_rect();
    layer->baseX = layer->position[0] = float(screen.left);
    layer->baseY = layer->position[1] = float(screen.top);
    layer->flags |= D3DPlane::positions_changed;
    layer->SetName(layer_name);
    AddLayerEntry(layer_plain, layer_name, std::move(layer), priority);
    return S_OK;
}

HRESULT LoadImageLayer(std::int32_t kind, const char* name, const char* path, std::int32_t priority, float scaleX,
                       float scaleY)
{
    const char* layer_name = LayerNameOrBG(name);
    const std::string source = path ? path : "";
    layer_ref_t layer = new_layer();
    // A copy reads its source before the old layer of this name goes: "#BG" may name itself.
    if (!source.empty() && source[0] == '#') {
        const HRESULT result = copy_layer(*layer, std::string_view(source).substr(1));
        RemoveLayers(layer_name);
        if (FAILED(result))
            return result;
    } else {
        RemoveLayers(layer_name);
        if (const HRESULT result = load_image(*layer, kind, source.c_str(), scaleX, scaleY); FAILED(result))
            return result;
    }
    layer->flags |= D3DPlane::positions_changed;
    layer->SetName(layer_name);
    AddLayerEntry(kind, layer_name, std::move(layer), priority);
    return S_OK;
}

void SortLayers()
{
    layer_list().sort([](const layer_entry_t& a, const layer_entry_t& b) {
        if (a.priority != b.priority)
            return a.priority < b.priority;
        return a.plane && b.plane && entry_x(a) > entry_x(b);
    });
}

void UpdateLayers(double dt)
{
    scenario_state_t& state = scenario_state();
    if (state.clockMark) {
        const double now = query_clock();
        dt = now - state.clockMarkTimes[0];
        state.clockMarkTimes[0] = now;
    }
    SortLayers();
    std::list<layer_entry_t>& list = layer_list();
    for (auto entry = list.begin(); entry != list.end();) {
        const bool ended = entry->plane ? entry->plane->RunCommands(dt) == 0
                                        : entry->sprite && entry->sprite->RunCommands(dt) == 0;
        if (ended)
            entry = list.erase(entry);
        else
            ++entry;
    }
    if (capture_state().interval > 0)
        capture_state().elapsed += dt;
}

} // namespace orvane::adv
