#pragma once

#include <future>
#include <memory>

// Tells when the last job that holds it goes, whether it ran or was dropped. Behind a job that waits until
// it is told, on the pool's last thread, a job can only go by being dropped, which only a pool that is
// going does: so it tells the job under way that the pool is going, whatever the pace of the threads.
inline std::shared_ptr<void> tellingWhenGone(std::promise<void>& gone) {
  return {nullptr, [&gone](void*) { gone.set_value(); }};
}
