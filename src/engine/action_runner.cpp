#include "engine/action_runner.h"

#include <algorithm>

#include "engine/step.h"

namespace engine {
namespace {

// Bounds a chain of callbacks that each start another without any time passing.
constexpr int kMostCatchUpPasses = 16;

// What start() must know about the frame in progress.
struct ActionClock {
  std::uint64_t pass = 0;
  double lateness = 0;
  bool anyStarted = false;
} actionClock;

}  // namespace

LateStart::LateStart(double seconds) {
  actionClock.lateness = std::max(seconds, 0.0);
}

LateStart::~LateStart() {
  actionClock.lateness = 0;
}

void ActionRunner::start(Action action, int tag) {
  entries_.push_back({.action = std::move(action),
                      .elapsed = actionClock.lateness,
                      .startedInPass = actionClock.pass,
                      .tag = tag});
  actionClock.anyStarted = true;
}

void ActionRunner::startTimer(Action action) {
  start(std::move(action), kNoTag);
  entries_.back().isTimer = true;
}

void ActionRunner::stopAll(Node& node) {
  for (Entry& entry : entries_) {
    if (!entry.isTimer) {
      interrupt(node, entry);
    }
  }
}

void ActionRunner::stop(Node& node, int tag) {
  for (Entry& entry : entries_) {
    if (!entry.isTimer && entry.tag == tag) {
      interrupt(node, entry);
    }
  }
}

void ActionRunner::abandon() {
  for (Entry& entry : entries_) {
    entry.stopped = true;
  }
}

bool ActionRunner::isRunning(int tag) const {
  return std::any_of(entries_.begin(), entries_.end(), [tag](const Entry& entry) {
    return !entry.stopped && !entry.isTimer && entry.tag == tag;
  });
}

void ActionRunner::interrupt(Node& node, Entry& entry) {
  if (entry.begun && !entry.stopped) {
    entry.action.step().interrupt(node);
  }
  entry.stopped = true;
}

// The first pass spends the frame's time. The later ones only begin what callbacks have started
// meanwhile, so that nothing is ever drawn before its first step has been applied.
void ActionRunner::advanceTree(Node& root, double seconds, std::vector<Node*>& scratch) {
  for (int round = 0; round <= kMostCatchUpPasses; ++round) {
    ++actionClock.pass;
    actionClock.anyStarted = false;
    scratch.clear();
    collect(root, scratch);
    for (Node* node : scratch) {
      if (!node->removed_ && !node->paused_) {
        node->actions_.advance(*node, round == 0 ? seconds : 0, round > 0);
      }
    }
    if (!actionClock.anyStarted) {
      return;
    }
  }
}

void ActionRunner::collect(Node& node, std::vector<Node*>& busy) {
  if (!node.actions_.isIdle()) {
    busy.push_back(&node);
  }
  for (const auto& child : node.children_) {
    collect(*child, busy);
  }
}

void ActionRunner::advance(Node& node, double seconds, bool onlyFresh) {
  bool anyStopped = false;
  // By index, and without holding an entry across a step: a callback may start more actions here.
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    Entry& entry = entries_[index];
    if (!entry.stopped && entry.startedInPass != actionClock.pass && !(onlyFresh && entry.begun)) {
      Step& step = entry.action.step();
      if (!std::exchange(entry.begun, true)) {
        step.begin(node);
      }
      const double time = entry.elapsed += seconds;
      step.seek({node, *this, index}, time);
      if (step.isOverAt(time)) {
        entries_[index].stopped = true;
      }
    }
    anyStopped = anyStopped || entries_[index].stopped;
  }
  if (anyStopped) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
  }
}

}  // namespace engine
