/*
 * Tests DecodeJpeg and LoadJpegFile by encoding small pictures in memory with libjpeg and checking
 * the decoded width, height and approximate RGB colours. Greyscale input must come out as three
 * bytes per pixel. Empty, foreign, truncated or corrupted data, and a header claiming a huge size,
 * must raise EFileError. Two fixture tests load a picture shipped in the program folder and check
 * that errors name the file.
 */
#include "platform/Exceptions.h"
#include "platform/jpeg/Jpeg.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// Encodes width x height pixels given as RGB (components 3) or grey (1).
std::string EncodeJpeg(int width, int height, int components, const std::vector<unsigned char>& pixels) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the output buffer with malloc, so it is freed with std::free
    // after copying.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = components;
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    // Must follow in_color_space, which jpeg_set_defaults reads to pick its settings.
    jpeg_set_defaults(&info);
    // High quality keeps colour loss within the tolerance ExpectNear allows.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<unsigned char*>(pixels.data()) + static_cast<size_t>(info.next_scanline) * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copied before the libjpeg buffer is freed.
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// 32 x 16: the left half red, the right half blue.
std::string RedBlueJpeg() {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool left = x < 16;
            // Three bytes per pixel in row-major order, matching components 3 in EncodeJpeg.
            pixels.insert(pixels.end(), {static_cast<unsigned char>(left ? 220 : 20), 20,
                                         static_cast<unsigned char>(left ? 20 : 220)});
        }
    return EncodeJpeg(32, 16, 3, pixels);
}

const unsigned char* Pixel(const TJpegImage& image, int x, int y) {
    // Offset of pixel (x, y) in the packed RGB buffer; (4, 8) in a 32-wide image is (8 * 32 + 4) *
    // 3 = 780.
    return image.Rgb.data() + (static_cast<size_t>(y) * image.Width + x) * 3;
}

void ExpectNear(const unsigned char* pixel, int red, int green, int blue) {
    // A tolerance of 12 per channel absorbs JPEG compression loss.
    EXPECT_NEAR(pixel[0], red, 12);
    EXPECT_NEAR(pixel[1], green, 12);
    EXPECT_NEAR(pixel[2], blue, 12);
}

}  // namespace

TEST(Jpeg, DecodesSizeAndColoursOfAPicture) {
    const TJpegImage image = DecodeJpeg(RedBlueJpeg());
    ASSERT_EQ(image.Width, 32);
    ASSERT_EQ(image.Height, 16);
    ASSERT_EQ(image.Rgb.size(), 32u * 16u * 3u);
    // Sampled well away from the colour edge at x = 16, where compression blurs the two halves
    // together.
    ExpectNear(Pixel(image, 4, 8), 220, 20, 20);
    ExpectNear(Pixel(image, 28, 8), 20, 20, 220);
}

TEST(Jpeg, GreyPictureComesOutAsRgb) {
    const std::vector<unsigned char> grey(8 * 8, 128);
    const TJpegImage image = DecodeJpeg(EncodeJpeg(8, 8, 1, grey));
    ASSERT_EQ(image.Rgb.size(), 8u * 8u * 3u);
    ExpectNear(Pixel(image, 3, 3), 128, 128, 128);
}

TEST(Jpeg, RejectsDataThatIsNoPicture) {
    const std::string picture = RedBlueJpeg();
    std::string badMarker = picture;
    badMarker[1] = 'x';  // the start-of-image marker broken
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "Tavelium is not a picture"},
        {"png header", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"start marker only", std::string("\xFF\xD8", 2)},
        {"broken start marker", badMarker},
        {"cut after the header", picture.substr(0, 200)},
        {"cut in the middle of the scan", picture.substr(0, picture.size() / 2 + 100)},
        {"end marker missing", picture.substr(0, picture.size() - 2)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(DecodeJpeg(bytes), EFileError) << name;
    }
}

TEST(Jpeg, RejectsAHeaderClaimingAHugePicture) {
    std::string picture = RedBlueJpeg();
    // Start of frame: FF C0, length (2), precision (1), height (2), width (2).
    const size_t frame = picture.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // Offsets 5 and 7 after the marker are the height and width fields, by the layout in the
    // comment above.
    for (const size_t at : {frame + 5, frame + 7}) {
        picture[at] = static_cast<char>(0xEA);  // 60000
        picture[at + 1] = static_cast<char>(0x60);
    }
    // The decoder must refuse the claimed size instead of attempting the picture.
    EXPECT_THROW(DecodeJpeg(picture), EFileError);
}

TEST_F(ProgramFolderTest, JpegFileLoadsTheShippedSplashPicture) {
    // Fixed dimensions of the shipped picture in the program folder.
    const TJpegImage image = LoadJpegFile(folder.File("Brimvale.jpg"));
    EXPECT_EQ(image.Width, 442);
    EXPECT_EQ(image.Height, 296);
}

TEST_F(ProgramFolderTest, JpegFileRaisesForMissingAndDamagedFiles) {
    EXPECT_THROW(LoadJpegFile(folder.File("no such picture.jpg")), EFileError);
    // The first 4000 bytes of the real picture: a valid start that ends too early.
    folder.WriteFile("cut.jpg", folder.ReadFile("Brimvale.jpg").substr(0, 4000));
    EXPECT_THROW(LoadJpegFile(folder.File("cut.jpg")), EFileError);
    // Repeated to inspect the message, which must name the damaged file.
    try {
        LoadJpegFile(folder.File("cut.jpg"));
    } catch (const EFileError& error) {
        EXPECT_NE(error.Message().find("cut.jpg"), std::string::npos) << error.Message();
    }
}
