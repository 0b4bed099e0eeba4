#pragma once
// Every dispatcher with an ENTER_FRAME (or EXIT_FRAME) listener, on the display tree or not,
// hears it once a frame.
#include <string>
#include <vector>

namespace platform {

class EventDispatcher;

class FrameBroadcast {
 public:
  static FrameBroadcast& instance();
  void enlist(EventDispatcher* d);
  void forget(EventDispatcher* d);
  // Sends ENTER_FRAME to every enlisted dispatcher, in the order they first listened.
  void broadcast(const std::string& type);

 private:
  std::vector<EventDispatcher*> members_;
  std::vector<EventDispatcher*>* running_ = nullptr;
};

}  // namespace platform
