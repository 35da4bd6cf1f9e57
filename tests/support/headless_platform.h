#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/package_folder.h"
#include "platform/files/picture_codec.h"
#include "platform/net/curl_client.h"
#include "platform/text/pango_typesetter.h"
#include "platform/video/offscreen_renderer.h"

// Plays nothing, and notes what it is told to do with the sound as a whole.
class NotingAudio : public engine::Audio {
 public:
  void preloadEffect(const std::string&) override {}
  engine::SoundId playEffect(const std::string&, bool) override { return 1; }
  void stopEffect(engine::SoundId) override {}
  void stopAllEffects() override { notes.emplace_back("stop effects"); }
  void pauseAllEffects() override { notes.emplace_back("pause effects"); }
  void resumeAllEffects() override { notes.emplace_back("resume effects"); }
  void playMusic(const std::string& name, bool loop) override {
    notes.push_back((loop ? "loop " : "") + name);
  }
  void stopMusic() override { notes.emplace_back("stop music"); }
  void pauseMusic() override { notes.emplace_back("pause music"); }
  void resumeMusic() override { notes.emplace_back("resume music"); }
  [[nodiscard]] bool isMusicPlaying() const override { return false; }

  std::vector<std::string> notes;
};

// The real codec, which notes the threads that decoded pictures from outside, and counts those decodes and
// the pictures it wrote.
class NotingCodec : public platform::PictureCodec {
 public:
  [[nodiscard]] std::optional<engine::Image> decodeWithin(std::string_view file,
                                                          const engine::ImageBounds& bounds,
                                                          const std::stop_token& stop) const override {
    {
      const std::scoped_lock lock(mutex_);
      decoders_.insert(std::this_thread::get_id());
    }
    ++decodes;
    return PictureCodec::decodeWithin(file, bounds, stop);
  }

  [[nodiscard]] std::optional<std::string> encode(const engine::Image& image,
                                                  std::string_view name) const override {
    ++encodes;
    return PictureCodec::encode(image, name);
  }

  mutable std::atomic<int> decodes = 0;
  mutable std::atomic<int> encodes = 0;

  [[nodiscard]] bool hasDecodedOn(std::thread::id thread) const {
    const std::scoped_lock lock(mutex_);
    return decoders_.contains(thread);
  }

 private:
  mutable std::mutex mutex_;
  mutable std::set<std::thread::id> decoders_;
};

// The real platform with neither display nor sound, on the package that the build has baked.
struct HeadlessPlatform {
  [[nodiscard]] engine::Platform services() { return {package, images, renderer, typesetter, audio, http}; }

  platform::PackageFolder package;
  NotingCodec images;
  platform::OffscreenRenderer renderer{{480, 800}};
  platform::PangoTypesetter typesetter;
  NotingAudio audio;
  platform::CurlClient http;
};
