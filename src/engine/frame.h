#pragma once

#include "engine/geometry.h"

namespace engine {

class Page;

// A picture: a part of a page, and where that part lies on the picture's own canvas.
struct Frame {
  Page* page = nullptr;  // none: a plain white rectangle
  Rect source;           // on the page, as fractions of it from its top left corner
  Rect area;             // on the canvas, in design points from its lower left corner
  Size size;             // of the canvas
};

}  // namespace engine
