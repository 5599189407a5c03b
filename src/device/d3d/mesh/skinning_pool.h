#pragma once
// Processor skinning of mesh containers. While the model layer's update pass is open, jobs go
// to a pool of min(max(cores - 1, 2), 8) workers; otherwise, and whenever a container is drawn,
// they run on the calling thread. Anything that reads or replaces meshes a worker may be using
// waits for the pool first.
#include "device/d3d/mesh/d3dobject.h"

#include <vector>

namespace orvane::d3d {

// Bone matrices (offset x bone frame) into `buffer`, then the skinned vertices into the drawn
// mesh.
HRESULT run_skinning_job(D3DMesh* container, std::vector<D3DXMATRIX>& buffer);
// 0 for no container or one without skin; waits for pending jobs first.
HRESULT run_skinning_job_inline(D3DMesh* container);
// Keeps `object` alive until the job ran; a container queued twice in a pass runs once.
HRESULT queue_skinning_job(D3DObject* object, D3DMesh* container);
void wait_skinning_jobs();
bool skinning_jobs_pending();
// Enters and leaves the job lock, so no worker is half-way through a table change.
void touch_skinning_lock();
// Stops the workers (they start again on the next queued job), then releases every mesh object
// and container left: the device's shutdown.
void shutdown_skinning_pool();

// The model layer's update pass: jobs are queued only inside one. The outermost end waits for
// the jobs queued in it.
void begin_skinning_pass();
void end_skinning_pass();

// Workers for a machine with that many processor cores.
unsigned skinning_worker_count(unsigned cores);
// Workers running now (0 before the first queued job).
unsigned skinning_workers_started();

} // namespace orvane::d3d
