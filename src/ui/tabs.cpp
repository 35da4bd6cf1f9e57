/*
 * Each tab is a picture with a button laid over it. A tap reports the tab's number through the
 * callback and changes neither pictures nor pages; that waits for select().
 */
#include "ui/tabs.h"

#include "ui/kit.h"

namespace ui {

std::string tabPicture(const std::string& look, bool isChosen) {
  return look + (isChosen ? "_on.png" : "_off.png");
}

Sprite& Tabs::addTab(int number, Node& page, Vec2 corner, const std::string& look) {
  Sprite& picture = addPicture(*this, tabPicture(look, false), corner);
  add<Button>(picture.size()).showsPress().anchor(Anchor::BottomLeft).at(corner).onTap([this, number] {
    play(Sound::Click);
    onTap_(number);
  });
  tabs_.push_back({number, page, picture, look});
  return picture;
}

Sprite& Tabs::addTab(int number, Node& page, Vec2 corner, std::string_view caption, float fontSize,
                     const std::string& look) {
  Sprite& picture = addTab(number, page, corner, look);
  picture.add<Label>(caption, fontSize).shrinkToFit(picture.width() - 16).at(picture.size().centre());
  return picture;
}

void Tabs::select(int number) {
  // Sets all the tabs on each call, so a number that no tab has turns every picture off and hides
  // every page.
  for (const Tab& tab : tabs_) {
    tab.picture.frame(tabPicture(tab.look, tab.number == number));
    tab.page.visible(tab.number == number);
  }
}

}  // namespace ui
