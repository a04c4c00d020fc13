/*
 * Decodes pictures on one worker thread before they are drawn. A preload call records textures in
 * held_ and queues jobs; the worker decodes each one and leaves the result in done_, from where
 * handOver moves it to its texture or take fetches it directly. The mutex guards the queue, the
 * current job, the results and the stop flag. held_ and the textures are used without it, so
 * everything except work() has to run on one thread.
 */
#include "engine/picture_preloader.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/platform.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace eng {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Makes preload return before it holds a texture or starts a thread.
constexpr bool kWorkerThreads = false;  // a browser build without threads decodes as it draws
#else
constexpr bool kWorkerThreads = true;
#endif

// The worker only uses time the main thread leaves: frames never wait for it.
void yieldToTheMainThread() {
#ifdef SCHED_IDLE
    sched_param idle{};
    // The result is ignored: if the request is refused, the worker runs at normal priority.
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
}

// Walks the tree depth first. Shared textures appear once per use, which preload tolerates because
// held_ has one entry per texture.
void collect(Node* node, std::vector<TextureRef>& out) {
    auto add = [&](const TextureRef& t) {
        if (t) out.push_back(t);
    };
    switch (node->kind()) {
        case NodeKind::Sprite:
            add(static_cast<Sprite*>(node)->textureRef());
            break;
        case NodeKind::Button:
            for (const TextureRef& t : static_cast<Button*>(node)->textureRefs()) add(t);
            break;
        case NodeKind::Particles:
            add(static_cast<ParticleSystem*>(node)->textureRef());
            break;
        case NodeKind::Progress:
            // The timer's sprite is collected through its getter, along with any children of its
            // own.
            if (Sprite* s = static_cast<ProgressTimer*>(node)->getSprite()) collect(s, out);
            break;
        default:
            break;
    }
    for (Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

std::vector<TextureRef> texturesIn(Node* root) {
    std::vector<TextureRef> out;
    if (root) collect(root, out);
    return out;
}

PicturePreloader::~PicturePreloader() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker can't miss it between testing its condition and going
        // to sleep.
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Waits for a decode in progress, since the worker uses this object's members afterwards.
    if (worker_.joinable()) worker_.join();
}

void PicturePreloader::preload(std::span<const TextureRef> textures, Order order) {
    const Platform& p = platform();
    const float scale = p.pictureScale();
    if (scale <= 0 || !kWorkerThreads) return;
    std::vector<Job> jobs;
    for (const TextureRef& t : textures) {
        if (!t || !t->ok) continue;
        // The reference in Held keeps the texture alive, so its address can serve as the key. A
        // texture already held just has its scene number renewed and isn't queued twice.
        auto [held, fresh] = held_.try_emplace(t.get(), Held{t, scenes_});
        held->second.scene = scenes_;
        if (!fresh || t->backendHandle || t->decoded) continue;
        jobs.push_back({t.get(), t->path, scale, &p});
    }
    if (jobs.empty()) return;
    {
        std::lock_guard lock(mutex_);
        // The batch keeps its own order at the front: A, B put before a queue of C gives A, B, C.
        if (order == Order::Next)
            queue_.insert(queue_.begin(), jobs.begin(), jobs.end());
        else
            queue_.insert(queue_.end(), jobs.begin(), jobs.end());
        // The thread starts with the first real job. It needs the mutex held here, so it waits
        // until this block ends.
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void PicturePreloader::preload(std::span<const std::string> names, Order order) {
    if (platform().pictureScale() <= 0 || !kWorkerThreads) return;
    std::vector<TextureRef> textures;
    TextureCache& cache = Director::instance().textureCache();
    // The vector keeps these references until the call below has put them in held_.
    for (const std::string& name : names) textures.push_back(cache.addImage(name));
    preload(textures, order);
}

void PicturePreloader::preload(std::span<const char* const> names, Order order) {
    std::vector<std::string> strings(names.begin(), names.end());
    preload(std::span<const std::string>(strings), order);
}

void PicturePreloader::work() {
    yieldToTheMainThread();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock that removed the job, so take() and clear() never find it
        // neither queued nor current.
        current_ = job.key;
        // Decoding runs unlocked, so other calls can queue or take pictures meanwhile.
        lock.unlock();
        std::shared_ptr<BackendPicture> picture = job.platform->decodePicture(job.path, job.scale);
        lock.lock();
        // Stored before current_ is cleared and the waiters are woken, so take() finds the result
        // when its wait ends.
        done_.push_back({job.key, std::move(picture)});
        current_ = nullptr;
        finished_.notify_all();
    }
}

void PicturePreloader::handOver() {
    std::vector<Done> done;
    {
        std::lock_guard lock(mutex_);
        if (done_.empty()) return;
        done.swap(done_);
    }
    // Runs after the lock is released. A result whose texture was forgotten or already has a
    // backend handle is dropped.
    for (Done& d : done) {
        auto held = held_.find(d.key);
        if (held != held_.end() && !held->second.texture->backendHandle)
            held->second.texture->decoded = std::move(d.picture);
    }
}

bool PicturePreloader::unqueue(const Texture* key) {
    const auto before = queue_.size();
    std::erase_if(queue_, [key](const Job& j) { return j.key == key; });
    return queue_.size() != before;
}

// Gets the picture from the texture, or from the worker if it has started. A job still queued is
// cancelled and null returned, so the call waits only for a decode already under way.
std::shared_ptr<BackendPicture> PicturePreloader::take(const Texture& texture) {
    const auto held = held_.find(&texture);
    if (held == held_.end()) return nullptr;
    std::shared_ptr<BackendPicture> picture = std::move(texture.decoded);
    if (!picture) {
        std::unique_lock lock(mutex_);
        if (!unqueue(&texture)) {
            finished_.wait(lock, [&] { return current_ != &texture; });
            auto d = std::find_if(done_.begin(), done_.end(),
                                  [&](const Done& x) { return x.key == &texture; });
            if (d != done_.end()) {
                picture = std::move(d->picture);
                done_.erase(d);
            }
        }
    }
    held_.erase(held);  // drawn from now on: the scene's nodes keep it
    return picture;
}

// Doesn't stop a running decode; with the entry gone, handOver discards its result.
void PicturePreloader::forget(const Texture* key) {
    {
        std::lock_guard lock(mutex_);
        unqueue(key);
    }
    auto held = held_.find(key);
    if (held == held_.end()) return;
    held->second.texture->decoded.reset();
    held_.erase(held);
}

void PicturePreloader::sceneReplaced() {
    ++scenes_;
    std::vector<const Texture*> stale;
    // A texture last asked for in scene 3 survives the change to 4 (3+1 < 4 is false) and goes at
    // 5. Keys are gathered first because forget() erases from held_, which would upset this loop.
    for (const auto& [key, held] : held_)
        if (held.scene + 1 < scenes_) stale.push_back(key);
    for (const Texture* key : stale) forget(key);
}

void PicturePreloader::clear() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    // With the queue emptied first, the worker can't start another job, so done_ is final once
    // this wait ends.
    finished_.wait(lock, [this] { return current_ == nullptr; });
    done_.clear();
    lock.unlock();
    for (auto& [key, held] : held_) held.texture->decoded.reset();
    held_.clear();
}

std::size_t PicturePreloader::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace eng
