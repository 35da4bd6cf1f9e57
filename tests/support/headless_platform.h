#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/package_folder.h"
#include "platform/files/picture_codec.h"
#include "platform/net/curl_client.h"
#include "platform/text/pango_typesetter.h"
#include "platform/video/offscreen_renderer.h"
#include "util/thread_time.h"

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

// The real codec, which notes the threads that decoded pictures from outside and the processor time that
// each of those decodes took, and counts them and the pictures it wrote. Told to, it holds each decode
// until the game is closing, and then decodes the whole picture all the same.
class NotingCodec : public platform::PictureCodec {
 public:
  [[nodiscard]] std::optional<engine::Image> decodeWithin(std::string_view file,
                                                          const engine::ImageBounds& bounds,
                                                          const std::stop_token& stop) const override {
    const std::chrono::nanoseconds began = util::threadTime();
    {
      const std::scoped_lock lock(mutex_);
      decoders_.insert(std::this_thread::get_id());
    }
    ++decodes;
    if (holdsDecodesUntilTheClose) {
      waitFor(stop);
    }
    auto image =
        PictureCodec::decodeWithin(file, bounds, holdsDecodesUntilTheClose ? std::stop_token{} : stop);
    const std::scoped_lock lock(mutex_);
    costs_.push_back(util::threadTime() - began);
    return image;
  }

  [[nodiscard]] std::optional<std::string> encode(const engine::Image& image,
                                                  std::string_view name) const override {
    ++encodes;
    return PictureCodec::encode(image, name);
  }

  mutable std::atomic<int> decodes = 0;
  mutable std::atomic<int> encodes = 0;
  std::atomic<bool> holdsDecodesUntilTheClose = false;

  [[nodiscard]] bool hasDecodedOn(std::thread::id thread) const {
    const std::scoped_lock lock(mutex_);
    return decoders_.contains(thread);
  }

  // Of the decodes that have ended, in the order they ended.
  [[nodiscard]] std::vector<std::chrono::nanoseconds> decodingCosts() const {
    const std::scoped_lock lock(mutex_);
    return costs_;
  }

 private:
  static void waitFor(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait(lock, stop, [] { return false; });
  }

  mutable std::mutex mutex_;
  mutable std::set<std::thread::id> decoders_;
  mutable std::vector<std::chrono::nanoseconds> costs_;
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
