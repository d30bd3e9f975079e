/*
 * Hands rasterising to one thread, which the first Add() starts. A key stays in `results` until
 * Take() or Drop(), but in `waiting` only until Work() picks it up, so a key in both has not
 * begun. The mutex guards both and is released while a drawing is made.
 */
#include "engine/widgets/paint/picture_worker.h"

#include <algorithm>

namespace engine {

PictureWorker::~PictureWorker() {
    {
        // Set under the lock, so that Work() cannot miss the flag between its check and its wait.
        const std::scoped_lock lock(mutex);
        isStopping = true;
        waiting.clear();
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void PictureWorker::Add(Key key) {
    {
        const std::scoped_lock lock(mutex);
        if (!results.try_emplace(key).second) return;
        waiting.push_back(key);
    }
    if (!thread.joinable()) thread = std::thread([this] { Work(); });
    changed.notify_all();
}

void PictureWorker::Drop() {
    const std::scoped_lock lock(mutex);
    waiting.clear();
    results.clear();
}

std::optional<Bitmap> PictureWorker::Take(Key key) {
    std::unique_lock lock(mutex);
    const auto found = results.find(key);
    if (found == results.end()) return std::nullopt;
    // Making it here spares the caller the wait for the keys queued ahead of it.
    if (const auto queued = std::ranges::find(waiting, key); queued != waiting.end()) {
        waiting.erase(queued);
        results.erase(found);
        lock.unlock();
        return Rasterise(key);
    }
    // Adding other keys leaves a std::map iterator valid, so `found` survives the wait.
    changed.wait(lock, [&] { return found->second.isFinished; });
    std::optional<Bitmap> bitmap = std::move(found->second.bitmap);
    results.erase(found);
    lock.unlock();
    return bitmap ? std::move(bitmap) : Rasterise(key);
}

Bitmap PictureWorker::Rasterise(Key key) {
    const auto [sprite, pixels] = key;
    return sprite->Rasterise(static_cast<float>(pixels) / std::max(sprite->size.x, sprite->size.y));
}

void PictureWorker::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return isStopping || !waiting.empty(); });
        if (isStopping) return;
        const Key key = waiting.front();
        waiting.pop_front();
        lock.unlock();
        std::optional<Bitmap> bitmap;
        // An exception that left the thread's function would end the program.
        try {
            bitmap = Rasterise(key);
        } catch (const std::exception&) {
        }
        lock.lock();
        // Drop() may have removed the key meanwhile; the bitmap is then discarded.
        if (const auto result = results.find(key); result != results.end()) result->second = {true, std::move(bitmap)};
        changed.notify_all();
    }
}

}  // namespace engine
