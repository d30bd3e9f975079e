/*
 * Places the clock and context in the world, then loads texts and master data on a second thread.
 * Both accessors wait for that thread. An exception there is kept, so that it can be rethrown to
 * the caller.
 */
#include "model/root/master_reading.h"

namespace zorvi {
namespace {

const ModelContext& PlaceContext(World& world, const TextManager& texts) {
    const auto& clock = world.Emplace<GameClock>([&world] { return world.time.sinceStart; });
    return world.Emplace<ModelContext>(ModelContext{texts, world.random, clock});
}

}  // namespace

MasterReading::MasterReading(World& world) : texts(world.Get<TextManager>()), context(PlaceContext(world, texts)) {
    // Looked up here: the world's services may change on the game thread while the reading runs.
    reading =
        std::async(std::launch::async, &MasterReading::Read, this, TextManager::GetSystemLanguage(world.Get<Device>()),
                   std::cref(world.Get<MasterTables>()), std::cref(world.resources));
}

void MasterReading::Read(Language language, const MasterTables& tables, const Resources& resources) {
    try {
        // Texts come first, so a later failure in the tables leaves them usable for HandTextsTo().
        texts.Init(language);
        masters.emplace(context, tables, [&](const std::string& path) { return resources.Exists(path, ".xml"); });
    } catch (...) {
        failure = std::current_exception();
    }
}

void MasterReading::HandTextsTo(TextManager& into) {
    reading.wait();
    into = texts;
    // Throws only when the texts themselves failed; a failure in the tables is left to Masters().
    if (!texts.IsInitialized) std::rethrow_exception(failure);
}

const MasterData& MasterReading::Masters() {
    reading.wait();
    if (failure) std::rethrow_exception(failure);
    return *masters;
}

}  // namespace zorvi
