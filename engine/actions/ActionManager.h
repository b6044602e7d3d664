#pragma once
// Runs the actions of every node; stepped by the scheduler with the scaled frame time.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();

  // Starts the action on the node; it takes its first step on the next frame.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  void update(float dt);
  void reset();

 private:
  struct Entry {
    Node* target = nullptr;
    bool paused = false;
    bool dead = false;
    std::vector<Ref<Action>> actions;
  };
  Entry* find(const Node* target) const;
  void removeFirstMatching(Node* target, const std::function<bool(const Action&)>& matches);
  void compact();
  void prefetchAhead(std::size_t index) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> index_;
  int updating_ = 0;
  bool needsCompact_ = false;
};

}  // namespace eng
