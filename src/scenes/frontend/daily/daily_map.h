#pragma once

#include <string>

#include "ui/popup.h"

namespace frontend {

// Each day's stop on the map, from 1, and the road from it to the next day's.
[[nodiscard]] std::string dailyStopPicture(int day);
[[nodiscard]] std::string dailyRoadPicture(int day);

// The daily bonus's ceremony: the map of the ten days slides in, today's stamp lands on it, and a popup
// names the reward, which is paid already. Once that popup is closed, a tap closes the map.
class DailyMap : public ui::Ceremony {
 public:
  explicit DailyMap(int day);

 private:
  void addRoute();
  void stampToday();
  void Cerem_DayBo_2();
  void Cerem_DayBo_Popup();

  int day_;
};

}  // namespace frontend
