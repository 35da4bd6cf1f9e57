// Every sound and tune that the game's code names is in the package and makes itself heard.

#include <string>

#include <gtest/gtest.h>

#include "assets/source_names.h"
#include "support/listening.h"

namespace {

bool isSound(const std::string& name) {
  return name.ends_with(".wav") || name.ends_with(".mp3");
}

using EverySound = listening::Listening;

TEST_F(EverySound, IsPackagedAndNotSilence) {
  int sounds = 0;
  for (const std::string& name : assets::scanSources(SOURCE_FOLDER).fixed) {
    if (isSound(name)) {
      ++sounds;
      const auto samples = decode(PACKAGE_FOLDER "/" + name);
      ASSERT_FALSE(samples.empty()) << name << " is missing or cannot be decoded";
      EXPECT_GT(listening::loudestLevel(samples), -40) << name << " is silence";
    }
  }
  EXPECT_GT(sounds, 40);
}

}  // namespace
