#pragma once
// A scripted optional component for tests and desktop stand-ins: it records every call in the
// event log (kind "native"), answers from a table (null otherwise) and sends events on command,
// on a timer or when a call comes.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/DataEvent.h"
#include "platform/native/NativeComponent.h"

namespace platform {

class ScriptedComponent : public NativeComponent {
 public:
  explicit ScriptedComponent(std::string className) : NativeComponent(std::move(className)) {}

  struct Call {
    std::string name;
    std::vector<Value> args;
  };
  using Script = std::function<Value(const std::vector<Value>& args)>;

  void answer(const std::string& name, Value value);
  void onCall(const std::string& name, Script script);
  // After every call of `name`, a DataEvent of `type` with `data`, `delayMs` later (0: next frame).
  void eventOnCall(const std::string& name, const std::string& type, Value data = {}, double delayMs = 0);
  // A DataEvent at the next frame, or after `delayMs` on the clock.
  void emit(const std::string& type, Value data = {}, double delayMs = 0);

  const std::vector<Call>& calls() const { return calls_; }
  int callCount(const std::string& name) const;

  Value call(const std::string& name, const std::vector<Value>& args = {}) override;

 private:
  struct Emission {
    std::string type;
    Value data;
    double delayMs;
  };
  std::map<std::string, Value> answers_;
  std::map<std::string, Script> scripts_;
  std::multimap<std::string, Emission> onCallEvents_;
  std::vector<Call> calls_;
};

}  // namespace platform
