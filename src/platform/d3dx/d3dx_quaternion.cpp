#include "platform/d3dx/d3dx_quaternion.h"

#include <cmath>

D3DXQUATERNION* D3DXQuaternionRotationAxis(D3DXQUATERNION* out, const D3DXVECTOR3* axis, float angle)
{
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, axis);
    const float sine = std::sin(angle / 2);
    *out = {unit.x * sine, unit.y * sine, unit.z * sine, std::cos(angle / 2)};
    return out;
}

D3DXQUATERNION* D3DXQuaternionMultiply(D3DXQUATERNION* out, const D3DXQUATERNION* first, const D3DXQUATERNION* second)
{
    const D3DXQUATERNION& a = *first;
    const D3DXQUATERNION& b = *second;
    *out = {b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y, //
            b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x, //
            b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w, //
            b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z};
    return out;
}

D3DXQUATERNION* D3DXQuaternionNormalize(D3DXQUATERNION* out, const D3DXQUATERNION* q)
{
    const float length = std::sqrt(q->x * q->x + q->y * q->y + q->z * q->z + q->w * q->w);
    if (length == 0.0f) {
        *out = {0, 0, 0, 0};
        return out;
    }
    *out = {q->x / length, q->y / length, q->z / length, q->w / length};
    return out;
}

D3DXQUATERNION* D3DXQuaternionSlerp(D3DXQUATERNION* out, const D3DXQUATERNION* a, const D3DXQUATERNION* b, float t)
{
    float dot = a->x * b->x + a->y * b->y + a->z * b->z + a->w * b->w;
    float sign = 1.0f;
    if (dot < 0.0f) {
        dot = -dot;
        sign = -1.0f;
    }
    float from = 1.0f - t;
    float to = t;
    if (dot < 0.9999f) {
        const float angle = std::acos(dot);
        const float sine = std::sin(angle);
        from = std::sin(from * angle) / sine;
        to = std::sin(to * angle) / sine;
    }
    to *= sign;
    *out = {from * a->x + to * b->x, from * a->y + to * b->y, from * a->z + to * b->z, from * a->w + to * b->w};
    return out;
}

D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* out, const D3DXQUATERNION* q)
{
    const float x = q->x, y = q->y, z = q->z, w = q->w;
    *out = D3DXMATRIX(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0, //
                      2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0, //
                      2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0, //
                      0, 0, 0, 1);
    return out;
}

D3DXQUATERNION* D3DXQuaternionRotationMatrix(D3DXQUATERNION* out, const D3DXMATRIX* m)
{
    const float trace = m->_11 + m->_22 + m->_33;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        *out = {(m->_23 - m->_32) / s, (m->_31 - m->_13) / s, (m->_12 - m->_21) / s, 0.25f * s};
    } else if (m->_11 > m->_22 && m->_11 > m->_33) {
        const float s = std::sqrt(1.0f + m->_11 - m->_22 - m->_33) * 2.0f;
        *out = {0.25f * s, (m->_12 + m->_21) / s, (m->_13 + m->_31) / s, (m->_23 - m->_32) / s};
    } else if (m->_22 > m->_33) {
        const float s = std::sqrt(1.0f + m->_22 - m->_11 - m->_33) * 2.0f;
        *out = {(m->_12 + m->_21) / s, 0.25f * s, (m->_23 + m->_32) / s, (m->_31 - m->_13) / s};
    } else {
        const float s = std::sqrt(1.0f + m->_33 - m->_11 - m->_22) * 2.0f;
        *out = {(m->_13 + m->_31) / s, (m->_23 + m->_32) / s, 0.25f * s, (m->_12 - m->_21) / s};
    }
    return out;
}

D3DXMATRIX* D3DXMatrixTransformationSRT(D3DXMATRIX* out, const D3DXVECTOR3* scale, const D3DXQUATERNION* rotation,
                                        const D3DXVECTOR3* translation)
{
    D3DXMATRIX turn;
    D3DXMatrixRotationQuaternion(&turn, rotation);
    for (int column = 0; column < 3; ++column) {
        turn.m[0][column] *= scale->x;
        turn.m[1][column] *= scale->y;
        turn.m[2][column] *= scale->z;
    }
    turn._41 = translation->x;
    turn._42 = translation->y;
    turn._43 = translation->z;
    *out = turn;
    return out;
}

D3DXQUATERNION* D3DXQuaternionRotationYawPitchRoll(D3DXQUATERNION* out, float yaw, float pitch, float roll)
{
    const float sy = std::sin(yaw * 0.5f), cy = std::cos(yaw * 0.5f);
    const float sp = std::sin(pitch * 0.5f), cp = std::cos(pitch * 0.5f);
    const float sr = std::sin(roll * 0.5f), cr = std::cos(roll * 0.5f);
    out->x = sy * cp * sr + cy * sp * cr;
    out->y = sy * cp * cr - cy * sp * sr;
    out->z = cy * cp * sr - sy * sp * cr;
    out->w = cy * cp * cr + sy * sp * sr;
    return out;
}

D3DXMATRIX* D3DXMatrixAffineTransformation(D3DXMATRIX* out, float scaling, const D3DXVECTOR3* centre,
                                           const D3DXQUATERNION* rotation, const D3DXVECTOR3* translation)
{
    const D3DXVECTOR3 uniform(scaling, scaling, scaling);
    return D3DXMatrixTransformation(out, nullptr, nullptr, &uniform, centre, rotation, translation);
}

HRESULT D3DXMatrixDecompose(D3DXVECTOR3* scale, D3DXQUATERNION* rotation, D3DXVECTOR3* translation,
                            const D3DXMATRIX* m)
{
    *translation = {m->_41, m->_42, m->_43};
    const D3DXVECTOR3 rows[3] = {{m->_11, m->_12, m->_13}, {m->_21, m->_22, m->_23}, {m->_31, m->_32, m->_33}};
    *scale = {D3DXVec3Length(&rows[0]), D3DXVec3Length(&rows[1]), D3DXVec3Length(&rows[2])};
    if (scale->x == 0.0f || scale->y == 0.0f || scale->z == 0.0f)
        return E_FAIL;
    D3DXMATRIX pure;
    D3DXMatrixIdentity(&pure);
    const float lengths[3] = {scale->x, scale->y, scale->z};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            pure.m[row][column] = m->m[row][column] / lengths[row];
    D3DXQuaternionRotationMatrix(rotation, &pure);
    D3DXQuaternionNormalize(rotation, rotation);
    return S_OK;
}

D3DXMATRIX* D3DXMatrixTransformation(D3DXMATRIX* out, const D3DXVECTOR3* scaling_center,
                                     const D3DXQUATERNION* scaling_rotation, const D3DXVECTOR3* scaling,
                                     const D3DXVECTOR3* rotation_center, const D3DXQUATERNION* rotation,
                                     const D3DXVECTOR3* translation)
{
    const D3DXVECTOR3 origin(0, 0, 0);
    const D3DXVECTOR3& sc = scaling_center ? *scaling_center : origin;
    const D3DXVECTOR3& rc = rotation_center ? *rotation_center : origin;
    D3DXMATRIX to_scaling_center, axes, axes_back, scale, from_scaling_center, to_rotation_center, turn,
        from_rotation_center, move;
    D3DXMatrixTranslation(&to_scaling_center, -sc.x, -sc.y, -sc.z);
    D3DXMatrixTranslation(&from_scaling_center, sc.x, sc.y, sc.z);
    D3DXMatrixIdentity(&axes);
    D3DXMatrixIdentity(&axes_back);
    if (scaling_rotation) {
        const D3DXQUATERNION& q = *scaling_rotation;
        const D3DXQUATERNION inverse(-q.x, -q.y, -q.z, q.w);
        D3DXMatrixRotationQuaternion(&axes, scaling_rotation);
        D3DXMatrixRotationQuaternion(&axes_back, &inverse);
    }
    D3DXMatrixIdentity(&scale);
    if (scaling)
        D3DXMatrixScaling(&scale, scaling->x, scaling->y, scaling->z);
    D3DXMatrixTranslation(&to_rotation_center, -rc.x, -rc.y, -rc.z);
    D3DXMatrixTranslation(&from_rotation_center, rc.x, rc.y, rc.z);
    D3DXMatrixIdentity(&turn);
    if (rotation)
        D3DXMatrixRotationQuaternion(&turn, rotation);
    D3DXMatrixIdentity(&move);
    if (translation)
        D3DXMatrixTranslation(&move, translation->x, translation->y, translation->z);
    *out = to_scaling_center * axes_back * scale * axes * from_scaling_center * to_rotation_center * turn *
           from_rotation_center * move;
    return out;
}
