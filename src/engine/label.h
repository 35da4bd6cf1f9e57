#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/platform.h"

namespace engine {

// Plain UTF-8 text, anchored at its centre unless told otherwise. Lines break at "\n" and are centred.
// Its size is known at once; its picture is made when it is first seen, at the window's real resolution.
class Label : public Chained<Label> {
 public:
  Label(std::string_view content, float fontSize);

  // Setting the text that it has costs nothing.
  Label& text(std::string_view content);
  [[nodiscard]] const std::string& text() const { return text_; }

  Label& align(Align alignment);
  // Wraps the lines at the box's width and sets them from its top. A height of 0 follows the text.
  Label& box(Size bounds);
  // Uses a smaller font whenever the text would be wider than this.
  Label& shrinkToFit(float maxWidth);
  // Keeps the text on one line, and cuts it with an ellipsis where it would be wider than this.
  Label& cutToFit(float maxWidth);

 protected:
  void draw(Canvas& canvas, const Transform& toPixels, const Tint& tint) override;

 private:
  Label& layOut();
  void refreshPicture(float pixelsPerPoint, float windowPixelsPerPoint);

  std::string text_;
  TextStyle style_;
  float fontSize_;
  float boxHeight_ = 0;
  float maxWidth_ = 0;

  std::unique_ptr<Texture> picture_;
  Rect pictureArea_;
  float pictureScale_ = 0;  // 0 while the picture is out of date
  float lastDrawnScale_ = 0;
};

}  // namespace engine
