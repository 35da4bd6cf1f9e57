/*
 * Turns a text and its style into lines of Pango glyphs, with positions and a size in design
 * points. One layout is reused for text after text: load fills it, and shape walks its lines,
 * stacks them and aligns them. The lines point into that layout, and ShapedText::ink reads them
 * again later. When fonts have failed to open, renewSpoiledFonts replaces the font map, context
 * and layout together, and shape loads the text once more.
 */
#include "platform/text/shaper.h"

#include <algorithm>
#include <limits>
#include <string>

#include <fcntl.h>
#include <pango/pangocairo.h>
#include <unistd.h>

namespace platform {
namespace {

// The size at which Pango sees every text. A style of size 24 gives a glyphScale of 24 / 16 = 1.5.
constexpr float kShapingSize = 16;

// Roboto's own, as fractions of the font size.
constexpr float kLinePitch = 1.172F;
constexpr float kAscent = 0.928F;

// Far beyond the game's longest text, and short enough for Pango's 32-bit lengths.
constexpr std::size_t kMaxTextBytes = 32768;
// Keeps the width within an int once in Pango units: 1e6 * 1024 is about 1.02e9, below 2^31.
constexpr float kMaxShapingWidth = 1e6F;

// Chinese, Japanese and Korean share characters that each of them draws in its own way.
std::string familiesFor(std::string_view language) {
  // Any other language, English included, gets the Japanese forms. The families are in order of
  // preference, so Roboto is tried first.
  const char* const region = language == "ko"      ? "KR"
                             : language == "zh_CN" ? "SC"
                             : language == "zh_TW" ? "TC"
                                                   : "JP";
  return std::string("Roboto,Noto Sans,Noto Sans CJK ") + region +
         ",Noto Sans Thai,Noto Sans Arabic,sans-serif";
}

// Hinted or rounded advances would snap to whole pixels at the shaping size, and glyphScale would
// then magnify the error. The caller owns the context returned.
PangoContext* createContext(PangoFontMap* fonts) {
  PangoContext* const context = pango_font_map_create_context(fonts);
  const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

// A font whose file could not be opened, as when every file descriptor is in use, draws boxes for as long
// as its font map lives.
bool hasSpoiledFont(PangoLayout* layout) {
  for (const GSList* line = pango_layout_get_lines_readonly(layout); line != nullptr; line = line->next) {
    for (const GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run != nullptr;
         run = run->next) {
      PangoFont* const font = static_cast<PangoLayoutRun*>(run->data)->item->analysis.font;
      cairo_scaled_font_t* const scaled =
          font != nullptr ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
      // A run without a font is passed over; one whose scaled font is missing or in an error state
      // counts as spoiled.
      if (font != nullptr &&
          (scaled == nullptr || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS)) {
        return true;
      }
    }
  }
  return false;
}

bool canOpenFiles() {
  // While even this cannot be opened, a new font map would be likely to spoil its fonts in the
  // same way.
  const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (probe < 0) {
    return false;
  }
  ::close(probe);
  return true;
}

// The cut can split a character in two. g_utf8_make_valid puts replacement characters for such
// remains, as for other invalid bytes.
std::string validUtf8(std::string_view text) {
  const std::string start(text.substr(0, kMaxTextBytes));
  const CHandle<gchar, g_free> valid(g_utf8_make_valid(start.c_str(), std::ssize(start)));
  return valid.get();
}

// Pango counts 1024 units to a pixel: 20480 units are 20 pixels, and at a glyphScale of 1.5 they
// make 30 points.
float toPoints(int pangoUnits, float glyphScale) {
  return static_cast<float>(pangoUnits) / PANGO_SCALE * glyphScale;
}

// Adds up advances, so spaces count here although they have no ink. A line without runs has width
// 0.
float widthOf(PangoLayoutLine* line, float glyphScale) {
  int width = 0;
  for (const GSList* run = line->runs; run != nullptr; run = run->next) {
    width += pango_glyph_string_get_width(static_cast<PangoLayoutRun*>(run->data)->glyphs);
  }
  return toPoints(width, glyphScale);
}

// How much of a line's spare room lies to its left.
float leftShare(engine::Align align) {
  return align == engine::Align::Left ? 0 : align == engine::Align::Centre ? 0.5F : 1;
}

}  // namespace

engine::Rect ShapedText::ink() const {
  // The corners start inside out, so the first box with ink replaces both. If no line has ink they
  // stay that way, and the result is an empty Rect.
  constexpr float kFar = std::numeric_limits<float>::max();
  engine::Vec2 least(kFar, kFar);
  engine::Vec2 most = -least;
  for (const Line& line : lines) {
    PangoRectangle box;
    pango_layout_line_get_extents(line.glyphs, &box, nullptr);
    if (box.width > 0) {
      // Pango measures the box from the left end of the baseline, with negative y above it, so
      // adding the line's start places it in the text's box.
      const auto corner = line.start + engine::Vec2(toPoints(box.x, glyphScale), toPoints(box.y, glyphScale));
      least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
      most = {std::max(most.x, corner.x + toPoints(box.width, glyphScale)),
              std::max(most.y, corner.y + toPoints(box.height, glyphScale))};
    }
  }
  return least.x < most.x ? engine::Rect(least.x, least.y, most.x - least.x, most.y - least.y)
                          : engine::Rect();
}

// pango_cairo_font_map_get_default lends its map without a reference, so one is added for fonts_
// to release.
Shaper::Shaper()
    : fonts_(PANGO_FONT_MAP(g_object_ref(pango_cairo_font_map_get_default()))),
      context_(createContext(fonts_.get())),
      layout_(pango_layout_new(context_.get())) {
  pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
  setLanguage("en");
}

// Fonts that failed to open for a passing reason are opened again, from a font map of their own, once
// files can be opened; at most once a second, so that a font that is truly broken costs little.
bool Shaper::renewSpoiledFonts() {
  constexpr auto kBetweenRenewals = std::chrono::seconds(1);
  const auto now = std::chrono::steady_clock::now();
  // The cheapest test comes first, and files are probed only when a font is spoiled. A failed
  // probe leaves lastRenewal_ alone, so the next text may try again at once.
  if ((lastRenewal_ && now - *lastRenewal_ < kBetweenRenewals) || !hasSpoiledFont(layout_.get()) ||
      !canOpenFiles()) {
    return false;
  }
  lastRenewal_ = now;
  // Each object is made from the one before, so the order matters. The new layout is empty and
  // lacks the wrap mode and the font, and lines taken from the old one are no longer valid.
  fonts_.reset(pango_cairo_font_map_new());
  context_.reset(createContext(fonts_.get()));
  layout_.reset(pango_layout_new(context_.get()));
  pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
  // Passes a copy, since setLanguage assigns to language_ while its argument would be a view of
  // it.
  setLanguage(std::string(language_));
  return true;
}

void Shaper::setLanguage(std::string_view code) {
  language_ = code;
  const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), familiesFor(code).c_str());
  // Medium stands out against busy pictures and is hardly wider than regular.
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_MEDIUM);
  // An absolute size is in device units, so the font map's resolution has no part in it.
  pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
  pango_context_set_font_description(context_.get(), font.get());
  pango_context_set_language(context_.get(), pango_language_from_string(std::string(code).c_str()));
}

void Shaper::load(std::string_view text, const engine::TextStyle& style, float glyphScale) {
  const bool isCut = style.cutWidth > 0;
  std::string content = validUtf8(text);
  if (isCut) {
    // A cut text must stay on one line, so its line breaks become spaces. cutWidth takes
    // precedence over wrapWidth.
    std::replace_if(
        content.begin(), content.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  }
  // The width is converted to the shaping size: 300 points at a glyphScale of 1.5 are 200. Without
  // a positive limit the layout gets -1, which means no wrapping.
  const float limit = std::min((isCut ? style.cutWidth : style.wrapWidth) / glyphScale, kMaxShapingWidth);
  pango_layout_set_width(layout_.get(), limit > 0 ? pango_units_from_double(limit) : -1);
  pango_layout_set_ellipsize(layout_.get(), isCut ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
  pango_layout_set_single_paragraph_mode(layout_.get(), isCut);
  pango_layout_set_text(layout_.get(), content.c_str(), -1);
}

ShapedText Shaper::shape(std::string_view text, const engine::TextStyle& style) {
  ShapedText shaped{.glyphScale = style.fontSize / kShapingSize};
  // Gives no lines and no size, and keeps load from dividing by a zero scale.
  if (style.fontSize <= 0) {
    return shaped;
  }
  load(text, style, shaped.glyphScale);
  // Fonts can be examined only once a text is laid out, so this follows load. A renewal leaves an
  // empty layout, hence the second load.
  if (renewSpoiledFonts()) {
    load(text, style, shaped.glyphScale);
  }
  for (const GSList* node = pango_layout_get_lines_readonly(layout_.get()); node != nullptr;
       node = node->next) {
    auto* const line = static_cast<PangoLayoutLine*>(node->data);
    // The height so far is the top of this line. At size 20 the baselines lie at 18.56 and 23.44 +
    // 18.56 = 42, and two lines are 46.88 high.
    shaped.lines.push_back({line, {0, shaped.size.height + kAscent * style.fontSize}});
    shaped.size = {std::max(shaped.size.width, widthOf(line, shaped.glyphScale)),
                   shaped.size.height + kLinePitch * style.fontSize};
  }
  // A text with a wrap width fills all of it, however short its lines, so alignment works within
  // that box.
  if (style.wrapWidth > 0) {
    shaped.size.width = style.wrapWidth;
  }
  // A second pass, because the box's width is known only after the last line. A line of 120
  // centred in 200 starts at (200 - 120) * 0.5 = 40.
  for (ShapedText::Line& line : shaped.lines) {
    line.start.x = (shaped.size.width - widthOf(line.glyphs, shaped.glyphScale)) * leftShare(style.align);
  }
  return shaped;
}

}  // namespace platform
