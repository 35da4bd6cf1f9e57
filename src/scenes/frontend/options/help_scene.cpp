/*
 * Lays the help out as one tall page of pictures with captions, moved by a scroll list, while the
 * close button stays outside that page and so keeps its corner. Closing leads back to the options.
 */
#include "scenes/frontend/options/help_scene.h"

#include <fmt/format.h>

#include "ui/kit.h"
#include "ui/scroll_list.h"

// The files count from one, so entry 0 is icon_help_001.png.
std::string helpIcon(int entry) {
  return fmt::format("icon_help_{:03}.png", entry + 1);
}

namespace {

// Entry 0 hangs its caption from 597 and entry 1 from 377, each with its picture centred 49
// higher. The texts from Text::HelpMoney on must keep the order of the pictures.
void addHelpEntry(Node& page, int index) {
  const int top = 597 - 220 * index;
  page.add<Sprite>(helpIcon(index)).at({g_Game_Center_X, top + 49});
  page.add<Label>(tr(Text::HelpMoney + index), 18)
      .shrinkToFit(g_Game_Width - 24)
      .color(Colors::Green)
      .anchor(Anchor::TopCentre)
      .at({g_Game_Center_X, top});
}

}  // namespace

std::unique_ptr<engine::Scene> Scene_Help::createScene() {
  return std::make_unique<Scene_Help>();
}

Scene_Help::Scene_Help() : GameScene(SCENE_HELP) {
  ui::preloadPictures({"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "help.plist"});
  auto& page = add<ui::ScrollList>(0.0F, 2918.0F);
  page.add<Label>(tr(Text::Help), 22).at(g_Game_Center_X, 722);
  for (int index = 0; index < kHelpEntries; ++index) {
    addHelpEntry(page, index);
  }
  add<Button>("btn_x.png").anchor(Anchor::TopRight).at(g_Game_Width, g_Game_Height).onTap([this] {
    onBack();
  });
}

// The options must still know which screen they were opened from, so this one is not recorded.
void Scene_Help::onBack() {
  ui::play(Sound::Back);
  ui::goTo(Screen::Option);
}
