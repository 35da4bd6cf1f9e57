/*
 * Builds a list's header as one row that holds the poster, with a translated label added to it for
 * each given line.
 */
#include "ui/list_header.h"

#include "ui/kit.h"

namespace ui {
namespace {

Align alignmentAt(Vec2 anchor) {
  // The comparison is exact, so an x even slightly off the centre counts as left or right.
  if (anchor.x == Anchor::Centre.x) {
    return Align::Centre;
  }
  return anchor.x < Anchor::Centre.x ? Align::Left : Align::Right;
}

}  // namespace

Sprite& addListHeader(ScrollList& list, float top, const std::string& poster,
                      std::initializer_list<HeaderLine> lines) {
  Sprite& row = list.addRow(top);
  addPicture(row, poster);
  for (const HeaderLine& line : lines) {
    auto& label = row.add<Label>(tr(line.text), line.fontSize).align(alignmentAt(line.anchor));
    label.shrinkToFit(line.maxWidth).color(line.color).anchor(line.anchor).at(line.place);
  }
  return row;
}

}  // namespace ui
