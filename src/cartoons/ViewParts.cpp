/*
 * Finds named children and reads or sets them, with null passing through: a missing child or one
 * of the wrong type becomes null, which the setters ignore and frameOf() reports as 0. Calls can
 * therefore be chained without checks between them.
 */
#include "cartoons/ViewParts.h"

#include <algorithm>
#include <cctype>

#include "platform/services/SystemFacts.h"

namespace cartoons {

platform::DisplayObject* part(const platform::DisplayObject* view, std::string_view name) {
  auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(view);
  return c ? c->getChildByName(name) : nullptr;
}

platform::DisplayObjectContainer* box(const platform::DisplayObject* view, std::string_view name) {
  return dynamic_cast<platform::DisplayObjectContainer*>(part(view, name));
}

platform::MovieClip* clip(const platform::DisplayObject* view, std::string_view name) {
  return dynamic_cast<platform::MovieClip*>(part(view, name));
}

platform::TextField* textOf(const platform::DisplayObject* view, std::string_view name) {
  return dynamic_cast<platform::TextField*>(part(view, name));
}

platform::DisplayObjectPtr shared(platform::DisplayObject* obj) {
  if (!obj) return nullptr;
  return obj->self();
}

void showFrame(platform::DisplayObject* obj, int frame) {
  if (auto* mc = dynamic_cast<platform::MovieClip*>(obj)) mc->gotoAndStop(frame);
}

void setText(platform::TextField* t, const std::string& s) {
  if (t) t->text = s;
}

int frameOf(const platform::DisplayObject* obj) {
  auto* mc = dynamic_cast<const platform::MovieClip*>(obj);
  return mc ? mc->currentFrame() : 0;
}

int numberAfter(const std::string& name, const std::string& prefix) {
  // Something must follow the prefix, so "item" alone gives 0.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    n = n * 10 + (name[i] - '0');
    // Checked after each digit, so n never gets above 10000009 and cannot overflow an int;
    // "item1000001" gives 0.
    if (n > 1000000) return 0;
  }
  return n;
}

bool systemIsChinese() {
  std::string lang = platform::SystemFacts::language();
  // Taking unsigned char matters: tolower is undefined for negative char values.
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  return lang.find("zh") != std::string::npos;
}

}  // namespace cartoons
