#include "stage.h"

namespace engine {
namespace {

// Pictures from elsewhere, such as downloaded ones, may come again under the same name.
TEST(AddedPictures, APictureAddedAgainUnderItsNameTakesThePlaceOfTheOld) {
  PaperPlatform paper;
  Pictures pictures(paper.services());
  const std::size_t before = pictures.residentBytes();
  const auto addShown = [&pictures](const std::string& name) {
    const Frame& frame = pictures.add(name, Image{{100, 50}, {}});
    ASSERT_NE(pictures.texture(*frame.page), nullptr);
  };
  for (int time = 0; time < 3; ++time) {
    addShown("banner");
  }
  addShown("other");
  EXPECT_EQ(pictures.residentBytes() - before, std::size_t{2} * 100 * 50 * 4);
}

}  // namespace
}  // namespace engine
