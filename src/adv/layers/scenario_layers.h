#pragma once
// The scenario scene: one process-wide list of named layers, each a textured or coloured quad
// with its own animation queue, sorted by priority and drawn low first.
#include "adv/layers/layer_commands.h"
#include "core/sprite_port.h"
#include "device/d3d/draw/d3d_plane.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

class D3DEffect;
class D3DTexture;

namespace orvane::adv {

// Layer and link names compare without regard to case.
bool SameLayerName(std::string_view a, std::string_view b);

class CLayer final : public D3DPlane, public command_target_t {
public:
    void capture_start(layer_command_t& command) override;
    void apply(const layer_command_t& command, double h) override;

    // The queue's step, then the shake, the texture scroll and the filter choice: 0 when the
    // layer is to go.
    int RunCommands(double dt);

    std::int32_t captured = 0;
    command_queue_t queue;
    float imageScaleX = 1, imageScaleY = 1;
    float shakeX = 0, shakeY = 0;
    float baseX = 0, baseY = 0;
    double shakeClock = 0;
    float scrollU = 0, scrollV = 0;
    // The rule's texture coordinates: 1 to be built at the next draw, -1 built, 0 none.
    std::int32_t ruleCoords = 0;
    std::int32_t mosaicSize = 0;
    float fillWidth = 0, fillHeight = 0; // a colour layer's quad
    float positionFactor = 1;
    // Raised while the layer is a hovered link, lowered when it is left or chosen.
    float highlight[2] = {0, 0};

private:
    ~CLayer() override = default;
    void set_position(float x, float y);
    void shake_step(double dt);
    void scroll_step(double dt);
    void choose_filter();

    bool moved_ = false; // in this step, for the filter choice
};

struct plane_release_t {
    void operator()(CLayer* layer) const { layer->Release(); }
};
using layer_ref_t = std::unique_ptr<CLayer, plane_release_t>;

// Play flags of a layer sprite's motions: looping, or once.
inline constexpr std::uint32_t motion_looping = 25;
inline constexpr std::uint32_t motion_once = 9;

// An animated sprite as a layer: the sprite layer's sprite with the scenario's queue.
class CSprite final : public command_target_t {
public:
    CSprite(std::string name, core::sprite_ptr sprite);

    void capture_start(layer_command_t& command) override;
    void apply(const layer_command_t& command, double h) override;
    // The queue's step, then the shake: 0 when the layer is to go.
    int RunCommands(double dt);

    core::sprite_t& sprite() const { return *sprite_; }

    std::string name;
    command_queue_t queue;
    float shakeX = 0, shakeY = 0;
    float baseX = 0, baseY = 0;
    double shakeClock = 0;

private:
    void set_position(float x, float y);

    core::sprite_ptr sprite_;
};

// A plane layer's rule transition: the rule image, and the effect that draws it when there is one.
struct layer_transition_t {
    layer_transition_t() = default;
    layer_transition_t(const layer_transition_t&) = delete;
    layer_transition_t& operator=(const layer_transition_t&) = delete;
    ~layer_transition_t() { release(); }
    void release();

    D3DEffect* effect = nullptr;
    const void* technique = nullptr;
    D3DTexture* ruleTexture = nullptr;
    float smooth = 0; // the edge's width; below 0 the rule modulates the layer
};

// Kind 3, a model's stand picture, is never made here (no model library); `_l2d_stand` still
// removes such entries.
enum layer_kind_t : std::int32_t { layer_plain = 0, layer_stand = 1, layer_sprite = 2, layer_model_stand = 3 };

struct layer_entry_t {
    std::int32_t kind = layer_plain;
    std::int32_t priority = 0;
    std::string name;
    layer_ref_t plane;
    std::unique_ptr<CSprite> sprite;
    bool inThumbnail = false;
    layer_transition_t transition;
    // A stand picture's stage position and the screen scale it was placed for.
    std::int32_t standPosition = 0;
    float standScale = 0;
};

// In insertion order until sorted; entries keep their addresses.
std::list<layer_entry_t>& layer_list();
// The last layer a script function touched; functions given no name take it.
std::string& last_layer_name();
// The layer a command names: "BG" when it names none (null from the program, empty from scripts).
inline const char* LayerNameOrBG(const char* name) { return name ? name : "BG"; }
inline std::string LayerNameOrBG(std::string name) { return name.empty() ? "BG" : name; }

// The first entry whose name begins with the prefix (without regard to case).
layer_entry_t* FindLayerEntry(std::string_view prefix);
// The plane of the first entry of that name (without regard to case).
CLayer* FindLayerPlane(std::string_view name);
// The sprite of the first sprite entry of that name (without regard to case).
CSprite* FindLayerSprite(std::string_view name);
// Null: every entry; "*name": every entry but that name; else every entry of that name.
void RemoveLayers(const char* name);
// A wait on a layer: 2 while it has animation commands, 1 when it has none, 0 without it.
int LayerWaitAnswer(std::string_view name);
// Every entry of that kind.
void RemoveLayersOfKind(std::int32_t kind);
layer_entry_t& AddLayerEntry(std::int32_t kind, std::string name, layer_ref_t plane, std::int32_t priority);

// Each replaces a layer of the same name; a null name means "BG".
HRESULT CreateColorLayer(const char* name, D3DCOLOR color, std::int32_t priority, float width, float height);
// A path "#name" copies that plane layer; any other is an image in the picture folder.
HRESULT LoadImageLayer(std::int32_t kind, const char* name, const char* path, std::int32_t priority, float scaleX,
                       float scaleY);

// A sprite of the sprite folder at the screen scale, or "#name" a copy of that sprite layer;
// null when there is none.
CSprite* CreateSpriteLayer(const char* name, const char* file);
// Numbers the names "sp%04d" of unnamed sprite layers.
int& sprite_layer_counter();
// `_sprite`: the sprite file (upper-cased) as the layer `name` ("sp%04d" when empty) at (x, y)
// of the 1280 × 720 layout, playing `label` when given (looping or once). Answers the layer's
// name.
std::string SpriteCommand(const std::string& file, const std::string& name, double x, double y,
                          const std::string& label, bool loop);

// `_trans`: the named layer's rule image from "trans\\" with the "transition" effect; an empty rule,
// no time or no shaders leave the effect off. False without such a layer.
bool SetLayerTransition(std::string_view name, const char* rule, double seconds);

// A copy of the back buffer (null source) or of a plane layer's texture, `scale` times its
// size, centred on the screen rectangle: S_FALSE when the named source does not exist.
HRESULT CaptureLayer(const char* name, const char* source, double scale, std::int32_t priority);
// The scene as drawn now, captured as the layer "FADE" above every other, fading out over the
// duration and then removed.
void Fade(double duration);
// The back buffer, or its `area`, stretched over the plane's whole texture.
HRESULT RecaptureBackBuffer(D3DPlane& layer, const RECT* area = nullptr, D3DTEXTUREFILTERTYPE filter = D3DTEXF_LINEAR);

// The capture the scenario draw refreshes once per whole interval.
struct capture_state_t {
    std::string layerName;
    double interval = 0; // seconds; 0 none
    double elapsed = 0;
};
capture_state_t& capture_state();
// Right after the scene is drawn: the periodic capture, when its time has come.
void RefreshPeriodicCapture();

// The sort of the update and the draw: priority ascending; equal priorities, larger x first.
void SortLayers();
// The scene's step: the clock mark, the sort, each queue; a layer whose queue ends goes.
void UpdateLayers(double dt);
// Stage 0 colour and alpha: texture × diffuse, as the scenario's 2D drawing wants them.
void SetTextureTimesDiffuse(IDirect3DDevice9* device);
// The process below (or the background colour), then the layers by priority, then the curtains.
void DrawLayers(double scale);
// Drawn by DrawLayers over the scenario's effects, before the curtains (the script's
// operation guides); start-up sets it.
std::function<void()>& scenario_overlay_draw();

} // namespace orvane::adv
