// No picture in the package is a stand-in: empty, one flat colour, or a copy of another under a
// different name.

#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "assets/package_index.h"

namespace {

bool isPicture(const std::string& name) {
  return name.ends_with(".png") || name.ends_with(".jpg");
}

// The distinct colours of the visible pixels, counted up to two.
int visibleColours(const engine::Image& image) {
  std::set<std::uint32_t> colours;
  for (std::size_t pixel = 0; pixel + 3 < image.pixels.size() && colours.size() < 2; pixel += 4) {
    if (image.pixels[pixel + 3] != 0) {
      colours.insert(image.pixels[pixel] | image.pixels[pixel + 1] << 8U | image.pixels[pixel + 2] << 16U |
                     static_cast<std::uint32_t>(image.pixels[pixel + 3]) << 24U);
    }
  }
  return static_cast<int>(colours.size());
}

// What the engine draws for a name: the pixels, and for a frame its canvas and place on it.
std::string fingerprint(const assets::PackageIndex& package, const std::string& name,
                        const engine::Image& image) {
  const auto frame = package.frames().find(name);
  return (frame != package.frames().end() ? frame->second.canvas : "file") + ":" +
         std::to_string(image.size.width) + "x" + std::to_string(image.size.height) + ":" +
         std::string(image.pixels.begin(), image.pixels.end());
}

// Names that may show the same pixels, each set with its reason. A set of equal pictures passes when
// every name of it matches one pattern here.
struct Twins {
  const char* pattern;
  const char* reason;
};
const Twins kTwins[] = {
    {R"(flag(big)?/(fr|mf)\.png)", "Saint Martin flies the flag of France"},
    {R"(flag(big)?/(us|um)\.png)", "the outlying islands fly the flag of the United States"},
    {R"(flag(big)?/(au|hm)\.png)", "Heard Island flies the flag of Australia"},
    {R"(flag(big)?/(no|bv|sj)\.png)", "Bouvet Island and Svalbard fly the flag of Norway"},
    {R"((h_)?boss_\d+_shadow\.png)", "a ground shadow depends only on the width of what casts it"},
    {R"(surv\d+_s\.png)", "every survivor casts the same ground shadow"},
    {R"(icon_reward_(raid_)?(\d+)\.png)", "a reward looks the same won from a giant or in a raid"},
    {R"(icon_g_010\.png|icon_soldier\.png)", "the soldier's icon is that of his top level"},
    {R"(box_close\.png|icon_box\.png)", "the closed box is the box's icon"},
};

bool areTwins(const std::vector<std::string>& names) {
  return std::any_of(std::begin(kTwins), std::end(kTwins), [&names](const Twins& twins) {
    const std::regex pattern(twins.pattern);
    return std::all_of(names.begin(), names.end(),
                       [&pattern](const std::string& name) { return std::regex_match(name, pattern); });
  });
}

std::vector<std::string> everyPicture(const assets::PackageIndex& package) {
  std::vector<std::string> names;
  for (const auto& [name, place] : package.frames()) {
    names.push_back(name);
  }
  for (const std::string& file : package.files()) {
    if (isPicture(file)) {
      names.push_back(file);
    }
  }
  return names;
}

TEST(Pictures, NoneIsEmptyOrOneFlatColour) {
  const assets::PackageIndex package(PACKAGE_FOLDER);
  const auto names = everyPicture(package);
  ASSERT_GT(names.size(), 1000U);
  for (const std::string& name : names) {
    const auto image = package.pixels(name);
    ASSERT_TRUE(image) << name << " cannot be read";
    EXPECT_GE(visibleColours(*image), 2) << name;
  }
}

TEST(Pictures, NoTwoNamesShowTheSamePixels) {
  const assets::PackageIndex package(PACKAGE_FOLDER);
  std::map<std::string, std::vector<std::string>> namesByLook;
  for (const std::string& name : everyPicture(package)) {
    if (const auto image = package.pixels(name)) {
      namesByLook[fingerprint(package, name, *image)].push_back(name);
    }
  }
  for (const auto& [look, names] : namesByLook) {
    if (names.size() > 1 && !areTwins(names)) {
      std::string all;
      for (const std::string& name : names) {
        all += " " + name;
      }
      ADD_FAILURE() << "the same picture under" << all;
    }
  }
}

}  // namespace
