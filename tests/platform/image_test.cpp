/*
 * Checks that a PNG round trip keeps an Image equal, that bytes which cannot be decoded give an
 * empty result and no exception, and that Crop and Paste throw when the rectangle crosses an edge.
 */
#include "platform/image.h"

#include "support/pixels.h"

namespace Platform {
namespace {

TEST(ImageTest, APngKeepsEveryPixelWhereItWas) {
    Image image({3, 2});
    // Unequal sides and marks in opposite corners reveal swapped axes or a flip, and the alpha of
    // 40 reveals colours that were scaled by it.
    image.At(0, 0) = {10, 20, 30, 40};
    image.At(2, 1) = {255, 0, 128, 255};

    EXPECT_EQ(Image::Decode(image.EncodePng()), image);
}

TEST(ImageTest, BytesThatAreNoPictureGiveNone) {
    const std::string png = Image({8, 8}).EncodePng();
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 30)}) {
        EXPECT_FALSE(Image::Decode(bytes));
        EXPECT_FALSE(Image::FromSvg(bytes));
    }
}

TEST(ImageTest, APartThatReachesOutsideIsRefused) {
    Image image({4, 4});
    image.Paste({2, 1}, Image({2, 3}, Pixel::From(kRed)));

    // The red block covers columns 2 to 3 and rows 1 to 3, so (1, 0) in a crop that starts at (1,
    // 1) is its first pixel, (2, 1).
    EXPECT_THAT(image.Crop({1, 1}, {2, 2}).At(1, 0), Shows(kRed));
    EXPECT_THROW(image.Crop({3, 0}, {2, 2}), std::out_of_range);
    EXPECT_THROW(image.Paste({-1, 0}, Image({2, 2})), std::out_of_range);
}

}  // namespace
}  // namespace Platform
