#pragma once

#include <memory>

#include "ui/facility_scene.h"

// The enhance centre, which opens once all equipment is at its top level and sells five enhancements a level
// at a time.
class Scene_Enhance : public ui::FacilityScene {
 public:
  static std::unique_ptr<engine::Scene> createScene();
  Scene_Enhance();

 private:
  void fInitEnhanceTab();

  ui::ScrollList& enhanceLayer;
};
