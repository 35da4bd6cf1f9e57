/*
 * Checks reading named files out of a folder, and saving, measuring and decoding pictures, with
 * real files in temporary folders. The folder tests write their files first, then ask for them by
 * name and compare the bytes or expect a refusal. The picture tests share a fixture that saves an
 * image and reads the file back as bytes, which the codec then measures and decodes.
 */
#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "packing/packed_pixels.h"
#include "platform/files/package_folder.h"
#include "platform/files/picture_codec.h"
#include "support/all_descriptors_in_use.h"
#include "support/crafted_pictures.h"
#include "support/temp_folder.h"

namespace {

using engine::Image;
using testing::ElementsAre;

TEST(PackageFolder, ReadsItsOwnFilesAndNoOthers) {
  const TempFolder folder;
  std::filesystem::create_directories(folder.file("package/pages"));
  folder.write("package/b.plist", std::string("x\0y", 3));
  folder.write("package/pages/a.png", "page");
  // Lies beside the package, so "../secret" and the absolute path below name a file that exists:
  // they must be refused for where they lead, not for being absent.
  folder.write("secret", "secret");
  const platform::PackageFolder package(folder.file("package"));

  EXPECT_THAT(package.list(), ElementsAre("b.plist"));
  EXPECT_EQ(package.read("b.plist"), std::string("x\0y", 3));
  EXPECT_EQ(package.read("pages/a.png"), "page");
  for (const std::string& name :
       std::vector<std::string>{"absent", "pages", "", "../secret", folder.file("secret")}) {
    EXPECT_FALSE(package.read(name)) << name;
  }
  EXPECT_THROW(platform::PackageFolder(folder.file("elsewhere")), std::runtime_error);
}

// A damaged package may hold anything under a packaged name: nothing of it makes the game wait or fills
// its memory.
TEST(PackageFolder, APipeOrAHugeFileUnderAPackagedNameGivesNothingAtOnce) {
  const TempFolder folder;
  // Opening a pipe to read normally waits for a writer, and none ever comes here.
  ASSERT_EQ(::mkfifo(folder.file("pipe.png").c_str(), 0600), 0);
  folder.write("huge.png", "");
  std::filesystem::resize_file(folder.file("huge.png"), std::uintmax_t{1} << 40U);  // sparse: no disk
  const platform::PackageFolder package(folder.path());
  const auto began = std::chrono::steady_clock::now();
  for (const char* name : {"pipe.png", "huge.png"}) {
    EXPECT_FALSE(package.read(name)) << name;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
}

TEST(PackageFolder, TellsAFileThatCannotBeOpenedNowFromOneThatIsNotThere) {
  const TempFolder folder;
  folder.write("a.png", "page");
  const platform::PackageFolder package(folder.path());
  {
    // Lasts only for this block, so the same file opens again below. The package is made before
    // it, while descriptors are still free.
    const AllDescriptorsInUse exhausted;
    const engine::PackagedFile later = package.open("a.png");
    EXPECT_FALSE(later.bytes);
    EXPECT_TRUE(later.mayComeLater);
  }
  EXPECT_EQ(package.open("a.png").bytes, "page");
  EXPECT_FALSE(package.open("absent.png").mayComeLater);
}

class ImageCodecTest : public testing::Test {
 protected:
  // The extension in the name picks the format, as the refused "a.bmp" below shows.
  std::string encode(const Image& image, const std::string& name) {
    EXPECT_TRUE(codec.save(image, folder.file(name)));
    return folder.read(name);
  }

  const Image white{{24, 10}, std::vector<std::uint8_t>(24 * 10 * 4, 255)};
  TempFolder folder;
  platform::PictureCodec codec;
};

TEST_F(ImageCodecTest, PngKeepsPremultipliedPixels) {
  // PNG stores colours not multiplied by alpha, so half-transparent 128, 64, 0 must survive being
  // divided and multiplied again: 64 becomes about 128, and 128 * 128 / 255 gives 64 back. Under
  // alpha 0 no colour can survive, hence the zeros.
  const Image image{{3, 1}, {10, 20, 30, 255, 128, 64, 0, 128, 0, 0, 0, 0}};
  const std::string file = encode(image, "a.png");
  EXPECT_EQ(codec.measure(file), image.size);
  EXPECT_EQ(codec.decode(file).value().pixels, image.pixels);

  const Image noisy = crafted::noisy({37, 23});  // opaque, so premultiplying keeps it
  EXPECT_EQ(codec.decode(encode(noisy, "noisy.png")).value().pixels, noisy.pixels);
}

TEST_F(ImageCodecTest, JpegIsMeasuredAndDecodesOpaque) {
  const std::string file = encode(white, "a.jpg");
  EXPECT_EQ(codec.measure(file), white.size);
  // Exact equality holds for a lossy format because the picture is one flat white.
  EXPECT_EQ(codec.decode(file).value().pixels, white.pixels);
}

TEST_F(ImageCodecTest, PackedPixelsDecodeAsPackedAndNoOtherSize) {
  const Image image{{2, 1}, {10, 20, 30, 255, 64, 32, 0, 128}};
  const std::string file = packing::packPixels({2, 1}, image.pixels, 1);
  EXPECT_EQ(codec.measure(file), image.size);
  EXPECT_EQ(codec.decode(file).value().pixels, image.pixels);

  // Its bytes match a 9000 x 1 size, so that case can fail only for its width. The 2 x 2 and 1 x 1
  // cases claim more and fewer pixels than the two they hold.
  const std::vector<std::uint8_t> row(9000 * 4);
  for (const std::string& broken :
       {file.substr(0, file.size() - 1), packing::packPixels({2, 2}, image.pixels, 1),
        packing::packPixels({1, 1}, image.pixels, 1), packing::packPixels({9000, 1}, row, 1),
        file.substr(0, packing::kPackedPixelsHeader)}) {
    EXPECT_FALSE(codec.decode(broken)) << broken.size();
  }
}

TEST_F(ImageCodecTest, RefusesWhatIsBrokenForeignOrHuge) {
  const std::string png = encode(white, "a.png");
  // The PNG cuts end just past the 8-byte signature, after the width in the header chunk, and
  // beyond that chunk (33 bytes) but before the picture is complete.
  for (const std::string& file : {std::string(), std::string("GIF89a"), png.substr(0, 9), png.substr(0, 20),
                                  png.substr(0, 45), encode(white, "a.jpg").substr(0, 30)}) {
    EXPECT_FALSE(codec.decode(file)) << file.size();
  }
  // Saving this width works, since encode expects it to; only decoding refuses it.
  EXPECT_FALSE(codec.decode(encode({{9000, 1}, std::vector<std::uint8_t>(9000 * 4)}, "wide.png")));
  EXPECT_FALSE(codec.save(white, folder.file("a.bmp")));
  EXPECT_FALSE(codec.save(white, folder.file("absent/a.png")));
}

}  // namespace
