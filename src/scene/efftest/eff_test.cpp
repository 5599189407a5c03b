#include "scene/efftest/eff_test.h"

#include "app/cursor/mouse_cursor.h"
#include "app/process/process.h"
#include "core/layer3d_ports.h"
#include "device/d3d/app/d3d_app.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "platform/d3dx/d3dx_quaternion.h"
#include "platform/dinput/dik.h"
#include "platform/win/messages.h"
#include "scene/collision/collision.h"
#include "scene/efftest/eff_field_object.h"
#include "scene/efftest/efftest_input.h"
#include "scene/objects/camera_object.h"

#include <algorithm>

namespace pellis {
namespace {

constexpr int mesh_category = 21;
constexpr int sprite_category = 6;
constexpr double settling_step = 1.0 / 30;
constexpr int settling_updates = 30;
constexpr double longest_step = 1.0 / 12;
constexpr double fast_forward = 4;
constexpr float look_height = 2.6666667f;
constexpr int pad_fast_button = 2;

// The object of the list with the id, first match.
object_ptr object_with_id(int id)
{
    for (const object_ptr& object : scene_objects())
        if (object->id == id)
            return object;
    return {};
}

} // namespace

efftest_special_t& efftest_special()
{
    static efftest_special_t special;
    return special;
}

bool& efftest_test_mode()
{
    static bool on = false;
    return on;
}

CEffTest::CEffTest() : CGameMain("EffTest") {}

CEffTest::~CEffTest()
{
    scene_objects().clear();
    orvane::core::effect_port().clear_effects();
    if (collision)
        collision->Release();
    collision = nullptr;
}

bool CEffTest::character_is_sprite() const
{
    const std::shared_ptr<CObject> walker_object = character.lock();
    return walker_object && walker_object->param.kind == object_sprite;
}

bool CEffTest::Create(const char* field_name, const char* character_name)
{
    const std::string field_text = field_name ? field_name : "";
    auto made_field = std::make_shared<CEffFieldObj>();
    CFieldObj::LoadSettings(field_text.c_str());
    const bool field_loaded = made_field->Load(field_text.c_str());
    if (field_loaded)
        scene_objects().push_back(made_field);
    made_field->id = efftest_field_id;
    field = made_field;

    const std::string way = orvane::resolve_data_name(mesh_category, field_text + "wayB");
    orvane::scene::CCollision* loaded = nullptr;
    if (!way.empty() && SUCCEEDED(orvane::scene::Collision_Load(&loaded, way.c_str())) && loaded) {
        collision = loaded;
        walker = orvane::scene::SWalkState(D3DXVECTOR3(0, 0, 0), 0.1f, 4.0f);
        const D3DXVECTOR3 origin(0, 0, 0);
        collision->Place(&walker, &origin);
    }

    const std::string name = character_name ? character_name : "";
    const std::string sprite_path = orvane::resolve_data_name(sprite_category, name);
    orvane::pak_find_record_a found;
    const bool sprite = !sprite_path.empty() && orvane::find_first_file_any(sprite_path, &found, nullptr);
    const object_ptr walker_object = CreateObject(sprite ? object_sprite : object_model, name.c_str());
    character = walker_object;
    if (walker_object) {
        walker_object->id = efftest_character_id;
        walker_object->param.directions = sprite ? 4 : 0;
        walker_object->param.footprint = sprite ? 2.0f : 1.0f;
        walker_object->param.height = 8.0f;
        walker_object->SetOffset(collision ? walker.position : D3DXVECTOR3(0, 0, 0));
        walker_object->SetScale(1, 1, 1);
        walker_object->SetDirection(sprite ? 4 : 2);
        walker_object->PlayAnimation(sprite ? "STAND_%d" : "STAND", true, 0);
    }
    if (const std::shared_ptr<CCameraObj> made_camera = CreateCamera()) {
        made_camera->id = efftest_camera_id;
        made_camera->SetFollowTarget(efftest_character_id);
        camera = made_camera;
    }
    for (int i = 0; i < settling_updates; ++i)
        Update(settling_step);

    if (walker_object && field_loaded)
        return true;
    orvane::log_printf("error: is not 3d-data. %d %d", walker_object ? 1 : 0, field_loaded ? 1 : 0);
    return false;
}

bool CEffTest::AddObject(const char* mesh_name, float x, float y, float z, float sx, float sy, float sz, float rx,
                         float ry, float rz)
{
    const std::shared_ptr<CEffFieldObj> owner = field.lock();
    if (!owner)
        return false;
    D3DXQUATERNION turn;
    D3DXQuaternionRotationYawPitchRoll(&turn, ry, rx, rz);
    const D3DXVECTOR3 scaling(sx, sy, sz), translation(x, y, z);
    D3DXMATRIX placement;
    D3DXMatrixTransformation(&placement, nullptr, nullptr, &scaling, nullptr, &turn, &translation);
    return !owner->AddMesh(mesh_name, &placement).expired();
}

void CEffTest::Update(double dt)
{
    const bool on_top = CProcess::IsTop(name.c_str());
    const efftest_input_t input;
    if (input.ctrl() || input.pad(pad_fast_button))
        dt *= fast_forward;
    const double step = std::min(dt, longest_step);
    if (on_top)
        ControlStep(step);
    const std::shared_ptr<CObject> walker_object = character.lock();
    // By index: an update may add objects behind the ones updated.
    for (std::size_t i = 0; i < scene_objects().size(); ++i) {
        const object_ptr object = scene_objects()[i];
        if (object->param.kind != object_camera)
            object->Update(object == walker_object ? step * speed_factor : step);
    }
    if (input.shift() && input.key_pressed(DIK_H))
        outline_overlay = !outline_overlay;
    follow_with_camera(step);
    action_lock = std::max(0.0, action_lock - step);
    if (on_top && !CProcess::IsTop(name.c_str())) {
        anchor_x = anchor_y = -1;
        wait_for_release = true;
    }
    std::erase_if(scene_objects(), [](const object_ptr& object) { return object->flags & CObject::remove_requested; });
}

// No object keeps a list of moving entries, so the camera always follows through the field
// settings' camera.
void CEffTest::follow_with_camera(double)
{
    const std::shared_ptr<CCameraObj> follower = camera.lock();
    const std::shared_ptr<CObject> walker_object = character.lock();
    object_ptr target;
    if (follower)
        target = follower->GetFollowTarget() != 0 ? object_with_id(follower->GetFollowTarget()) : nullptr;
    else
        target = walker_object;
    if (!target || target != walker_object)
        return;
    const D3DXVECTOR3 look = *walker_object->GetOffset() + D3DXVECTOR3(0, look_height, 0);
    orvane::graphic::raw_camera_t& settings_camera = field_setting().camera;
    settings_camera[orvane::graphic::raw_camera_t::x] = look.x;
    settings_camera[orvane::graphic::raw_camera_t::y] = look.y;
    settings_camera[orvane::graphic::raw_camera_t::z] = look.z;
    if (follower)
        follower->LoadFieldCamera();
}

void CEffTest::Draw()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const D3DApp* app = D3D_GetApp();
    if (!device || !app)
        return;
    D3D_SetRenderTarget(nullptr);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    if (const std::shared_ptr<CEffFieldObj> owner = field.lock()) {
        const D3DVIEWPORT9& v = app->viewport;
        const RECT rect{LONG(v.X), LONG(v.Y), LONG(v.X + v.Width), LONG(v.Y + v.Height)};
        owner->DrawField(&rect, nullptr);
    }
}

int CEffTest::OnMessage(const void*, std::uint32_t message, std::uintptr_t, std::intptr_t)
{
    if (message == WM_MOUSEMOVE && CProcess::IsTop(name.c_str()) && orvane::app::mouse_cursor().cursor_mode == 0)
        orvane::app::request_cursor(1);
    return 1;
}

} // namespace pellis
