#pragma once

#include <exception>
#include <future>
#include <optional>

#include "engine/scene/world.h"
#include "model/characters/master_data.h"

namespace zorvi {

/// Reads the texts of the device's language and the master data on a thread of its own, so that the first scene can
/// be built meanwhile. It places the ModelContext and the GameClock in the world before it begins; the records refer
/// to its own copy of the texts, which the world's takes over.
///
/// The reading uses the master tables and the resources' files, which others may read at the same time, and
/// nothing else of the world: it neither draws from the random source nor looks at the clock.
class MasterReading {
public:
    explicit MasterReading(World& world);
    MasterReading(const MasterReading&) = delete;

    /// Waits for the texts, and gives them to `into` as far as they were read. Throws what reading them threw.
    void HandTextsTo(TextManager& into);
    /// Waits, and throws what reading the texts or the tables threw, as often as it is asked.
    const MasterData& Masters();

private:
    void Read(Language language, const MasterTables& tables, const Resources& resources);

    TextManager texts;
    const ModelContext& context;
    std::optional<MasterData> masters;
    std::exception_ptr failure;
    // Last, so that it ends before what it fills.
    std::future<void> reading;
};

}  // namespace zorvi
