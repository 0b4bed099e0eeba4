#include "cartoons/ResFile.h"

#include "platform/core/Log.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/web/Json.h"
#include "platform/web/ProgressEvent.h"
#include "platform/web/UrlLoader.h"

namespace cartoons {

ResFile::~ResFile() { close(); }

void ResFile::load(const std::string& url) {
  url_ = url;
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
  if (!lib.loadString(text, name)) return false;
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
    platform::ErrorEvent err(platform::ErrorEvent::IO_ERROR, "unusable resource file " + url_);
    dispatchEvent(err);
    return;
  }
  dispatchEvent(platform::Event::COMPLETE);
}

void ResFile::onFailed(platform::Event& e) {
  auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
  platform::ErrorEvent out(platform::ErrorEvent::IO_ERROR, err ? err->text : "load error");
  dispatchEvent(out);
}

}  // namespace cartoons
