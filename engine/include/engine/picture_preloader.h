#pragma once
// Pictures decoded ahead of their first draw on a worker thread, so that a screen's first
// frame waits only for what it shows. The platform decodes, as it will draw (a platform that
// only reads picture sizes decodes nothing, and then nothing here runs); a decoded picture is
// handed to its texture on the main thread at the start of a frame, and drawing takes it from
// there. A picture drawn before it is ready is decoded by the drawing itself, unless the worker
// is at it already: then drawing waits for the worker.
//
// What is asked for stays in the texture cache through the next change of scene and goes at
// the one after, unless asked for again: a screen asks in its set-up or while it runs for what
// the screens it leads to show first, and the director asks for a new scene's own pictures
// as it starts, which keeps them for that scene.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/texture_cache.h"

namespace eng {

class Node;
class Platform;

class PicturePreloader {
  public:
    enum class Order {
        Next,   // ahead of everything asked for before
        Later,  // behind it
    };

    PicturePreloader() = default;
    ~PicturePreloader();
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // Queues the pictures that are neither drawn, decoded nor queued yet, in their order.
    void preload(std::span<const TextureRef> textures, Order order = Order::Later);
    // The same by asset name, through the texture cache.
    void preload(std::span<const std::string> names, Order order = Order::Later);
    void preload(std::span<const char* const> names, Order order = Order::Later);

    // Main thread, at the start of a frame: decoded pictures go to their textures.
    void handOver();
    // The texture's picture decoded ahead, taken out of it (after waiting for the worker if it
    // is decoding it right now); null when there is none, and a queued request is dropped: the
    // caller decodes the picture itself.
    std::shared_ptr<BackendPicture> take(const Texture& texture);
    // A scene has replaced another: what was last asked for before the previous change goes.
    void sceneReplaced();
    // Drops every request and waits for the picture being decoded; before a platform goes.
    void clear();

    // Pictures queued and not yet taken up by the worker.
    std::size_t queued() const;

  private:
    struct Job {
        const Texture* key;  // only compared on the worker, never followed
        std::string path;
        float scale;
        const Platform* platform;
    };
    struct Done {
        const Texture* key;
        std::shared_ptr<BackendPicture> picture;
    };
    struct Held {
        TextureRef texture;
        unsigned scene;  // the scene count when it was last asked for
    };

    void work();
    void forget(const Texture* key);
    // The jobs of `key` out of the queue; the lock is held.
    bool unqueue(const Texture* key);

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // the worker: a job came, or stop
    std::condition_variable finished_;  // the main thread: a job is done
    std::deque<Job> queue_;
    std::vector<Done> done_;
    const Texture* current_ = nullptr;
    bool stop_ = false;
    std::thread worker_;  // started with the first job
    // Main thread only.
    std::unordered_map<const Texture*, Held> held_;
    unsigned scenes_ = 0;
};

// Every texture the nodes below `root` (itself included) show.
std::vector<TextureRef> texturesIn(Node* root);

}  // namespace eng
