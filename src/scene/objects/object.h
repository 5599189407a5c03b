#pragma once
// The objects of a field scene: the field, models, sprites and the camera share one base with a
// parameter block, an id, integer values, flags and the transform and colour channels each kind
// turns into its own drawing. Every live object is in one scene-object list.
#include "core/field_setting.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pellis {

enum object_kind_t : std::int32_t { object_sprite = 2, object_model = 3, object_field = 5, object_camera = 6 };

struct SObjectParam {
    std::int32_t word0 = 0;
    std::int32_t word1 = 0;
    std::int32_t kind = 0;
    char text1[64] = {};
    char text2[32] = {};
    std::int32_t directions = 0; // sprite direction scheme: 1, 2, 4, 8, -1, -2, -4 or -8
    float size_factor = 1.0f;    // k: multiplies sprites' and models' scale and the extent
    float footprint = 0;         // radius before k
    float reserved = 0;
    float lift = 0;              // added to the drawn height and the extent's height
    float height = 0;            // before k
};

class CObject {
public:
    enum flag_t : std::uint8_t { active = 0x1, visible = 0x2, remove_requested = 0x4 };

    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject() = default;

    virtual void Unload() {}
    virtual bool Load(const char* name);
    virtual D3DXVECTOR3 GetExtent();
    virtual void SetOffset(float x, float y, float z) { SetOffset(D3DXVECTOR3(x, y, z)); }
    virtual void SetOffset(const D3DXVECTOR3& offset) { offset_ = offset; }
    virtual void SetPosition(float x, float y, float z) { SetPosition(D3DXVECTOR3(x, y, z)); }
    virtual void SetPosition(const D3DXVECTOR3& position) { position_ = position; }
    virtual void SetScale(float x, float y, float z) { SetScale(D3DXVECTOR3(x, y, z)); }
    virtual void SetScale(const D3DXVECTOR3& scale) { scale_ = scale; }
    virtual void SetRotationXYZ(float x, float y, float z) { SetRotation(D3DXVECTOR3(x, y, z)); }
    virtual void SetPivot(const D3DXVECTOR3& pivot) { pivot_ = pivot; }
    // Note the order: yaw, pitch, roll here; (pitch, yaw, roll) in the vector.
    virtual void SetRotation(float yaw, float pitch, float roll) { SetRotation(D3DXVECTOR3(pitch, yaw, roll)); }
    virtual void SetRotation(const D3DXVECTOR3& rotation) { rotation_ = rotation; }
    virtual void SetColor(float r, float g, float b, float a) { SetColor(D3DXVECTOR4(r, g, b, a)); }
    virtual void SetColor(const D3DXVECTOR4& color) { color_ = color; }
    virtual D3DXVECTOR3* GetOffset() { return &offset_; }
    virtual D3DXVECTOR3* GetPosition() { return &position_; }
    virtual D3DXVECTOR3* GetScale() { return &scale_; }
    virtual D3DXVECTOR3* GetPivot() { return &pivot_; }
    virtual D3DXVECTOR3* GetRotation() { return &rotation_; }
    virtual D3DXVECTOR4* GetColor() { return &color_; }
    virtual void SetYaw(float yaw) { SetRotation(yaw, rotation_.x, rotation_.z); }
    // Eighths of a turn; any integer, taken modulo 8.
    virtual void SetDirection(int direction);
    virtual float GetYaw() { return rotation_.y; }
    virtual int GetDirection();
    virtual void ClearAnimation() {}
    virtual void PlayAnimation(const char* /*name*/, bool /*loop*/, double /*start*/) {}
    virtual double GetAnimationLength(const char* /*name*/) { return 0; }
    virtual void SetSpeed(double speed) { speed_ = speed; }
    virtual double GetSpeed() { return speed_; }
    virtual void Update(double /*dt*/) {}
    virtual void Draw(int /*pass*/, int /*group*/) {}
    virtual void DrawShadow() {}
    virtual void SaveCamera() {}
    virtual void RestoreCamera() {}

    // The value slots grow to hold `index`, new slots 0.
    void SetValue(std::size_t index, std::int32_t value);

    SObjectParam param;
    std::int32_t id = 0;
    std::vector<std::int32_t> values;
    std::uint8_t flags = active | visible;

protected:
    D3DXVECTOR3 offset_{0, 0, 0};
    D3DXVECTOR3 position_{0, 0, 0};
    D3DXVECTOR3 scale_{1, 1, 1};
    D3DXVECTOR3 pivot_{0, 0, 0};
    D3DXVECTOR3 rotation_{0, 0, 0}; // x pitch, y yaw, z roll
    D3DXVECTOR4 color_{1, 1, 1, 1};
    double speed_ = 1.0;
};

using object_ptr = std::shared_ptr<CObject>;

// Every live scene object in insertion order; a scene owns its objects through it.
std::vector<object_ptr>& scene_objects();
// The field settings the field object loads and the camera object steers.
orvane::core::SFieldSetting& field_setting();

// A sprite (kind 2) or model (kind 3) object loaded from `name` and appended to the list; empty
// for another kind or a failed load.
object_ptr CreateObject(std::int32_t kind, const char* name);
// The list's entry holding the object, or empty.
object_ptr FindObject(const CObject* object);

// The value brought into [0, period).
float WrapAngle(float value, float period);
// The eighth of a turn the yaw points into: 0 for the sector of +-22.5 degrees around 0.
int YawToDirection(float yaw);

} // namespace pellis
