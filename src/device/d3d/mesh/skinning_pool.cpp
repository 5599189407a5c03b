#include "device/d3d/mesh/skinning_pool.h"

#include "platform/sys/machine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace orvane::d3d {
namespace {

// Drops the keep-alive count of a job's object when the job is gone.
struct keep_alive_t {
    explicit keep_alive_t(D3DObject* object) : object(object) { object->AddRef(); }
    keep_alive_t(keep_alive_t&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    keep_alive_t& operator=(keep_alive_t&& other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }
    ~keep_alive_t()
    {
        if (object)
            object->Release();
    }
    D3DObject* object;
};

struct pool_t {
    std::mutex lock;
    std::condition_variable work;  // a job was queued, or quit
    std::condition_variable idle;  // a job finished
    std::map<D3DMesh*, keep_alive_t> jobs;
    std::set<D3DMesh*> in_progress;
    std::vector<std::thread> threads;
    bool quit = false;
    std::atomic<bool> pending{false};
    int passes = 0;
};

pool_t& pool()
{
    static pool_t instance;
    return instance;
}

void skinning_worker()
{
    pool_t& p = pool();
    std::vector<D3DXMATRIX> buffer;
    std::unique_lock guard(p.lock);
    for (;;) {
        p.work.wait(guard, [&] { return p.quit || !p.jobs.empty(); });
        if (p.quit && p.jobs.empty())
            return;
        const auto job = std::find_if(p.jobs.begin(), p.jobs.end(),
                                      [&](const auto& entry) { return !p.in_progress.contains(entry.first); });
        if (job == p.jobs.end()) {
            // Every job left is being skinned by another worker.
            guard.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            guard.lock();
            continue;
        }
        D3DMesh* container = job->first;
        keep_alive_t keep = std::move(job->second);
        p.jobs.erase(job);
        p.in_progress.insert(container);
        guard.unlock();
        // A worker's failure is not reported: the container is skinned again when drawn.
        run_skinning_job(container, buffer);
        // Dropped outside the lock (it may destroy the object) and before the job counts as
        // done, so no waiter sees the pool idle while a worker still holds an object.
        { keep_alive_t dropped = std::move(keep); }
        guard.lock();
        p.in_progress.erase(container);
        p.idle.notify_all();
    }
}

} // namespace

unsigned skinning_worker_count(unsigned cores)
{
    const unsigned others = cores > 0 ? cores - 1 : 0;
    return std::max(std::min(others, 8u), 2u);
}

unsigned skinning_workers_started()
{
    std::lock_guard guard(pool().lock);
    return static_cast<unsigned>(pool().threads.size());
}

HRESULT run_skinning_job(D3DMesh* container, std::vector<D3DXMATRIX>& buffer)
{
    ID3DXSkinInfo* skin = container->pSkinInfo;
    const DWORD bones = skin->GetNumBones();
    if (buffer.size() < bones)
        buffer.resize(bones + 64);
    if (container->bone_matrices.size() < bones)
        return E_FAIL;
    for (DWORD i = 0; i < bones; ++i)
        D3DXMatrixMultiply(&buffer[i], skin->GetBoneOffsetMatrix(i), container->bone_matrices[i]);
    void* source = nullptr;
    void* destination = nullptr;
    if (const HRESULT result = container->source_mesh->LockVertexBuffer(D3DLOCK_READONLY, &source); FAILED(result))
        return result;
    const DWORD flags = (container->drawn_mesh()->GetOptions() & D3DXMESH_VB_DYNAMIC) ? D3DLOCK_DISCARD : 0;
    if (const HRESULT result = container->drawn_mesh()->LockVertexBuffer(flags, &destination); FAILED(result)) {
        container->source_mesh->UnlockVertexBuffer();
        return result;
    }
    const HRESULT result = skin->UpdateSkinnedMesh(buffer.data(), nullptr, source, destination);
    container->drawn_mesh()->UnlockVertexBuffer();
    container->source_mesh->UnlockVertexBuffer();
    return result;
}

HRESULT run_skinning_job_inline(D3DMesh* container)
{
    if (skinning_jobs_pending())
        wait_skinning_jobs();
    if (!container || !container->pSkinInfo)
        return S_OK;
    static std::mutex inline_lock;
    static std::vector<D3DXMATRIX> shared_buffer;
    std::lock_guard guard(inline_lock);
    return run_skinning_job(container, shared_buffer);
}

HRESULT queue_skinning_job(D3DObject* object, D3DMesh* container)
{
    pool_t& p = pool();
    std::unique_lock guard(p.lock);
    if (p.passes <= 0) {
        guard.unlock();
        return run_skinning_job_inline(container);
    }
    if (!container || !container->pSkinInfo)
        return S_OK;
    p.jobs.insert_or_assign(container, keep_alive_t(object));
    p.quit = false;
    p.pending = true;
    if (p.threads.empty()) {
        const unsigned workers = skinning_worker_count(platform::sys::physical_core_count());
        for (unsigned i = 0; i < workers; ++i)
            p.threads.emplace_back(skinning_worker);
    }
    p.work.notify_one();
    return S_OK;
}

void wait_skinning_jobs()
{
    pool_t& p = pool();
    std::unique_lock guard(p.lock);
    p.idle.wait(guard, [&] { return p.jobs.empty() && p.in_progress.empty(); });
    p.pending = false;
}

bool skinning_jobs_pending() { return pool().pending; }

void touch_skinning_lock() { std::lock_guard guard(pool().lock); }

void shutdown_skinning_pool()
{
    pool_t& p = pool();
    std::vector<std::thread> threads;
    {
        std::lock_guard guard(p.lock);
        p.quit = true;
        p.work.notify_all();
        threads.swap(p.threads);
    }
    for (std::thread& thread : threads)
        thread.join();
    {
        std::lock_guard guard(p.lock);
        p.quit = false;
        p.pending = false;
    }
    release_all_objects();
}

void begin_skinning_pass()
{
    std::lock_guard guard(pool().lock);
    ++pool().passes;
}

void end_skinning_pass()
{
    bool outermost;
    {
        std::lock_guard guard(pool().lock);
        outermost = --pool().passes == 0;
    }
    if (outermost && skinning_jobs_pending())
        wait_skinning_jobs();
}

} // namespace orvane::d3d
