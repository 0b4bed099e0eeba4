#pragma once
// A packaged resource file fetched from an address and loaded into the app's own symbol space:
// a library text (the art format) whose "_root" field names the root symbol. Sends
// ProgressEvent "progress", then COMPLETE with `root()` made, or IO_ERROR (the request failed,
// or the file is not a usable library) with a trace.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class UrlLoader;
}

namespace cartoons {

class ResFile : public platform::EventDispatcher {
 public:
  ~ResFile() override;
  void load(const std::string& url);
  void close();
  const std::shared_ptr<platform::MovieClip>& root() const { return root_; }
  // The loader is released after use; releasing twice is harmless.
  void unload();
  // Loads a library text now; false (with a trace) when it is not usable.
  bool loadText(const std::string& text, const std::string& name);

 private:
  void onDone(platform::Event& e);
  void onFailed(platform::Event& e);
  void onProgress(platform::Event& e);
  std::shared_ptr<platform::UrlLoader> loader_;
  std::shared_ptr<platform::MovieClip> root_;
  std::string url_;
};

}  // namespace cartoons
