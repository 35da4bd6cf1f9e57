#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene.h"

namespace ui {
enum class Screen;
}

namespace app {

[[nodiscard]] engine::SceneFactory factoryOf(ui::Screen screen);
[[nodiscard]] std::unique_ptr<engine::Scene> createScene(ui::Screen screen);

// Tools name a screen by its scene's class, such as "Scene_Car".
[[nodiscard]] std::optional<ui::Screen> findScreen(std::string_view className);
[[nodiscard]] std::string_view classNameOf(const engine::Scene& scene);

}  // namespace app
