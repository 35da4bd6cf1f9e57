/*
 * Derives the global window metrics from the window's size. The layout helpers read these globals,
 * so setMetrics() has to run before them.
 */
#include "ui/metrics.h"

#include "model/game_data.h"

namespace ui {

void setMetrics(engine::Size window) {
  g_Game_Center_X = window.width / 2;
  g_Game_Center_Y = window.height / 2;
  g_Game_Width = window.width;
  g_Game_Height = window.height;
  g_Game_Rate_X = window.width / kLayoutSize.width;
  g_Game_Rate_Y = window.height / kLayoutSize.height;
  // Needs the centre set above: a window 600 wide gives 300 - 240 = 60.
  g_Game_X = g_Game_Center_X - kLayoutSize.width / 2;
  g_Game_Y = g_Game_Center_Y - kLayoutSize.height / 2;
  g_Game_isFat = window.width > kLayoutSize.width;
}

float layerCentreX() {
  return GameData::getLayerCenterX(g_Game_Width);
}

}  // namespace ui
