#pragma once
// The object that owns the field of a scene: its field maps, loaded with the process-wide field
// settings, the models and effects advanced every update, the field drawn with the scene
// objects and the effect groups at fixed stages between its passes, and an optional zooming
// after-image of the previous frame laid over the picture.
#include "core/layer3d_ports.h"
#include "scene/objects/object.h"

#include <array>
#include <memory>
#include <vector>

class D3DTexture;

namespace orvane::scene {
class CFieldMap;
}

namespace pellis {

class CFieldObj : public CObject {
public:
    // Frame-flag bits: a capture waits to be drawn; bits 1-6 skip a step of the draw's set-up.
    enum frame_flag_t : std::uint8_t {
        captured = 0x1,
        keep_camera = 0x2,
        keep_projection = 0x4,
        keep_lights = 0x8,
        keep_ambient = 0x10,
        keep_specular = 0x20,
        keep_fog = 0x40,
    };

    CFieldObj();
    ~CFieldObj() override;

    void Unload() override;
    // The mesh (data name, category 21) with the material text beside it; selects its first
    // animation. False, leaving the object empty, when it does not load.
    bool Load(const char* name) override;
    // Shake, models, effects and the after-image capture; nothing without a map or while
    // inactive.
    void Update(double dt) override;
    // Asked before each stage's work; 0 skips it.
    virtual int IsRenderEnabled(int stage, std::uint32_t pass_id, orvane::core::field_map_t* map);
    // The field over the viewport (null: the whole back buffer) into the target (null: the back
    // buffer); nothing while invisible or without a map.
    virtual void DrawField(const RECT* viewport, D3DTexture* target);

    // The settings text beside a mesh ("abc.x" gives "abc_env.txt") into the process-wide field
    // settings, which start from their defaults; false (the defaults kept) when it fails.
    static bool LoadSettings(const char* mesh_path);
    // One more mesh placed by the matrix; empty when it does not load.
    std::weak_ptr<orvane::scene::CFieldMap> AddMesh(const char* path, const D3DXMATRIX* placement);
    // The field renderer's hook: the stage's scene objects and effect groups. Always 1.
    int RenderStage(int stage, std::uint32_t pass_id, orvane::core::field_map_t* map);

    const std::vector<std::shared_ptr<orvane::scene::CFieldMap>>& maps() const { return maps_; }
    D3DTexture* after_image() const { return after_image_.get(); }
    // The seconds every field object's updates have added, the after-image's capture clock.
    static double& capture_clock();

    std::uint8_t frame_flags = 0;
    float after_image_zoom = 1.02f;
    float after_image_strength = 0;
    float zoom_centre_x = 0.5f, zoom_centre_y = 0.5f;
    float shake_amplitude = 0;

private:
    void capture_after_image(double dt);
    void set_up_view(const D3DVIEWPORT9& viewport);
    void draw_after_image();

    std::vector<std::shared_ptr<orvane::scene::CFieldMap>> maps_;
    std::shared_ptr<D3DTexture> after_image_;
};

// Where an after-image of W x H zoomed by z about the fraction (cx, cy) is drawn: left, top,
// right, bottom.
std::array<float, 4> after_image_rect(float width, float height, float zoom, float centre_x, float centre_y);

} // namespace pellis
