/*
 * Instantiates a template with two renderers of the same model, one carrying a tiling override,
 * and checks that the offset and colour reach the first renderer's material alone. The plain
 * renderer is the control: with a material shared between them, it would turn red and shifted too.
 */
#include <gtest/gtest.h>

#include "engine/render/model_renderer.h"
#include "support/playtest/session.h"

namespace playtest {
namespace {

TEST(MaterialTilingOffset, ChangesOnlyItsOwnCopyOfAModel) {
    Session session;
    session.GetWorld().resources.AddText("Crates.xml", R"(<Template>
        <ModelRenderer name="Shifted" model="Models/Town/Props#Crate">
            <MaterialTilingOffset xOffset=".25" yOffset=".5" color="#FF0000"/>
        </ModelRenderer>
        <ModelRenderer name="Plain" model="Models/Town/Props#Crate"/>
    </Template>)");
    const auto crates = session.GetWorld().Instantiate("Crates").GetAllInChildren<ModelRenderer>();

    EXPECT_EQ(crates.at(0)->material.mainTextureOffset, Vec2(0.25f, 0.5f));
    EXPECT_EQ(crates.at(0)->material.GetColor(Material::MAIN_COLOR), Color::FromRgb(0xFF0000));
    EXPECT_EQ(crates.at(1)->material.mainTextureOffset, Vec2(0));
    EXPECT_EQ(crates.at(1)->material.GetColor(Material::MAIN_COLOR), WHITE);
}

}  // namespace
}  // namespace playtest
