#include "core/effects/deform.h"
#include "core/effects/directional_blur.h"
#include "core/effects/dissolve.h"
#include "core/effects/shock_wave.h"
#include "core/images/color_extensions.h"
#include "core/images/color_palette_asset.h"
#include "core/images/image_extensions.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "platform/window.h"
#include "support/kit_test.h"
#include "support/pixels.h"

namespace Pelkor::Tools::Extensions {
namespace {

using Engine::Sprite;
using Engine::Texture;
using Platform::Image;
using Platform::Pixel;
using testing::Not;

/// Four by four: red below, blue above.
std::shared_ptr<Texture> Flag() {
    Image image({4, 4}, Pixel::From(kRed));
    image.Paste({0, 2}, Image({4, 2}, Pixel::From(kBlue)));
    return std::make_shared<Texture>(image);
}

std::shared_ptr<Texture> Plain(Color color) {
    return std::make_shared<Texture>(Image({1, 1}, Pixel::From(color)));
}

TEST(Images, ASpriteGivesItsOwnTextureOnlyWhenItSpansBothSides) {
    const auto flag = Flag();
    const auto textureOf = [&](Rect part) {
        return ImageExtensions::GetSpecificTexture(std::make_shared<Sprite>(flag, part), false);
    };
    EXPECT_EQ(textureOf({{0, 0}, {4, 4}}), flag);
    EXPECT_EQ(textureOf({{0, 2}, {4, 4}})->Pixels(), Image({4, 2}, Pixel::From(kBlue)));
    EXPECT_EQ(textureOf({{3, 3}, {5, 5}}), nullptr);
}

TEST(Images, ATextureSurvivesItsBytesButNotARescale) {
    const auto copy = ImageExtensions::LoadTexture(ImageExtensions::GetBytes(*Flag()));
    EXPECT_EQ(copy->Pixels(), Flag()->Pixels());
    EXPECT_EQ(ImageExtensions::Rescale(copy, 20, 10, RESCALE_MODE::FIT)->Pixels(), Image({10, 10}));
    EXPECT_EQ(ImageExtensions::Rescale(copy, 20, 10, RESCALE_MODE::COVER)->Width(), 20);
}

TEST(Colors, ATextHashesAlikeEverywhere) {
    EXPECT_EQ(ColorExtensions::GetHashCode("ab"), 3105);
}

TEST(Colors, APaletteSaveRepaintsItsMaterialsAndWhitensThoseItLacks) {
    UI::ColorPalette::ColorPaletteAsset palette;
    const auto wall = std::make_shared<Engine::Material>();
    const auto floor = std::make_shared<Engine::Material>();
    EXPECT_TRUE(palette.AddMaterial("wall", wall));
    EXPECT_TRUE(palette.AddMaterial("floor", floor));
    EXPECT_FALSE(palette.AddMaterial("wall", floor));
    palette.CreateSave("Night", kBlue, {"wall"});
    floor->color = kRed;

    EXPECT_FALSE(palette.ApplySave("Day"));
    EXPECT_TRUE(palette.ApplySave("Night"));
    EXPECT_EQ(wall->color, kBlue);
    EXPECT_EQ(floor->color, kWhite);
}

/// A hundred pixels square: white on the left half and black on the right.
class CameraEffectTest : public KitTest {
public:
    /// The runtime goes first: its renderer draws into the window.
    ~CameraEffectTest() override { runtime.reset(); }

protected:
    CameraEffectTest() {
        Launch();
        renderer = &Engine::Renderer::Attach(window);
        Spawn("{position: [-10, 0, 0], MeshRenderer: {mesh: {shape: Quad, size: [20, 40, 0]}}}");
    }

    template <class Effect>
    Effect& LookThrough(const std::string& type, const std::string& shader) {
        return *Spawn(fmt::format("{{position: [0, 0, -9], Camera: {{background: black}}, "
                                  "{}: {{shader: shaders/effects/{}}}}}",
                                  type, shader))
                    .GetComponent<Effect>();
    }

    Pixel SeenAt(int x, int y = 50) {
        PlayFrames();
        renderer->DrawFrame({});
        return renderer->Screenshot().At(x, y);
    }

    Platform::Window window{{.size = PixelSize(100, 100), .isOffscreen = true}};
    Engine::Renderer* renderer = nullptr;
};

TEST_F(CameraEffectTest, ADissolveEatsTheDarkPartsOfItsMaskFirst) {
    auto& dissolve = LookThrough<Dissolve>("Dissolve", "dissolve");
    dissolve.DissolveMask = Flag();
    dissolve.DissolveColor = kGreen;
    dissolve.Gradient = 0.1F;
    EXPECT_THAT(SeenAt(25, 75), Shows(kWhite));
    dissolve.Progress = 0.5F;
    EXPECT_THAT(SeenAt(25, 75), Shows(kGreen));
    EXPECT_THAT(SeenAt(25, 25), Shows(kWhite));
    dissolve.Progress = 1;
    EXPECT_THAT(SeenAt(25, 25), Shows(kGreen));

    // The mask follows the camera, whatever offset it was given.
    dissolve.Offset = {7, 7};
    dissolve.PerspectiveFactor = 0.5F;
    dissolve.GetTransform().SetPosition({10, 4, -9});
    SeenAt(0);
    EXPECT_EQ(*dissolve.material->vectors.Find("_Offset"), Vec4(5, 2, 0, 0));
}

TEST_F(CameraEffectTest, ADeformationPushesThePictureTheWayItsMaskPoints) {
    auto& deform = LookThrough<Graphic::Deform>("Deform", "deform");
    deform.Mask = Plain({1, 0.5F, 0});
    deform.Force = 0.2F;
    EXPECT_THAT(SeenAt(65), Shows(kBlack));
    deform.Progress = 1;
    EXPECT_THAT(SeenAt(65), Shows(kWhite));
    EXPECT_THAT(SeenAt(75), Shows(kBlack));
}

TEST_F(CameraEffectTest, AShockWaveBendsThePictureOnlyAtItsRing) {
    auto& wave = LookThrough<Graphic::ShockWave>("ShockWave", "shock_wave");
    wave.Origin = {0.2F, 0.5F};
    wave.Force = 0.2F;
    wave.Progress = 0.3F;
    EXPECT_THAT(SeenAt(53), Shows(kWhite));
    EXPECT_THAT(SeenAt(53, 95), Shows(kBlack));
}

TEST_F(CameraEffectTest, ABlurStreaksAwayFromItsCentreAndGivesUpWithoutAShader) {
    auto& blur = LookThrough<FX::DirectionalBlur>("DirectionalBlur", "directional_blur");
    blur.ScreenSpaceCenter = {0, 0.5F};
    blur.blurStrength = 20 / FX::DirectionalBlur::Dpi();
    EXPECT_THAT(SeenAt(58), Shows(kBlack));
    blur.Progress = 1;
    EXPECT_THAT(SeenAt(58), testing::AllOf(Not(Shows(kBlack)), Not(Shows(kWhite))));
    EXPECT_THAT(SeenAt(45), Shows(kWhite));

    EXPECT_FALSE(Spawn("DirectionalBlur: {}").GetComponent<FX::DirectionalBlur>()->IsEnabled());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Shader not supported"));
}

TEST_F(CameraEffectTest, ABlurGathersItsStrengthOverItsSmoothingTimeAtTheDefaultDensity) {
    auto& blur = LookThrough<FX::DirectionalBlur>("DirectionalBlur", "directional_blur");
    blur.smoothTime = 0.5F;
    blur.blurStrength = 1;
    blur.Progress = 1;
    const auto strengthAfter = [&](double seconds) {
        for (const double end = Engine::Time::Real() + seconds; Engine::Time::Real() < end;) {
            SeenAt(0);
        }
        return *blur.material->floats.Find("_Progress") / FX::DirectionalBlur::DefaultDpi;
    };
    EXPECT_EQ(*blur.material->floats.Find("_ScreenDensity"), FX::DirectionalBlur::DefaultDpi);
    EXPECT_LT(strengthAfter(0.05), 0.05);
    EXPECT_THAT(strengthAfter(0.45), testing::AllOf(testing::Gt(0.4), testing::Lt(0.8)));
    EXPECT_GT(strengthAfter(2), 0.99);
}

TEST_F(CameraEffectTest, ACopyByWayOfARenderTargetKeepsItsPixelsUpright) {
    EXPECT_EQ(ImageExtensions::DecompressTexture2D(Flag())->Pixels(), Flag()->Pixels());
}

}  // namespace
}  // namespace Pelkor::Tools::Extensions
