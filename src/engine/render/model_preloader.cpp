/*
 * Starts a task that lets three frames go by and then calls Model::Load with the described
 * reference, keeping nothing of the result for itself.
 */
#include "engine/render/model_preloader.h"

#include "engine/render/model/model.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int FRAMES_LEFT_ALONE = 3;

}  // namespace

void ModelPreloader::Describe(Fields& fields) {
    FIELDS(fields, model);
}

void ModelPreloader::OnStart() {
    StartTask(ReadSoon());
}

Task ModelPreloader::ReadSoon() {
    co_await Frames(FRAMES_LEFT_ALONE);
    Model::Load(GetWorld().resources, model);
}

}  // namespace engine
