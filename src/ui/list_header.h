#pragma once

#include <initializer_list>
#include <string>

#include "text/slots.h"
#include "ui/colors.h"
#include "ui/scroll_list.h"

namespace ui {

// Words on a list's header. Their lines are aligned to the side on which they are anchored.
struct HeaderLine {
  Text text;
  float fontSize;
  engine::Vec2 anchor;
  engine::Vec2 place;
  engine::Color color = Colors::White;
  float maxWidth = 320;  // leaves the poster's figures clear
};

// The first row of a list, hanging from the given y: a poster and its slogans.
engine::Sprite& addListHeader(ScrollList& list, float top, const std::string& poster,
                              std::initializer_list<HeaderLine> lines);

}  // namespace ui
