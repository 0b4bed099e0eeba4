/*
 * Searches the display tree from a given node, reads single fields as JSON values, and turns a
 * subtree into nested JSON. A path is split into steps, and each step searches below the node the
 * previous one found. Missing nodes and unknown fields become false or null values here, so
 * callers can test them without a separate error path.
 */
#include "platform/headless/TreeQuery.h"

#include <sstream>
#include <vector>

namespace platform {

namespace {
bool matches(const DisplayObject& o, const std::string& step) {
  if (!step.empty() && step[0] == '#') return o.qualifiedName() == step.substr(1);
  return o.name == step;
}

// Tests a child before its subtree, and that subtree before the next sibling. The node passed in
// is not tested, so a step never matches its own starting point.
DisplayObject* firstDescendant(const DisplayObject& root, const std::string& step) {
  auto* cont = dynamic_cast<const DisplayObjectContainer*>(&root);
  if (!cont) return nullptr;
  for (auto& c : cont->children()) {
    if (matches(*c, step)) return c.get();
    if (auto* d = firstDescendant(*c, step)) return d;
  }
  return nullptr;
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string part;
  while (std::getline(ss, part, sep))
    if (!part.empty()) out.push_back(part);
  return out;
}
}  // namespace

// Each step commits to its first match and does not backtrack: with two nodes named a, "@a/b"
// looks for b under the first one and gives null if it is missing there. Empty steps are dropped,
// so "@" returns the root itself.
DisplayObject* findByPath(DisplayObject& root, const std::string& path) {
  std::string p = !path.empty() && path[0] == '@' ? path.substr(1) : path;
  DisplayObject* cur = &root;
  for (auto& step : split(p, '/')) {
    cur = firstDescendant(*cur, step);
    if (!cur) return nullptr;
  }
  return cur;
}

bool effectivelyVisible(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

Value readField(DisplayObject* n, const std::string& f) {
  if (f == "exists") return n != nullptr;
  if (!n) return nullptr;
  if (f == "visible") return effectivelyVisible(*n);
  if (f == "class") return n->qualifiedName();
  if (f == "name") return n->name;
  if (f == "parent") return n->parent() ? Value(n->parent()->name) : Value(nullptr);
  if (f == "frame") {
    double v;
    return n->getNumber("currentFrame", v) ? Value(v) : Value(nullptr);
  }
  if (f == "stageX" || f == "stageY" || f == "stageWidth" || f == "stageHeight") {
    Rectangle b = n->getBounds(nullptr);
    if (f == "stageX") return b.x;
    if (f == "stageY") return b.y;
    if (f == "stageWidth") return b.width;
    return b.height;
  }
  double v;
  if (n->getNumber(f, v)) return v;
  return nullptr;
}

// Here visible is the node's own flag, whereas readField also takes the ancestors into account.
// The children key is present for containers alone, as an empty array when they have none.
Value dumpTree(const DisplayObject& o) {
  Rectangle b = o.getBounds(nullptr);
  Value node{{"class", o.qualifiedName()},
             {"name", o.name},
             {"bounds", {b.x, b.y, b.width, b.height}},
             {"visible", o.visible()},
             {"alpha", o.alpha()}};
  double frame;
  if (o.getNumber("currentFrame", frame)) node["frame"] = frame;
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    Value kids = Value::array();
    for (auto& ch : c->children()) kids.push_back(dumpTree(*ch));
    node["children"] = std::move(kids);
  }
  return node;
}

}  // namespace platform
