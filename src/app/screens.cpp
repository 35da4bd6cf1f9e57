#include "app/screens.h"

namespace app {

std::unique_ptr<engine::Scene> createScene(ui::Screen) {
  return std::make_unique<engine::Scene>();
}
std::optional<ui::Screen> findScreen(std::string_view) {
  return std::nullopt;
}
std::string_view classNameOf(const engine::Scene&) {
  return {};
}

}  // namespace app
