#include "bake/art/baker.h"

#include <chrono>
#include <sstream>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "bake/art/files.h"
#include "bake/art/image.h"
#include "packing/names.h"
#include "packing/packed_pixels.h"
#include "support/temp_folder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kBlue = 0xff0000ff;

/// A frame as a reader of the package sees it.
struct Frame {
  std::string page;
  Box rect;
  std::string offset;
  std::string size;
};

class Baker : public testing::Test {
 protected:
  void source(const std::string& stem, const std::string& content) const {
    writeFile(folders.sources / (stem + ".svg"), R"(<art sheet="S" size="10 10">)" + content + "</art>");
  }

  void bakeSoundly() const { ASSERT_THAT(bakePackage(folders).faults, IsEmpty()); }

  [[nodiscard]] Image image(const std::string& name) const {
    const std::string stored = packing::storedName(
        name, [this](const std::string& file) { return fs::exists(folders.package / file); });
    const std::string bytes = readFile(folders.package / stored).value_or("");
    return stored.ends_with(packing::kPackedSuffix) ? Image::fromPacked(bytes) : Image::fromPng(bytes);
  }

  [[nodiscard]] Frame frame(const std::string& name) const {
    pugi::xml_document plist;
    plist.load_file((folders.package / "S.plist").c_str());
    const auto field = [&](const std::string& key) {
      const std::string query = "//key[.='" + name + "']/following-sibling::dict[1]/key[.='" + key + "']";
      return std::string(plist.select_node(query.c_str()).node().next_sibling().child_value());
    };
    Frame result{field("page"), {}, field("offset"), field("size")};
    std::istringstream(field("rect")) >> result.rect.x >> result.rect.y >> result.rect.width >>
        result.rect.height;
    return result;
  }

  TempFolder temp;
  const fs::path root = temp.path();
  Folders folders{root / "art", root / "package", root / "contact", root / "cache", root / "notes"};
};

TEST_F(Baker, TrimsFramesAtTwiceTheirSizeAndBleedsTheirEdges) {
  source("a", R"(<picture name="a.png twin.png"><flat rect="1 2 3 4" fill="#f00"/></picture>)");
  bakeSoundly();

  const Frame a = frame("a.png");
  EXPECT_EQ(a.offset, "2 4");
  EXPECT_EQ(a.size, "20 20");
  EXPECT_EQ(a.rect.width, 6);
  EXPECT_EQ(a.rect.height, 8);
  EXPECT_EQ(frame("twin.png").rect.x, a.rect.x);
  const Image page = image(a.page);
  EXPECT_EQ(page.row(a.rect.y - 1)[a.rect.x - 1], kRed);
  EXPECT_EQ(page.row(3)[3], 0xffffffff);
}

/// The pixels of a packed file, four bytes each.
std::vector<uint8_t> unpacked(const std::string& file) {
  const auto size = packing::packedSize(file).value_or(packing::PackedSize{});
  std::vector<uint8_t> rgba(std::size_t{4} * size.width * size.height);
  EXPECT_TRUE(packing::unpackPixels(file, rgba));
  EXPECT_FALSE(packing::unpackPixels(file.substr(0, file.size() - 1), rgba));
  return rgba;
}

// The game reads a page or a loose file as premultiplied RGBA bytes, the same as it read their PNG and JPEG
// files before.
TEST_F(Baker, PacksPagesAndLooseFilesAsPremultipliedRgba) {
  source("a", R"~(<picture name="a.png"><flat rect="0 0 4 4" fill="#f00"/>
                    <flat rect="0 4 4 4" fill="alpha(#00f,.5)"/></picture>
                  <picture file="b.jpg"><flat rect="0 0 4 4" fill="#f00"/></picture>)~");
  bakeSoundly();

  const Frame a = frame("a.png");
  ASSERT_THAT(a.page, testing::EndsWith(packing::kPackedSuffix));
  const std::string file = readFile(folders.package / a.page).value_or("");
  const std::vector<uint8_t> page = unpacked(file);
  const auto pixel = [&](int x, int y) {
    const auto at =
        page.begin() + 4 * (static_cast<std::ptrdiff_t>(y) * packing::packedSize(file)->width + x);
    return std::vector(at, at + 4);
  };
  EXPECT_THAT(pixel(a.rect.x, a.rect.y), ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(pixel(a.rect.x, a.rect.y + a.rect.height - 1), ElementsAre(0, 0, 128, 128));

  const std::vector<uint8_t> jpeg =
      unpacked(readFile(folders.package / packing::packedName("b.jpg")).value_or(""));
  ASSERT_GE(jpeg.size(), 4U);
  EXPECT_THAT(std::vector(jpeg.begin(), jpeg.begin() + 4),
              ElementsAre(testing::Gt(240), testing::Lt(16), testing::Lt(16), 255));
}

// The desktop's icon: a packed picture of the package, written out as a PNG of the same pixels.
TEST_F(Baker, ExportsAPackedPictureAsAPng) {
  source("a", R"(<picture file="icon.png" size="2 1"><flat rect="0 0 1 1" fill="#f00"/></picture>)");
  bakeSoundly();
  const fs::path png = folders.package.parent_path() / "desktop" / "icon.png";
  ASSERT_THAT(exportPicture(folders, "icon.png", png).faults, IsEmpty());
  const Image exported = Image::fromPng(readFile(png).value_or(""));
  EXPECT_THAT(exported.row(0), ElementsAre(kRed, kRed, 0, 0));  // two pixels to the point
  EXPECT_THAT(exportPicture(folders, "absent.png", png).faults, ElementsAre(HasSubstr("absent.png")));
}

TEST_F(Baker, SpreadsFramesOverPagesWithoutOverlap) {
  source("a", R"(<for i="1..12"><picture name="{i}.png" size="{150+i*20} {i==12 ? 800 : 260-i*9}">
                   <flat rect="0 0 900 900" fill="#0000{pad(i,2)}"/></picture></for>)");
  bakeSoundly();

  for (int index = 1; index <= 12; ++index) {
    const Frame each = frame(std::to_string(index) + ".png");
    const Image page = image(each.page);
    EXPECT_LE(page.width() * page.height(), 2048 * 1024);
    const Image pixels = page.cropped(each.rect);
    const uint32_t color = 0xff000000 + index / 10 * 16 + index % 10;
    for (const int y : {0, pixels.height() - 1}) {
      EXPECT_THAT(std::vector(pixels.row(y).begin(), pixels.row(y).end()), testing::Each(color)) << index;
    }
  }
}

TEST_F(Baker, DrawsPartsOfOtherFilesWithTheCallersChildrenAndTables) {
  source("kit", R"(<let c="#00f"/><table name="dots">x c
                                                     0 #0f0
                                                     4 #f00</table>
                   <part name="pair" gap="2"><flat rect="0 0 1 1" fill="c"/><g at="{gap} 0"><children/></g></part>)");
  source("a", R"(<picture file="sub/a.png"><for in="kit.dots" row="2">
                   <if test="x == 0"><flat rect="0 0 10 10" fill="#fff"/></if>
                   <else><kit.pair at="{x} 0"><flat rect="0 0 1 1" fill="c"/></kit.pair></else>
                 </for></picture>)");
  bakeSoundly();

  const Image a = image("sub/a.png");
  EXPECT_EQ(a.width(), 20);
  EXPECT_EQ(a.row(0)[0], 0U);
  EXPECT_EQ(a.row(0)[8], kBlue);
  EXPECT_EQ(a.row(0)[12], kRed);
}

TEST_F(Baker, KeepsTheLightAtTheUpperLeftOfATurnedShape) {
  source("a", R"(<for way="0..2"><picture file="{way}.png" size="20 20">
                   <toon rect="-10 -10 20 20" at="10 10" rot="{way*90}" flip="{way==1 ? 'x' : ''}" fill="#888" line="0"/>
                 </picture></for>)");
  bakeSoundly();

  for (const char* name : {"0.png", "1.png", "2.png"}) {
    const Image toon = image(name);
    EXPECT_GT(toon.row(20)[0], toon.row(20)[20]) << name;
    EXPECT_LT(toon.row(39)[20], toon.row(20)[20]) << name;
  }
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnStaleFiles) {
  const std::string kept = R"(<picture file="kept.jpg"><flat circle="5 5 4" fill="#f00"/></picture>)";
  source("a", kept + R"(<picture file="changed.png"/><picture name="gone.png"/>)");
  writeFile(folders.package / "sound.wav", "someone else's");
  bakeSoundly();
  const auto longAgo =
      fs::last_write_time(folders.package / packing::packedName("kept.jpg")) - std::chrono::hours(1);
  fs::last_write_time(folders.package / packing::packedName("kept.jpg"), longAgo);

  source("a", kept + R"(<picture file="changed.png"><flat rect="0 0 9 9" fill="#00f"/></picture>)");
  bakeSoundly();

  EXPECT_EQ(fs::last_write_time(folders.package / packing::packedName("kept.jpg")), longAgo);
  EXPECT_EQ(image("changed.png").row(0)[0], kBlue);
  EXPECT_FALSE(fs::exists(folders.package / "S.plist"));
  EXPECT_FALSE(fs::exists(folders.package / "pages/S-0.pixels"));
  EXPECT_TRUE(fs::exists(folders.package / "sound.wav"));
}

TEST_F(Baker, NamesTheFileAndLineOfAFaultAndBakesTheRest) {
  source("a", R"(<picture file="sound.png"/>)");
  for (const auto& [line, message] : std::initializer_list<std::pair<std::string, std::string>>{
           {R"(<picture name="sound.png"/>)", "already defined at"},
           {R"(<picture name="b.png"><g></picture>)", "mismatch"},
           {R"(<picture name="b.png"><blob/></picture>)", "unknown element or part 'blob'"},
           {R"(<picture name="b.png"><flat rect="0 0 1"/></picture>)", "too few numbers"},
           {R"(<part name="p"/><picture name="b.png"><p w="1"/></picture>)", "no parameter 'w'"},
           {R"(<part name="p"><p/></part><picture name="b.png"><p/></picture>)", "without end"},
           {R"(<picture file="../b.png"/>)", "out of the package"},
           {R"(<picture name="b.png"><show picture="c.png"/></picture>)", "unknown picture 'c.png'"},
           {R"(<picture name="b.png"><flag code="QM" rect="0 0 10 10"/></picture>)", "no flag for 'QM'"},
           {R"(<picture name="b.png" size="600 600"><flat rect="0 0 600 600"/></picture>)", "too large"}}) {
    source("b", "\n\n" + line);
    EXPECT_THAT(bakePackage(folders).faults, ElementsAre(AllOf(HasSubstr("b.svg:3: "), HasSubstr(message))));
    EXPECT_TRUE(fs::remove(folders.package / packing::packedName("sound.png"))) << line;
  }
}

}  // namespace
}  // namespace bake
