// Captures the hero's portrait layers from its model into assets/Images/Characters/Player. They stack as body, head,
// hair: the head and the hair are white, to be tinted, and the eyes, which must not be, show through from the body.

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr int SIZE = 192;
/// Layers are cut out of one another at this many times the size, which smooths the cuts.
constexpr int FINENESS = 4;
constexpr Vec3 MIDDLE{0, 1.47f, 0};
constexpr Vec3 VIEW_ANGLES{5, 194, 0};
constexpr Vec3 LIGHT_ANGLES{22, 205, 0};
constexpr float HALF_HEIGHT = 0.64f;
/// Short of white, to leave room for the warmth of the skin and the shine of the hair.
constexpr Color UNTINTED{0.93f, 0.93f, 0.93f, 1};

using Parts = std::vector<std::string>;

/// Clears what `layer` shows but `whole` does not, because something else is in front of it.
void EraseHidden(Bitmap& layer, const Bitmap& whole) {
    for (size_t index = 0; index < layer.pixels.size(); ++index)
        if (layer.pixels[index] != whole.pixels[index]) layer.pixels[index] = {};
}

Bitmap Shrunk(Bitmap fine) {
    fine.MultiplyByAlpha();
    Bitmap result(fine.size / FINENESS);
    for (int y = 0; y < result.size.y; ++y) {
        for (int x = 0; x < result.size.x; ++x) {
            glm::ivec4 sum(0);
            for (int sample = 0; sample < FINENESS * FINENESS; ++sample)
                sum += fine.At(x * FINENESS + sample % FINENESS, y * FINENESS + sample / FINENESS);
            result.At(x, y) = sum / (FINENESS * FINENESS);
        }
    }
    result.DivideByAlpha();
    return result;
}

/// One of the two bodies before a camera.
class Sitting {
public:
    Sitting(const std::filesystem::path& assets, bool isFemale) : world(1, Resources(assets)) {
        InstallEngine(world);
        auto& camera = world.Create("Camera").Add<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = HALF_HEIGHT;
        camera.GetTransform().SetLocal(MIDDLE - Euler(VIEW_ANGLES) * FORWARD * 5.0f, Euler(VIEW_ANGLES), Vec3(1));
        auto& light = world.Create("Light").Add<DirectionalLight>();
        light.GetTransform().SetRotation(Euler(LIGHT_ANGLES));

        hero = &world.Create("Hero").Add<ModelRenderer>();
        hero->SetModel(fmt::format("Models/Hero/Hero male={} female={}", !isFemale, isFemale));
        hero->material.SetColor("_Color_Skin", UNTINTED);
        hero->material.SetColor("_Color_Hair", UNTINTED);
        hero->Show("Belt", false);
    }

    Parts HairStyles() const {
        Parts names;
        for (const GameObject* style : hero->Object().FindDescendant("All_01_Hair")->Children())
            names.push_back(style->Name());
        return names;
    }

    void Wear(const std::string& hairStyle) { hero->Show(hairStyle); }

    /// The parts of `layer`, as far as those of `others` do not hide them.
    Bitmap Layer(const Parts& layer, const Parts& others) {
        for (const char* part : {"Skin", "Features", "Shirt", "All_01_Hair", "Male_01_Eyebrows", "Female_01_Eyebrows"})
            hero->Show(part, false);
        Bitmap alone = CaptureWith(layer);
        EraseHidden(alone, CaptureWith(others));
        return Shrunk(std::move(alone));
    }

private:
    Bitmap CaptureWith(const Parts& parts) {
        for (const std::string& part : parts) hero->Show(part);
        world.Tick(0);
        return world.Get<Renderer>().Capture(glm::ivec2(SIZE * FINENESS), true);
    }

    World world;
    ModelRenderer* hero;
};

void CaptureGender(const std::filesystem::path& assets, const std::string& gender) {
    const auto save = [&](const Bitmap& layer, const char* folder, const std::string& name) {
        const auto directory = assets / "Images/Characters/Player" / folder;
        std::filesystem::create_directories(directory);
        layer.SavePng(directory / fmt::format("{}_{}.png", gender, name));
    };
    Sitting sitting(assets, gender == "female");
    save(sitting.Layer({"Skin"}, {"Shirt", "Features"}), "Head", "head");
    save(sitting.Layer({"Shirt", "Features"}, {}), "Body", "body");
    for (const std::string& style : sitting.HairStyles()) {
        sitting.Wear(style);
        save(sitting.Layer({"All_01_Hair", "Male_01_Eyebrows", "Female_01_Eyebrows"}, {"Skin", "Shirt"}), "Hair",
             style);
    }
}

}  // namespace

int main() {
    try {
        for (const char* gender : {"male", "female"}) CaptureGender(InstallFolder() / "../../assets", gender);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
