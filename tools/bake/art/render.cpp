#include "bake/art/render.h"

#include <cctype>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "bake/art/error.h"

namespace bake {
namespace {

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(void*)>;

[[noreturn]] void fail(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw Error(fmt::format("cannot render: {}", error->message));
}

/// A flag is spelled with the regional indicator symbols, U+1F1E6 for A and onwards.
std::string flagEmoji(const std::string& code) {
  std::string emoji;
  for (const char letter : code) {
    emoji += "\xF0\x9F\x87";
    emoji += static_cast<char>(0xA6 + std::toupper(static_cast<unsigned char>(letter)) - 'A');
  }
  return emoji;
}

/// The flag as a PNG file, cut to what the font drew.
std::string flagPng(const std::string& code) {
  // 109 pixels is the size at which the font holds its bitmaps.
  Image image(160, 160);
  paintText(image.painter().get(), flagEmoji(code), "Noto Color Emoji 109px");
  return image.cropped(image.visibleBox()).png();
}

/// What the font draws for a pair of letters that names no flag it has: a white flag with a question
/// mark. ZZ stands for no country.
const std::string& unknownFlagPng() {
  static const std::string png = flagPng("ZZ");
  return png;
}

}  // namespace

Image renderSvg(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const Owned<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) {
    fail(error);
  }
  Image image(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (rsvg_handle_render_document(handle.get(), image.painter().get(), &viewport, &error) == FALSE) {
    fail(error);
  }
  return image;
}

std::string flagDataUri(const std::string& code) {
  if (code.size() != 2 || !g_ascii_isalpha(code[0]) || !g_ascii_isalpha(code[1])) {
    throw Error(fmt::format("'{}' is not a two-letter country code", code));
  }
  const std::string png = flagPng(code);
  if (png == unknownFlagPng()) {
    throw Error(fmt::format("the emoji font has no flag for '{}'", code));
  }
  const Owned<char> encoded(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
  return fmt::format("data:image/png;base64,{}", encoded.get());
}

void paintText(cairo_t* cairo, const std::string& text, const char* font) {
  const Owned<PangoLayout> layout(pango_cairo_create_layout(cairo), g_object_unref);
  const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
      pango_font_description_from_string(font), pango_font_description_free);
  pango_layout_set_font_description(layout.get(), description.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  pango_cairo_show_layout(cairo, layout.get());
}

}  // namespace bake
