/*
 * Looks up a symbol's labels and children and merges the drawn art of a frame, keeping each merged
 * drawing for later calls under the art items it was built from.
 */
#include "platform/timeline/Symbol.h"

#include <algorithm>

namespace platform {

std::shared_ptr<const Graphics> Symbol::artAt(int frame, int language) const {
  // The last slot of the key is the language: items 0 and 2 give {0, 2, 0} when no text differs,
  // or {0, 2, -3} for language 3 when one does.
  std::vector<int> key;
  bool byLanguage = false;
  for (size_t i = 0; i < art.size(); ++i)
    if (art[i].spans(frame)) {
      key.push_back(static_cast<int>(i));
      byLanguage = byLanguage || art[i].byLanguage;
    }
  if (key.empty()) return nullptr;
  int lang = std::clamp(language, 1, 3);
  // Frames with the same items (and languages where no text differs) share one drawing.
  key.push_back(byLanguage ? -lang : 0);
  auto it = artCache_.find(key);
  if (it != artCache_.end()) return it->second;
  auto g = std::make_shared<Graphics>();
  for (size_t k = 0; k + 1 < key.size(); ++k)
    for (auto& item : art[size_t(key[k])].items[size_t(lang - 1)]) g->add(item);
  artCache_.emplace(std::move(key), g);
  return g;
}

int Symbol::frameOfLabel(const std::string& label) const {
  for (auto& l : labels)
    if (l.name == label) return l.frame;
  return 0;
}

const ChildDef* Symbol::findChild(const std::string& childName, int frame) const {
  for (auto& c : children)
    if (c.name == childName && (frame == 0 || c.spans(frame))) return &c;
  return nullptr;
}

}  // namespace platform
