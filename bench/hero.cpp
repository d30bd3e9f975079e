#include "bench.h"
#include "engine/render/model_renderer.h"
#include "support/test_world.h"

namespace {

using namespace engine;

// The first figure also reads the model, with all its hair and equipment.
void MeasureHero(bench::Figures& figures) {
    support::TestWorld world;
    const auto instantiate = [&] {
        world.Instantiate("Prefabs/Characters/Player/Mannequin").Require<ModelRenderer>().CurrentMesh();
    };
    figures["hero_first_figure_ms"] = bench::Milliseconds(instantiate);
    figures["hero_figure_ms"] = bench::MedianMilliseconds(20, instantiate);
}

const bench::Measurement HERO("hero", MeasureHero);

}  // namespace
