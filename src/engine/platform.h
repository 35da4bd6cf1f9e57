#pragma once

// What the engine needs from the machine it runs on.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "packing/names.h"

namespace engine {

// What reading a packaged file gave: its bytes, or none and whether that may pass.
struct PackagedFile {
  std::optional<std::string> bytes;
  // The file is there but could not be read now, as when the game has all the files open that it may.
  bool mayComeLater = false;
};

// The files shipped with the game, by their names relative to the package's folder.
class Package {
 public:
  virtual ~Package() = default;

  // The names of the files directly in the package's folder.
  [[nodiscard]] virtual std::vector<std::string> list() const = 0;
  // Safe on any thread.
  [[nodiscard]] virtual PackagedFile open(const std::string& name) const = 0;
  [[nodiscard]] std::optional<std::string> read(const std::string& name) const { return open(name).bytes; }
  // A picture by the name it is asked for, from the first of the files that may hold it, and that file.
  [[nodiscard]] std::pair<std::string, PackagedFile> openPicture(const std::string& name) const {
    for (std::string& file : packing::storedNames(name)) {
      if (PackagedFile opened = open(file); opened.bytes || opened.mayComeLater) {
        return {std::move(file), std::move(opened)};
      }
    }
    return {name, {}};
  }
  // The game asked for a picture, sheet or sound that is not there. Told once for each name.
  virtual void reportMissing(const std::string& name) = 0;
  // A file is there but does not read as what it should be.
  virtual void reportDamaged(const std::string& file) = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelSize&) const = default;
};

// Pixels from the top row down, each as the bytes red, green, blue and alpha, with the colour already
// multiplied by the alpha.
struct Image {
  PixelSize size;
  std::vector<std::uint8_t> pixels;
};

// What a picture from outside may cost.
struct ImageBounds {
  int longestSide = 0;
  std::int64_t mostPixels = 0;
  int mostScans = 0;  // the passes of a progressive JPEG
  // Of the decoding thread's own processor time; none when zero.
  std::chrono::milliseconds mostWork{};
};

// Reads PNG, JPEG and packed pixels, and writes PNG and JPEG. Safe on any thread.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;

  // The size that the file's header states, without decoding it.
  [[nodiscard]] virtual std::optional<PixelSize> measure(std::string_view file) const = 0;
  // A packaged picture.
  [[nodiscard]] virtual std::optional<Image> decode(std::string_view file) const = 0;
  // A picture from outside: refused from its header when it is beyond the bounds, decoded only as the
  // format that the header was measured as, and refused when it decodes to another size. Decoding gives
  // up, with nothing, once it has taken the bounds' processor time, or soon after a stop is asked.
  [[nodiscard]] virtual std::optional<Image> decodeWithin(std::string_view file, const ImageBounds& bounds,
                                                          const std::stop_token& stop) const = 0;
  // The bytes of a file in the format that the name's extension names, PNG or JPEG.
  [[nodiscard]] virtual std::optional<std::string> encode(const Image& image,
                                                          std::string_view name) const = 0;
  // Writes the format that the path's extension names.
  [[nodiscard]] virtual bool save(const Image& image, const std::string& path) const = 0;
};

// An image that the renderer can draw. It must go before its renderer does.
class Texture {
 public:
  virtual ~Texture() = default;
};

enum class Blend : std::uint8_t {
  Normal,  // one, one minus source alpha
  Glow,    // one, one minus source colour: black adds nothing
};

struct Vertex {
  float x;                               // pixels from the frame's left edge
  float y;                               // pixels from its top edge
  std::uint8_t red, green, blue, alpha;  // multiplies the texel; premultiplied like it
  float u;
  float v;
};

struct PixelRect {
  int x = 0;  // from the left
  int y = 0;  // from the top
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PixelRect&) const = default;
};

// The bits that an application asks of its drawing surface.
struct SurfaceFormat {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  [[nodiscard]] virtual PixelSize frameSize() const = 0;
  // Sampled linearly. Gives nothing when the image cannot be held.
  [[nodiscard]] virtual std::unique_ptr<Texture> createTexture(const Image& image) = 0;

  // Clears the whole frame to black. Showing the finished frame is up to whoever runs the loop.
  virtual void beginFrame() = 0;
  virtual void clip(const PixelRect& area) = 0;
  // Four vertices a quad, in order around it.
  virtual void drawQuads(const Texture& texture, Blend blend, std::span<const Vertex> vertices) = 0;
};

enum class Align : std::uint8_t { Left, Centre, Right };

// All lengths are design points.
struct TextStyle {
  float fontSize = 0;
  Align align = Align::Centre;
  float wrapWidth = 0;  // above 0: lines wrap, and the text is this wide
  float cutWidth = 0;   // above 0: the text is put on one line and cut to this width with an ellipsis

  constexpr bool operator==(const TextStyle&) const = default;
};

struct TextImage {
  Image image;
  // What the image covers, in design points from the measured box's top left corner, y downwards. It
  // may reach outside the box, as accents do.
  Rect area;
};

// Shapes plain UTF-8 in the system's fonts. It survives broken UTF-8 and texts of any length.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  // A code such as "ja" or "zh_TW". It picks among the regional forms of characters, for later texts.
  virtual void setLanguage(std::string_view /*code*/) {}
  // The same whatever the window's size.
  [[nodiscard]] virtual Size measure(std::string_view text, const TextStyle& style) = 0;
  // White on clear. An image too large for a texture is made with fewer pixels to the point.
  [[nodiscard]] virtual TextImage render(std::string_view text, const TextStyle& style,
                                         float pixelsPerPoint) = 0;
};

// Names one playing of an effect. No playing is ever 0.
using SoundId = std::uint32_t;

class Audio {
 public:
  virtual ~Audio() = default;

  virtual void preloadEffect(const std::string& name) = 0;
  virtual SoundId playEffect(const std::string& name, bool loop) = 0;
  // Does nothing for an id that has finished or is unknown.
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;

  virtual void playMusic(const std::string& name, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  // Does not start music that was stopped.
  virtual void resumeMusic() = 0;
  [[nodiscard]] virtual bool isMusicPlaying() const = 0;
};

// The longest body that a client takes by default, and so the most that anything downloaded may be.
inline constexpr std::size_t kMostBodyBytes = std::size_t{4} << 20U;

struct HttpResponse {
  bool received = false;  // an answer arrived whole, whatever its status
  int status = 0;
  std::string body;
};

class HttpClient {
 public:
  // Takes the answer by value, so that a body of megabytes moves on rather than being copied.
  using Completion = std::function<void(HttpResponse)>;

  virtual ~HttpClient() = default;

  // Returns at once. The completion runs exactly once, from a later deliverAnswers(), unless the client is
  // destroyed first.
  void get(const std::string& url, Completion completion) { send(url, std::nullopt, std::move(completion)); }
  // The same for a request that ends unanswered once that long has passed since it was sent, connecting
  // included, when the client's own limits would let it run longer.
  void get(const std::string& url, std::chrono::milliseconds timeLimit, Completion completion) {
    send(url, timeLimit, std::move(completion));
  }
  // Called on the engine's thread at the start of every frame. Runs the completions of the answers in the
  // order they arrived until that time has passed, one at least, and keeps the rest for the next frame.
  virtual void deliverAnswers(std::chrono::steady_clock::time_point until) = 0;

 protected:
  virtual void send(const std::string& url, std::optional<std::chrono::milliseconds> timeLimit,
                    Completion completion) = 0;
};

// All of these outlive the director that they are handed to.
struct Platform {
  Package& package;
  ImageCodec& images;
  Renderer& renderer;
  Typesetter& typesetter;
  Audio& audio;
  HttpClient& http;
};

}  // namespace engine
