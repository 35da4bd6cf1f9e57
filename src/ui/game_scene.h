#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "model/constants.h"
#include "ui/navigation.h"
#include "ui/sound.h"

namespace ui {

class Popup;

// What every screen of the game is. A screen builds itself in its constructor and offers
// `static std::unique_ptr<engine::Scene> createScene()` to the application's table.
class GameScene : public engine::Scene {
 public:
  // The back key goes to a popup if there is one, and otherwise to onBack().
  void onKeyReleased() override;
  void onExit() override;

  // Runs an entry function that no button is bound to, and tells whether the screen has it.
  bool enter(std::string_view name);

 protected:
  // For the few screens that do not record their number.
  GameScene() = default;
  explicit GameScene(SceneNo number);

  // The back key with no popup open.
  virtual void onBack() {}
  // Popups get the back key from the top down, unless the screen lists their tags in another order.
  void setBackKeyOrder(std::initializer_list<int> popupTags) { backKeyOrder_ = popupTags; }

  // Leaves as a button does: the sound, this screen's number recorded as the previous one, and the game
  // marked as saved on the way to the options.
  void leaveTo(Screen screen, Sound sound = Sound::Click);
  // Leaves for the shop, which opens on the given tab.
  void openShopAt(ShopTab tab);
  // Overridden to remember more than the number.
  virtual void recordLeaving(Screen next);

  void addEntry(std::string_view name, std::function<void()> function);

 private:
  [[nodiscard]] Popup* popupForBackKey() const;

  std::optional<SceneNo> number_;
  std::vector<int> backKeyOrder_;
  std::vector<std::pair<std::string_view, std::function<void()>>> entries_;
};

}  // namespace ui
