#pragma once
// The walkable surface of a field, built from a collision mesh: its triangles with planes, edge
// frames, adjacency and material groups, and the outline of its open edges linked round each
// boundary loop. Walk queries keep a body on it (collision_walk.h).
#include "platform/d3dx/d3dx_buffer.h"
#include "platform/d3dx/d3dx_hierarchy.h"
#include "platform/d3dx/d3dx_mesh.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvane::scene {

struct SWalkState;
struct walk_query_t;

// Faces whose plane's y component is above this are floor faces (a face standing exactly
// upright counts; cos of a right angle in single precision, evaluated in double).
extern const float collision_floor_threshold;

struct collision_face_frame_t {
    D3DXVECTOR3 normal;
    D3DXVECTOR3 edge_normals[3]; // horizontal, pointing into the face, edge k = corner k to k + 1
};

// One per vertex; all zero unless the vertex lies on an open boundary.
struct collision_outline_point_t {
    float corner_value;        // below 0 an outward corner, above 0.001 an inner one
    float incoming_angle;      // of the incoming edge's normal, [0, 2 pi)
    float outgoing_angle;      // of the outgoing edge's normal
    D3DXVECTOR3 incoming_direction; // back along the incoming edge (y 0)
    D3DXVECTOR3 outgoing_direction; // along the outgoing edge (y 0)
    std::uint16_t previous;    // 0xFFFF none
    std::uint16_t next;
    std::uint32_t face;        // of the outgoing edge
    std::uint32_t edge;
    D3DXVECTOR3 incoming_normal;
    D3DXVECTOR3 outgoing_normal;
};

class CCollision {
public:
    CCollision();
    CCollision(const CCollision&) = delete;
    CCollision& operator=(const CCollision&) = delete;

    // Drops one reference; the last one destroys the collision (the current collision passes
    // to the last one still registered).
    void Release();

    // Builds every table from a mesh with 16-bit indices.
    HRESULT SetCollisionFromMesh(ID3DXMesh* mesh, ID3DXBuffer* materials, const D3DXMATERIAL* records,
                                 std::uint32_t count);
    bool CreateFaceInfo();
    bool CreatePointInfo();

    // The next open edge round `vertex`, starting at the face and crossing to neighbours past
    // closed edges: (face, edge), or (-1, -1) when the walk comes back or finds no edge.
    std::pair<int, int> next_open_edge(int face, int excluded_edge, int vertex) const;

    // Puts the body on the surface at, or as near as it may stand to, the position: the floor
    // face, or -1 with the state unchanged.
    int Place(SWalkState* state, const D3DXVECTOR3* position);
    // Moves the body along the surface in steps of at most 0.9 radius.
    void Move(SWalkState* state, const D3DXVECTOR3* displacement);

    // The supporting queries (collision_walk_queries.cpp); faces are -1 when none is found.
    std::pair<int, D3DXVECTOR3> FindFloorBelow(const walk_query_t& query) const;
    std::pair<int, D3DXVECTOR3> FindFloorBelow(const D3DXVECTOR3& point) const;
    std::pair<int, D3DXVECTOR3> FindNearestOutlinePoint(const walk_query_t& query) const;
    std::pair<int, D3DXVECTOR3> ResolvePosition(const walk_query_t& query) const;
    std::pair<int, D3DXVECTOR3> SearchFloorFrom(int start, const walk_query_t& query);
    std::pair<int, D3DXVECTOR3> SearchFloorNear(int start, const walk_query_t& query);
    // (face, edge) of the open edge the movement line meets first, or (-1, -1).
    std::pair<int, int> SearchWall(int start, const walk_query_t& query, const D3DXVECTOR3& line_start,
                                   const D3DXVECTOR3& direction);
    // (face, corner) of the outward corner the movement passes within the radius, or (-1, -1).
    std::pair<int, int> SearchCorner(int start, const walk_query_t& query);

    const std::string& name() const { return name_; }
    std::size_t face_count() const { return indices_.size() / 3; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    const std::vector<std::uint32_t>& adjacency() const { return adjacency_; }
    const std::vector<D3DXVECTOR3>& positions() const { return positions_; }
    const std::vector<D3DXVECTOR3>& normals() const { return normals_; }
    const std::vector<D3DXVECTOR3>& face_centroids() const { return face_centroids_; }
    const std::vector<collision_face_frame_t>& face_frames() const { return face_frames_; }
    const std::vector<D3DXPLANE>& face_planes() const { return face_planes_; }
    const std::vector<collision_outline_point_t>& outline() const { return outline_; }
    const std::vector<std::vector<std::uint16_t>>& floor_faces_by_material() const { return floor_faces_; }
    const std::vector<std::vector<std::uint16_t>>& faces_by_material() const { return material_faces_; }
    const std::vector<std::uint32_t>& face_materials() const { return face_materials_; }

private:
    friend HRESULT load_collision_from_x(CCollision** out, const void* data, std::uint32_t size, const char* name);
    ~CCollision();

    void clear_tables();
    bool is_open(std::size_t face, int edge) const { return adjacency_[face * 3 + edge] >= face_count(); }
    std::uint16_t corner(std::size_t face, int k) const { return indices_[face * 3 + k]; }
    bool is_floor(std::size_t face) const { return face_planes_[face].b > collision_floor_threshold; }

    // Search marks: a visit bit per face and a bit per (face, edge), eight faces a word.
    void clear_marks();
    bool visited(std::size_t face) const;
    void mark_visited(std::size_t face);
    bool edge_marked(std::size_t face, int edge) const;
    void mark_edge(std::size_t face, int edge);

    // Visits faces depth first from `start` in the order a recursive walk would: each face once,
    // only within the query's reach of its target; `enter(face)` on arrival, then for each edge
    // in order `across(face, edge)`, whose true answer visits the neighbour before the next edge.
    template <class Enter, class Across>
    void walk_faces(int start, const walk_query_t& query, Enter enter, Across across);
    // A new search: the marks cleared and no nearest distance yet.
    void begin_search();
    // walk_faces for searches over edges: `across` sees each (face, edge) once, marked first.
    template <class Across>
    void walk_new_edges(int start, const walk_query_t& query, Across across);
    std::pair<int, D3DXVECTOR3> search_floor(int start, const walk_query_t& query, bool inside_only);
    // One step of the body (collision_walk_step.cpp): the floor face it ends on, or -1.
    int resolved_step(SWalkState& state, const D3DXVECTOR3& displacement);
    D3DXVECTOR3 slide_along_wall(walk_query_t& query, int face, int edge) const;
    D3DXVECTOR3 roll_round_corner(walk_query_t& query, int face, int corner_number) const;
    void fill_outgoing(std::uint16_t vertex, std::uint32_t face, int edge);

    int references_ = 1;
    std::string name_;
    std::vector<D3DXATTRIBUTERANGE> attribute_ranges_;
    std::vector<D3DXMATERIAL> materials_;
    std::vector<std::uint16_t> indices_;
    std::vector<std::uint32_t> adjacency_;
    std::vector<D3DXVECTOR3> positions_;
    std::vector<D3DXVECTOR3> normals_;
    std::vector<std::uint32_t> marks_;
    std::vector<D3DXVECTOR3> face_centroids_;
    std::vector<D3DXVECTOR3> face_box_centres_;
    std::vector<float> face_radii_;
    std::vector<collision_face_frame_t> face_frames_;
    std::vector<D3DXPLANE> face_planes_;
    std::vector<collision_outline_point_t> outline_;
    std::vector<std::vector<std::uint16_t>> floor_faces_;
    std::vector<std::vector<std::uint16_t>> material_faces_;
    std::vector<std::uint32_t> face_materials_;
    float nearest_distance_ = 0.0f;
};

// Loads a collision from an X file and makes it current; on failure `*out` stays null, the
// current collision is kept and the log says why.
HRESULT Collision_Load(CCollision** out, const char* path);
// The same from the bytes of an X file already in memory; `name` becomes the collision's name.
HRESULT load_collision_from_x(CCollision** out, const void* data, std::uint32_t size, const char* name);
// The most recently loaded collision still alive, or null.
CCollision* current_collision();
// Every live collision, oldest first.
const std::vector<CCollision*>& collision_registry();

} // namespace orvane::scene
