#pragma once
// Finding nodes by path and reading their fields, for runner scripts and tests.
// A path is "@" then steps joined by "/": each step is a child name or "#QualifiedClass",
// matched against the first descendant, depth first.
#include <optional>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/Value.h"

namespace platform {

DisplayObject* findByPath(DisplayObject& root, const std::string& path);
// One field of a node: exists visible frame x y alpha scaleX scaleY rotation numChildren
// stageX stageY stageWidth stageHeight class name parent. A missing node has only "exists".
// Unknown fields give null.
Value readField(DisplayObject* node, const std::string& field);
// Visible when it and every ancestor is visible.
bool effectivelyVisible(const DisplayObject& o);
// The tree as JSON: class, name, stage bounds, frame, visible, alpha, children.
Value dumpTree(const DisplayObject& root);

}  // namespace platform
