#pragma once
// A scripted extension for tests and desktop stand-ins: it records every call in the event log
// (kind "native"), answers from a table (readiness queries and the like; null otherwise), and
// sends status events to its open contexts on command, on a timer or when a call comes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/Extension.h"

namespace platform {

class ScriptedExtension : public Extension, public std::enable_shared_from_this<ScriptedExtension> {
 public:
  explicit ScriptedExtension(std::string extensionId);

  struct Call {
    std::string contextType, name;
    std::vector<Value> args;
  };
  using Script = std::function<Value(const std::vector<Value>& args)>;

  // The answer to every call of `name`.
  void answer(const std::string& name, Value value);
  // Runs for every call of `name` and gives its answer (overrides the table).
  void onCall(const std::string& name, Script script);
  // After every call of `name`, a status event, `delayMs` later on the clock (0: next frame).
  void statusOnCall(const std::string& name, const std::string& code, const std::string& level,
                    double delayMs = 0);
  // To every open context, delivered at the next frame.
  void sendStatus(const std::string& code, const std::string& level);
  // The same, after `delayMs` on the clock.
  void sendStatusAfter(double delayMs, const std::string& code, const std::string& level);
  // Context types this extension opens; empty (the default) opens any.
  std::vector<std::string> contextTypes;

  const std::vector<Call>& calls() const { return calls_; }
  int callCount(const std::string& name) const;
  void clearCalls() { calls_.clear(); }
  int openContexts() const;
  const std::string& extensionId() const { return id_; }

  bool opened(ExtensionContext& context) override;
  void closed(ExtensionContext& context) override;
  Value call(ExtensionContext& context, const std::string& name, const std::vector<Value>& args) override;

 private:
  struct Status {
    std::string code, level;
    double delayMs;
  };
  std::string id_;
  std::map<std::string, Value> answers_;
  std::map<std::string, Script> scripts_;
  std::multimap<std::string, Status> onCallStatus_;
  std::vector<Call> calls_;
  std::vector<std::pair<ExtensionContext*, std::weak_ptr<void>>> contexts_;
};

}  // namespace platform
