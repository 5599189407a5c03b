#include "platform/d3dx/d3dx_math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>

D3DXMATRIX D3DXMATRIX::operator*(const D3DXMATRIX& other) const
{
    D3DXMATRIX product;
    D3DXMatrixMultiply(&product, this, &other);
    return product;
}

bool D3DXMATRIX::operator==(const D3DXMATRIX& other) const
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (m[row][column] != other.m[row][column])
                return false;
    return true;
}

float D3DXVec3Dot(const D3DXVECTOR3* a, const D3DXVECTOR3* b)
{
    return a->x * b->x + a->y * b->y + a->z * b->z;
}

float D3DXVec3LengthSq(const D3DXVECTOR3* v)
{
    return D3DXVec3Dot(v, v);
}

float D3DXVec3Length(const D3DXVECTOR3* v)
{
    return std::sqrt(D3DXVec3LengthSq(v));
}

HRESULT D3DXComputeBoundingSphere(const D3DXVECTOR3* first, DWORD count, DWORD stride, D3DXVECTOR3* center,
                                  float* radius)
{
    if (!first || !center || !radius || count == 0)
        return D3DERR_INVALIDCALL;
    const auto position = [&](DWORD i) {
        D3DXVECTOR3 point;
        std::memcpy(&point, reinterpret_cast<const unsigned char*>(first) + std::size_t(i) * stride, sizeof(D3DVECTOR));
        return point;
    };
    D3DXVECTOR3 sum;
    for (DWORD i = 0; i < count; ++i)
        sum += position(i);
    const D3DXVECTOR3 mean = sum * (1.0f / float(count));
    float largest = 0.0f;
    for (DWORD i = 0; i < count; ++i) {
        const D3DXVECTOR3 offset = position(i) - mean;
        largest = std::max(largest, D3DXVec3Length(&offset));
    }
    *center = mean;
    *radius = largest;
    return S_OK;
}

HRESULT D3DXComputeBoundingBox(const D3DXVECTOR3* first, DWORD count, DWORD stride, D3DXVECTOR3* minimum,
                               D3DXVECTOR3* maximum)
{
    if (!first || !minimum || !maximum || count == 0)
        return D3DERR_INVALIDCALL;
    D3DXVECTOR3 low(FLT_MAX, FLT_MAX, FLT_MAX), high(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (DWORD i = 0; i < count; ++i) {
        D3DXVECTOR3 point;
        std::memcpy(&point, reinterpret_cast<const unsigned char*>(first) + std::size_t(i) * stride, sizeof(D3DVECTOR));
        low = D3DXVECTOR3(std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z));
        high = D3DXVECTOR3(std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z));
    }
    *minimum = low;
    *maximum = high;
    return S_OK;
}

D3DXVECTOR3* D3DXVec3Cross(D3DXVECTOR3* out, const D3DXVECTOR3* a, const D3DXVECTOR3* b)
{
    *out = D3DXVECTOR3(a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x);
    return out;
}

D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v)
{
    float length = D3DXVec3Length(v);
    *out = length == 0.0f ? D3DXVECTOR3() : *v / length;
    return out;
}

D3DXVECTOR4* D3DXVec3Transform(D3DXVECTOR4* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    *out = D3DXVECTOR4(v->x * m->_11 + v->y * m->_21 + v->z * m->_31 + m->_41,
                       v->x * m->_12 + v->y * m->_22 + v->z * m->_32 + m->_42,
                       v->x * m->_13 + v->y * m->_23 + v->z * m->_33 + m->_43,
                       v->x * m->_14 + v->y * m->_24 + v->z * m->_34 + m->_44);
    return out;
}

D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    D3DXVECTOR4 h;
    D3DXVec3Transform(&h, v, m);
    *out = D3DXVECTOR3(h.x / h.w, h.y / h.w, h.z / h.w);
    return out;
}

namespace {

// Arrays of points are read before writing, so they may be transformed in place.
const D3DXVECTOR3& point_at(const D3DXVECTOR3* first, UINT stride, UINT i)
{
    return *reinterpret_cast<const D3DXVECTOR3*>(reinterpret_cast<const std::byte*>(first) + std::size_t(i) * stride);
}

D3DXVECTOR3& point_at(D3DXVECTOR3* first, UINT stride, UINT i)
{
    return *reinterpret_cast<D3DXVECTOR3*>(reinterpret_cast<std::byte*>(first) + std::size_t(i) * stride);
}

} // namespace

D3DXVECTOR3* D3DXVec3TransformCoordArray(D3DXVECTOR3* out, UINT out_stride, const D3DXVECTOR3* in, UINT in_stride,
                                         const D3DXMATRIX* m, UINT count)
{
    for (UINT i = 0; i < count; ++i) {
        const D3DXVECTOR3 point = point_at(in, in_stride, i);
        D3DXVec3TransformCoord(&point_at(out, out_stride, i), &point, m);
    }
    return out;
}

D3DXVECTOR3* D3DXVec3TransformNormal(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    *out = D3DXVECTOR3(v->x * m->_11 + v->y * m->_21 + v->z * m->_31, v->x * m->_12 + v->y * m->_22 + v->z * m->_32,
                       v->x * m->_13 + v->y * m->_23 + v->z * m->_33);
    return out;
}

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out)
{
    *out = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    return out;
}

D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b)
{
    D3DXMATRIX product; // out may be a or b
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            product.m[row][column] = a->m[row][0] * b->m[0][column] + a->m[row][1] * b->m[1][column] +
                                     a->m[row][2] * b->m[2][column] + a->m[row][3] * b->m[3][column];
    *out = product;
    return out;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z)
{
    D3DXMatrixIdentity(out);
    out->_41 = x;
    out->_42 = y;
    out->_43 = z;
    return out;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float x, float y, float z)
{
    D3DXMatrixIdentity(out);
    out->_11 = x;
    out->_22 = y;
    out->_33 = z;
    return out;
}

namespace {

// A rotation in the plane of axes i and j, turning axis i towards axis j.
D3DXMATRIX* plane_rotation(D3DXMATRIX* out, float angle, int i, int j)
{
    float s = std::sin(angle), c = std::cos(angle);
    D3DXMatrixIdentity(out);
    out->m[i][i] = c;
    out->m[i][j] = s;
    out->m[j][i] = -s;
    out->m[j][j] = c;
    return out;
}

} // namespace

D3DXMATRIX* D3DXMatrixRotationX(D3DXMATRIX* out, float angle)
{
    return plane_rotation(out, angle, 1, 2);
}

D3DXMATRIX* D3DXMatrixRotationY(D3DXMATRIX* out, float angle)
{
    return plane_rotation(out, angle, 2, 0);
}

D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* out, float angle)
{
    return plane_rotation(out, angle, 0, 1);
}

D3DXMATRIX* D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* out, float yaw, float pitch, float roll)
{
    D3DXMATRIX z, x, y;
    D3DXMatrixRotationZ(&z, roll);
    D3DXMatrixRotationX(&x, pitch);
    D3DXMatrixRotationY(&y, yaw);
    *out = z * x * y;
    return out;
}

D3DXMATRIX* D3DXMatrixRotationAxis(D3DXMATRIX* out, const D3DXVECTOR3* axis, float angle)
{
    D3DXVECTOR3 n;
    D3DXVec3Normalize(&n, axis);
    float s = std::sin(angle), c = std::cos(angle), d = 1.0f - c;
    *out = D3DXMATRIX(d * n.x * n.x + c, d * n.x * n.y + s * n.z, d * n.x * n.z - s * n.y, 0,
                      d * n.x * n.y - s * n.z, d * n.y * n.y + c, d * n.y * n.z + s * n.x, 0,
                      d * n.x * n.z + s * n.y, d * n.y * n.z - s * n.x, d * n.z * n.z + c, 0,
                      0, 0, 0, 1);
    return out;
}

D3DXMATRIX* D3DXMatrixPerspectiveFovLH(D3DXMATRIX* out, float fov_y, float aspect, float near_z, float far_z)
{
    const float y = 1.0f / std::tan(fov_y / 2), x = y / aspect, q = far_z / (far_z - near_z);
    *out = D3DXMATRIX(x, 0, 0, 0,
                      0, y, 0, 0,
                      0, 0, q, 1,
                      0, 0, -near_z * q, 0);
    return out;
}

D3DXMATRIX* D3DXMatrixOrthoOffCenterLH(D3DXMATRIX* out, float l, float r, float b, float t, float zn, float zf)
{
    *out = D3DXMATRIX(2 / (r - l), 0, 0, 0,
                      0, 2 / (t - b), 0, 0,
                      0, 0, 1 / (zf - zn), 0,
                      (l + r) / (l - r), (t + b) / (b - t), zn / (zn - zf), 1);
    return out;
}

D3DXMATRIX* D3DXMatrixLookAtLH(D3DXMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at, const D3DXVECTOR3* up)
{
    D3DXVECTOR3 z = *at - *eye, x, y;
    D3DXVec3Normalize(&z, &z);
    D3DXVec3Cross(&x, up, &z);
    D3DXVec3Normalize(&x, &x);
    D3DXVec3Cross(&y, &z, &x);
    *out = D3DXMATRIX(x.x, y.x, z.x, 0,
                      x.y, y.y, z.y, 0,
                      x.z, y.z, z.z, 0,
                      -D3DXVec3Dot(&x, eye), -D3DXVec3Dot(&y, eye), -D3DXVec3Dot(&z, eye), 1);
    return out;
}

D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* out, float* determinant, const D3DXMATRIX* m)
{
    // Cofactors by 2x2 minors of the top two and bottom two rows.
    const auto& a = m->m;
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1], s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3], s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3], s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3], c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2], c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2], c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (determinant)
        *determinant = det;
    if (det == 0.0f || !std::isfinite(det))
        return nullptr;
    const float k = 1.0f / det;
    *out = D3DXMATRIX((a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * k,
                      (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * k,
                      (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * k,
                      (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * k,
                      (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * k,
                      (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * k,
                      (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * k,
                      (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * k,
                      (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * k,
                      (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * k,
                      (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * k,
                      (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * k,
                      (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * k,
                      (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * k,
                      (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * k,
                      (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * k);
    return out;
}

namespace {

// world x view x projection, a null part counting as the identity.
D3DXMATRIX world_view_projection(const D3DXMATRIX* projection, const D3DXMATRIX* view, const D3DXMATRIX* world)
{
    D3DXMATRIX combined;
    D3DXMatrixIdentity(&combined);
    for (const D3DXMATRIX* part : {world, view, projection})
        if (part)
            combined *= *part;
    return combined;
}

} // namespace

D3DXVECTOR3* D3DXVec3Unproject(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DVIEWPORT9* viewport,
                               const D3DXMATRIX* projection, const D3DXMATRIX* view, const D3DXMATRIX* world)
{
    D3DXMATRIX combined = world_view_projection(projection, view, world);
    if (!D3DXMatrixInverse(&combined, nullptr, &combined))
        return nullptr;
    const D3DXVECTOR3 clip((v->x - float(viewport->X)) * 2.0f / float(viewport->Width) - 1.0f,
                           1.0f - (v->y - float(viewport->Y)) * 2.0f / float(viewport->Height),
                           (v->z - viewport->MinZ) / (viewport->MaxZ - viewport->MinZ));
    return D3DXVec3TransformCoord(out, &clip, &combined);
}

D3DXVECTOR3* D3DXVec3UnprojectArray(D3DXVECTOR3* out, UINT out_stride, const D3DXVECTOR3* in, UINT in_stride,
                                    const D3DVIEWPORT9* viewport, const D3DXMATRIX* projection, const D3DXMATRIX* view,
                                    const D3DXMATRIX* world, UINT count)
{
    for (UINT i = 0; i < count; ++i) {
        const D3DXVECTOR3 point = point_at(in, in_stride, i);
        if (!D3DXVec3Unproject(&point_at(out, out_stride, i), &point, viewport, projection, view, world))
            return nullptr;
    }
    return out;
}

D3DXVECTOR3* D3DXVec3Project(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DVIEWPORT9* viewport,
                             const D3DXMATRIX* projection, const D3DXMATRIX* view, const D3DXMATRIX* world)
{
    const D3DXMATRIX combined = world_view_projection(projection, view, world);
    D3DXVECTOR3 clip;
    D3DXVec3TransformCoord(&clip, v, &combined);
    *out = D3DXVECTOR3(float(viewport->X) + (1.0f + clip.x) * float(viewport->Width) * 0.5f,
                       float(viewport->Y) + (1.0f - clip.y) * float(viewport->Height) * 0.5f,
                       viewport->MinZ + clip.z * (viewport->MaxZ - viewport->MinZ));
    return out;
}

D3DXVECTOR3* D3DXVec3ProjectArray(D3DXVECTOR3* out, UINT out_stride, const D3DXVECTOR3* in, UINT in_stride,
                                  const D3DVIEWPORT9* viewport, const D3DXMATRIX* projection, const D3DXMATRIX* view,
                                  const D3DXMATRIX* world, UINT count)
{
    for (UINT i = 0; i < count; ++i) {
        const D3DXVECTOR3 point = point_at(in, in_stride, i);
        D3DXVec3Project(&point_at(out, out_stride, i), &point, viewport, projection, view, world);
    }
    return out;
}

D3DXPLANE* D3DXPlaneFromPointNormal(D3DXPLANE* out, const D3DXVECTOR3* point, const D3DXVECTOR3* normal)
{
    *out = D3DXPLANE(normal->x, normal->y, normal->z, -D3DXVec3Dot(point, normal));
    return out;
}

D3DXPLANE* D3DXPlaneFromPoints(D3DXPLANE* out, const D3DXVECTOR3* v1, const D3DXVECTOR3* v2, const D3DXVECTOR3* v3)
{
    const D3DXVECTOR3 edge1 = *v2 - *v1, edge2 = *v3 - *v1;
    D3DXVECTOR3 normal;
    D3DXVec3Cross(&normal, &edge1, &edge2);
    D3DXVec3Normalize(&normal, &normal);
    return D3DXPlaneFromPointNormal(out, v1, &normal);
}

float D3DXPlaneDotCoord(const D3DXPLANE* plane, const D3DXVECTOR3* v)
{
    return plane->a * v->x + plane->b * v->y + plane->c * v->z + plane->d;
}

D3DXVECTOR3* D3DXPlaneIntersectLine(D3DXVECTOR3* out, const D3DXPLANE* plane, const D3DXVECTOR3* v1,
                                    const D3DXVECTOR3* v2)
{
    const D3DXVECTOR3 normal(plane->a, plane->b, plane->c), direction = *v2 - *v1;
    const float along = D3DXVec3Dot(&normal, &direction);
    if (along == 0.0f)
        return nullptr;
    *out = *v1 + direction * (-D3DXPlaneDotCoord(plane, v1) / along);
    return out;
}

BOOL D3DXBoxBoundProbe(const D3DXVECTOR3* minimum, const D3DXVECTOR3* maximum, const D3DXVECTOR3* position,
                       const D3DXVECTOR3* direction)
{
    // Slab test: the ray's parameter range inside every pair of planes, from 0 on.
    const float low[3] = {minimum->x, minimum->y, minimum->z};
    const float high[3] = {maximum->x, maximum->y, maximum->z};
    const float start[3] = {position->x, position->y, position->z};
    const float step[3] = {direction->x, direction->y, direction->z};
    float enter = 0, leave = FLT_MAX;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis])
                return FALSE;
            continue;
        }
        float near_t = (low[axis] - start[axis]) / step[axis];
        float far_t = (high[axis] - start[axis]) / step[axis];
        if (near_t > far_t)
            std::swap(near_t, far_t);
        enter = std::max(enter, near_t);
        leave = std::min(leave, far_t);
        if (enter > leave)
            return FALSE;
    }
    return TRUE;
}
