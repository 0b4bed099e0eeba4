/*
 * Downloads a symbol library as text, adds it to the app-wide symbol library and creates the root
 * clip it names. load() sets up a loader whose events come back to this object and are sent on as
 * its own: progress as it arrives, then COMPLETE or IO_ERROR. Finished text goes through
 * loadText(), which can also be called directly with text already at hand. Names of loaded symbols
 * are kept in one set shared by all ResFile objects.
 */
#include "cartoons/ResFile.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/web/Json.h"
#include "platform/web/ProgressEvent.h"
#include "platform/web/UrlLoader.h"

namespace cartoons {

namespace {
// Symbols that resource files brought, which a later copy of the same file may load again.
std::set<std::string>& loadedNames() {
  static auto* s = new std::set<std::string>();  // lives past exit
  return *s;
}
}  // namespace

ResFile::~ResFile() { close(); }

void ResFile::load(const std::string& url) {
  url_ = url;
  // The loader and its listeners are set up once and reused by later loads; after unload() the
  // next load builds them again.
  if (!loader_) {
    loader_ = platform::make<platform::UrlLoader>();
    loader_->addEventListener(platform::Event::COMPLETE, platform::EventListener(this, &ResFile::onDone));
    loader_->addEventListener(platform::ErrorEvent::IO_ERROR, platform::EventListener(this, &ResFile::onFailed));
    loader_->addEventListener(platform::ErrorEvent::SECURITY_ERROR, platform::EventListener(this, &ResFile::onFailed));
    loader_->addEventListener(platform::ProgressEvent::PROGRESS, platform::EventListener(this, &ResFile::onProgress));
  }
  loader_->load(url);
}

void ResFile::close() {
  if (loader_) loader_->close();
}

void ResFile::unload() {
  close();
  loader_.reset();
}

bool ResFile::loadText(const std::string& text, const std::string& name) {
  std::string err;
  auto v = platform::Json::parse(text, &err);
  if (!v || !v->is_object()) {
    platform::trace("[ResFile] unreadable resource file " + name + (err.empty() ? "" : ": " + err));
    return false;
  }
  auto rootName = v->contains("_root") && (*v)["_root"].is_string() ? (*v)["_root"].get<std::string>() : "";
  if (rootName.empty()) {
    platform::trace("[ResFile] resource file " + name + " names no _root symbol");
    return false;
  }
  auto& lib = platform::SymbolLibrary::instance();
  // A downloaded file adds symbols; it may not replace the app's own art.
  for (auto& [key, body] : v->items()) {
    // Refuses a name only if the library has it and no resource file brought it. A new "hero"
    // passes, as does one loaded earlier by a resource file, but one from the app's own art stops
    // the load. Names starting with an underscore are not treated as symbols.
    if (key.empty() || key[0] == '_' || !lib.has(key) || loadedNames().count(key)) continue;
    platform::trace("[ResFile] resource file " + name + " would replace the app's symbol " + key);
    return false;
  }
  // Runs only after every name has been checked, so a clash leaves the library as it was.
  if (!lib.loadDownloaded(text, name)) return false;
  // Recorded before the root check, so a file that lacks its root does not block a later copy
  // using the same names.
  for (auto& [key, body] : v->items())
    if (!key.empty() && key[0] != '_') loadedNames().insert(key);
  if (!lib.has(rootName)) {
    platform::trace("[ResFile] resource file " + name + " lacks its root symbol " + rootName);
    return false;
  }
  root_ = platform::ClassRegistry::instance().create(rootName);
  return root_ != nullptr;
}

void ResFile::onProgress(platform::Event& e) {
  auto& p = static_cast<platform::ProgressEvent&>(e);
  platform::ProgressEvent out(platform::ProgressEvent::PROGRESS, p.bytesLoaded, p.bytesTotal);
  dispatchEvent(out);
}

void ResFile::onDone(platform::Event&) {
  if (!loadText(loader_->data(), url_)) {
    // Unusable content is reported like a failed request, so one IO_ERROR listener covers both.
    platform::ErrorEvent err(platform::ErrorEvent::IO_ERROR, "unusable resource file " + url_);
    dispatchEvent(err);
    return;
  }
  dispatchEvent(platform::Event::COMPLETE);
}

void ResFile::onFailed(platform::Event& e) {
  auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
  // Security errors arrive here too and leave as IO_ERROR.
  platform::ErrorEvent out(platform::ErrorEvent::IO_ERROR, err ? err->text : "load error");
  dispatchEvent(out);
}

}  // namespace cartoons
