#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

namespace facilities {

struct RobotPart;

// The upper half of the workshop: the robot idling among its engineers, and the name and power of each part.
class RobotPanel : public engine::Node {
 public:
  RobotPanel();

  void refresh();

 private:
  struct PartDisplay {
    const RobotPart& part;
    engine::Sprite& picture;
    engine::Label& name;
    engine::Label& power;

    void show(std::string_view powerText) const;
  };

  PartDisplay addPart(const RobotPart& part, float nameY, float powerY);
  void startIdling();
  void addEngineers();

  PartDisplay drill_;
  PartDisplay body_;
  PartDisplay turbine_;
  engine::Label& total_;
};

}  // namespace facilities
