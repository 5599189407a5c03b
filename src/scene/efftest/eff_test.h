#pragma once
// The effect test scene: a field with its walkable surface, one walking character (a sprite or a
// model) steered by the player, and a camera following it. Scripts open it below the scenario
// process; it runs while on top of the process stack.
#include "scene/collision/collision_walk.h"
#include "scene/efftest/game_main.h"

#include <memory>

namespace orvane::scene {
class CCollision;
}

namespace pellis {

class CCameraObj;
class CEffFieldObj;
class CObject;

inline constexpr int efftest_field_id = -1;
inline constexpr int efftest_character_id = -10;
inline constexpr int efftest_camera_id = -20;

class CEffTest : public CGameMain {
public:
    CEffTest();
    ~CEffTest() override;

    // The field (its mesh and settings text, its "wayB" walkable surface), the character and the
    // camera, settled by 30 updates. False, with a log line, when the field or the character
    // did not load.
    bool Create(const char* field_name, const char* character_name);
    // One more mesh in the field, placed by position, scale and rotation (radians, x pitch,
    // y yaw, z roll); false without a field or when it does not load.
    bool AddObject(const char* mesh_name, float x, float y, float z, float sx, float sy, float sz, float rx, float ry,
                   float rz);
    void Update(double dt) override;
    void Draw() override;
    int OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override;

    // One step of the player's control (only while the test is on top).
    void ControlStep(double dt);

    double action_lock = 0;
    orvane::scene::CCollision* collision = nullptr; // one reference
    orvane::scene::SWalkState walker{D3DXVECTOR3(0, 0, 0), 2.0f, 4.0f};
    bool reground = false;
    std::weak_ptr<CEffFieldObj> field;
    std::weak_ptr<CObject> character;
    double speed_factor = 1.0;
    std::weak_ptr<CCameraObj> camera;
    bool outline_overlay = false;

private:
    bool character_is_sprite() const;
    void follow_with_camera(double step);
};

// The special animation the control chose (0 none, 1-10) and whether it loops; kept between
// steps and scenes.
struct efftest_special_t {
    int action = 0;
    bool loop = false;
};
efftest_special_t& efftest_special();
// The developer command's switch, toggled by typing "testmode".
bool& efftest_test_mode();

} // namespace pellis
