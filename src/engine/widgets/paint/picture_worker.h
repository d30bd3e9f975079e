#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/widgets/sprite.h"

namespace engine {

/// Rasterises drawings one after another on a thread of its own, ahead of the frames that show them.
class PictureWorker {
public:
    /// A drawing, and its pixels along its longer side.
    using Key = std::pair<const Sprite*, int>;

    PictureWorker() = default;
    PictureWorker(const PictureWorker&) = delete;
    /// Drops what has not begun, and waits for what has.
    ~PictureWorker();

    /// Whether anything was ever added. What this thread made stays in memory of its own after it is freed.
    bool IsUsed() const { return thread.joinable(); }
    /// Nothing happens for a key that was added and not yet taken.
    void Add(Key key);
    /// Forgets everything added, but what is under way finishes.
    void Drop();
    /// What was made for the key. One that has not begun is made at once on the caller's thread, and one under way
    /// is waited for. Nothing for a key that was never added.
    std::optional<Bitmap> Take(Key key);

private:
    struct Result {
        bool isFinished = false;
        std::optional<Bitmap> bitmap;  ///< Nothing when it failed: the caller then meets the error itself.
    };

    static Bitmap Rasterise(Key key);
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Key> waiting;
    std::map<Key, Result> results;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace engine
