/*
 * Gives engine tests a platform without a window, sound or network, and a fixture that drives a
 * Director on it frame by frame. PaperPlatform answers the engine's calls from a map of texts and
 * records what it is asked to draw or report. Stage sets up a scene, and its helpers queue input
 * and step frames, after which a test reads the diary or the records.
 */
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/pictures.h"

namespace engine {

// A whole platform on paper: a picture file holds only "WIDTH HEIGHT", a letter is ten points wide at font
// size 20, and drawing is written down.
class PaperPlatform : Package, ImageCodec, Renderer, Typesetter, Audio, HttpClient {
 public:
  struct Draw {
    Blend blend;
    PixelRect clip;
    std::vector<Vertex> vertices;
  };

  // The bases are private, so the conversion to them works only inside the class. One object plays
  // all six parts, so they share the same files and records.
  Platform services() { return {*this, *this, *this, *this, *this, *this}; }

  std::map<std::string, std::string> files{
      {"pages/cast-0.png", "200 100"},
      {"strips.png.pixels", "960 1024"},  // packed, as the package holds a picture file
      {"cast.plist",
       "<plist><dict><key>frames</key><dict>"
       "<key>small.png</key><dict><key>page</key><string>pages/cast-0.png</string>"
       "<key>rect</key><string>10 10 20 40</string><key>offset</key><string>4 8</string>"
       "<key>size</key><string>64 64</string></dict>"
       "<key>large.png</key><dict><key>page</key><string>pages/cast-0.png</string>"
       "<key>rect</key><string>100 0 100 80</string><key>offset</key><string>0 0</string>"
       "<key>size</key><string>100 80</string></dict>"
       "</dict></dict></plist>"}};
  PixelSize window{480, 800};
  std::vector<std::string> missing;
  std::vector<std::string> damaged;
  // Holds the latest frame, as beginFrame empties it; textScales keeps growing.
  std::vector<Draw> draws;
  std::vector<float> textScales;  // of each text rendered

 private:
  // Fixed, whatever files holds: an added file can be opened but is not listed.
  std::vector<std::string> list() const override { return {"cast.plist", "strips.png.pixels"}; }
  PackagedFile open(const std::string& name) const override {
    return {.bytes = files.contains(name) ? std::optional(files.at(name)) : std::nullopt};
  }
  void reportMissing(const std::string& name) override { missing.push_back(name); }
  void reportDamaged(const std::string& file) override { damaged.push_back(file); }

  // Reads two numbers and ignores what follows. Text without them, such as one number alone, gives
  // nothing and so stands for a damaged picture.
  std::optional<PixelSize> measure(std::string_view file) const override {
    PixelSize size;
    std::istringstream words{std::string(file)};
    return words >> size.width >> size.height ? std::optional(size) : std::nullopt;
  }
  std::optional<Image> decode(std::string_view file) const override {
    const auto size = measure(file);
    return size ? std::optional(Image{*size, {}}) : std::nullopt;
  }
  std::optional<Image> decodeWithin(std::string_view file, const ImageBounds& /*bounds*/,
                                    const std::stop_token& /*stop*/) const override {
    return decode(file);
  }
  std::optional<std::string> encode(const Image&, std::string_view) const override { return std::nullopt; }
  bool save(const Image&, const std::string&) const override { return false; }

  PixelSize frameSize() const override { return window; }
  std::unique_ptr<Texture> createTexture(const Image&) override { return std::make_unique<Texture>(); }
  void beginFrame() override { draws.clear(); }
  void clip(const PixelRect& area) override { clip_ = area; }
  // The vertices are copied because the span only borrows them, and the clip last set goes with
  // each draw.
  void drawQuads(const Texture&, Blend blend, std::span<const Vertex> vertices) override {
    draws.push_back({blend, clip_, {vertices.begin(), vertices.end()}});
  }

  // Three letters at size 20 are 3 * 20 / 2 = 30 wide and 20 high; text is never wrapped.
  Size measure(std::string_view text, const TextStyle& style) override {
    return {static_cast<float>(text.size()) * style.fontSize / 2, style.fontSize};
  }
  // A single pixel stands for any text, while the rectangle has the measured size that layout
  // needs.
  TextImage render(std::string_view text, const TextStyle& style, float pixelsPerPoint) override {
    textScales.push_back(pixelsPerPoint);
    return {{{1, 1}, {255, 255, 255, 255}}, {{}, measure(text, style)}};
  }

  void preloadEffect(const std::string&) override {}
  SoundId playEffect(const std::string&, bool) override { return 1; }
  void stopEffect(SoundId) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void playMusic(const std::string&, bool) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool isMusicPlaying() const override { return false; }

  // The completion is not called, so a request stays unanswered.
  void send(const std::string&, std::optional<std::chrono::milliseconds>, Completion) override {}
  void deliverAnswers(std::chrono::steady_clock::time_point) override {}

  PixelRect clip_;
};

// A running, empty scene of 480 by 800, and a diary for callbacks to write in.
class Stage : public testing::Test {
 protected:
  Stage() {
    stageDirector.setDesignSize({480, 800});
    stageDirector.runWithScene([] { return std::make_unique<Scene>(); });
  }

  Scene& scene() { return *stageDirector.runningScene(); }

  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      stageDirector.step();
    }
  }
  // Input waits in the queue until a frame, so one is stepped here; a tap therefore takes two.
  void send(InputEvent::Kind kind, Vec2 point = {}) {
    stageDirector.queueInput({kind, point});
    frames(1);
  }
  void tap(Vec2 point) {
    send(InputEvent::Kind::TouchBegan, point);
    send(InputEvent::Kind::TouchEnded, point);
  }
  Action note(const std::string& word) {
    return call([this, word] { diary += word; });
  }

  // Members are destroyed in reverse order: the director goes first, while the platform it uses
  // and the diary its scenes write in still exist.
  std::string diary;
  PaperPlatform paper;
  Director stageDirector{paper.services()};
};

// GoogleTest finds this through the namespace of Vec2, and prints points readably when a check
// fails.
inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace engine
