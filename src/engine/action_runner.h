#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/action.h"

namespace engine {

inline constexpr int kNoTag = -1;

// The actions and timers running on one node. A stopped one is only marked, and dropped once none is
// being advanced, so that a callback may stop the very action that called it.
class ActionRunner {
 public:
  void start(Action action, int tag);
  // A timer is an action that only the node's removal stops.
  void startTimer(Action action);

  void stopAll(Node& node);
  void stop(Node& node, int tag);
  void abandon();

  [[nodiscard]] bool isIdle() const { return entries_.empty(); }
  [[nodiscard]] bool isRunning(int tag) const;
  [[nodiscard]] bool hasStopped(std::size_t index) const { return entries_[index].stopped; }

  // Moves every action in the tree on by the given time. The list is scratch space, kept by the caller
  // so that a frame allocates nothing.
  static void advanceTree(Node& root, double seconds, std::vector<Node*>& scratch);

 private:
  struct Entry {
    Action action;
    double elapsed = 0;
    std::uint64_t startedInPass = 0;
    int tag = kNoTag;
    bool isTimer = false;
    bool begun = false;
    bool stopped = false;
  };

  static void collect(Node& node, std::vector<Node*>& busy);
  void advance(Node& node, double seconds, bool onlyFresh);
  void interrupt(Node& node, Entry& entry);

  std::vector<Entry> entries_;
};

}  // namespace engine
