/*
 * Checks a symbol's art against expectations gathered by chained calls, and separately checks that
 * the registered classes can be built. The chained calls only store what is wanted; check() then
 * looks the symbol up in the shared SymbolLibrary and compares everything in one pass.
 * everyClassBuilds() needs no contract object: it goes through the ClassRegistry, follows the
 * instances in each class's art, creates the class and reads the EventLog for complaints. Both
 * collect their findings into one message, so a single failed run shows more than the first
 * problem.
 */
#pragma once
// The asset contract: what code asks of a symbol's art (named children, by path through
// nested instances, frames and labels), checked against the library without running any
// class code. Header-only, for any test folder:
//
//   EXPECT_TRUE(AssetContract("ui::Loading").child("ani").frames(1).check());
//   EXPECT_TRUE(AssetContract("ui::Shop").child("items/x1", 2).label("open").check());
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolLibrary.h"

class AssetContract {
 public:
  explicit AssetContract(std::string symbol) : symbol_(std::move(symbol)) {}

  // A named child, "a/b/c" through nested instances; on `frame` of the top symbol (0: any).
  AssetContract& child(const std::string& path, int frame = 0) {
    children_.emplace_back(path, frame);
    return *this;
  }
  // A named child that is a text field.
  AssetContract& text(const std::string& path, int frame = 0) {
    texts_.emplace_back(path, frame);
    return *this;
  }
  // The code goes to this frame, so the symbol has at least that many.
  AssetContract& frames(int atLeast) {
    // Keeps the largest request, so frames(3).frames(2) still demands 3.
    minFrames_ = std::max(minFrames_, atLeast);
    return *this;
  }
  AssetContract& totalFrames(int exactly) {
    // The last call wins, and 0 means that no exact count is checked.
    exactFrames_ = exactly;
    return *this;
  }
  AssetContract& label(const std::string& name, int frame = 0) {
    labels_.emplace_back(name, frame);
    return *this;
  }

  ::testing::AssertionResult check() const {
    // A symbol that is absent or does not build ends the check at once, as there is nothing to
    // compare. Later mismatches are appended to err instead, and an empty err means success.
    auto& lib = platform::SymbolLibrary::instance();
    std::ostringstream err;
    if (!lib.has(symbol_)) return ::testing::AssertionFailure() << "no symbol \"" << symbol_ << "\" in the library";
    auto sym = lib.symbol(symbol_);
    if (!sym) return ::testing::AssertionFailure() << "symbol \"" << symbol_ << "\" does not build (see the trace)";
    if (sym->frames < minFrames_) err << "\n  has " << sym->frames << " frames, the code goes to frame " << minFrames_;
    if (exactFrames_ && sym->frames != exactFrames_) err << "\n  has " << sym->frames << " frames, expected " << exactFrames_;
    for (auto& [name, frame] : labels_) {
      // Frame 0 stands for "no such label" in the result and for "any frame" in the expectation,
      // so real frames count from 1. With label("open", 5) and the label on frame 3, the second
      // branch reports both numbers.
      int at = sym->frameOfLabel(name);
      if (!at) err << "\n  no label \"" << name << "\"";
      else if (frame && at != frame) err << "\n  label \"" << name << "\" is on frame " << at << ", expected " << frame;
    }
    for (auto& [path, frame] : children_) {
      std::string why;
      if (!find(*sym, path, frame, why)) err << "\n  child \"" << path << "\": " << why;
    }
    for (auto& [path, frame] : texts_) {
      std::string why;
      // The child is looked up first and its kind tested after, so a missing text and a child of
      // another kind give different messages.
      auto* d = find(*sym, path, frame, why);
      if (!d) err << "\n  text \"" << path << "\": " << why;
      else if (d->kind != platform::ChildDef::Text) err << "\n  \"" << path << "\" is not a text";
    }
    if (err.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "art of \"" << symbol_ << "\":" << err.str();
  }

  // Creates every registered class; fails on a class that cannot be made, whose art traced an
  // error while it was built, or whose art on any frame holds an instance of a missing or
  // broken symbol.
  static ::testing::AssertionResult everyClassBuilds() {
    auto& reg = platform::ClassRegistry::instance();
    auto& log = platform::EventLog::instance();
    std::ostringstream err;
    for (auto& name : reg.classNames()) {
      // The art is walked before the object is created. A class without a symbol of its own has no
      // art to walk and is only created.
      if (reg.hasSymbol(name)) {
        std::vector<std::string> seen;
        walk(name, name, seen, err);
      }
      // Taken just before create(), so that only entries added by this creation are blamed on this
      // class. With 12 entries in the log, reading starts at index 12.
      size_t before = log.entries().size();
      auto obj = reg.create(name);
      if (!obj) err << "\n  " << name << ": not created";
      for (size_t i = before; i < log.entries().size(); ++i) {
        auto& e = log.entries()[i];
        if (e.kind != "trace") continue;
        std::string text = e.fields.value("text", "");
        // Other traces, such as those a constructor writes itself, are not build errors; rfind
        // with position 0 tests for a prefix.
        if (text.rfind("[SymbolLibrary]", 0) == 0 || text.rfind("[ClassRegistry]", 0) == 0)
          err << "\n  " << name << ": " << text;
      }
    }
    if (err.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "classes that do not build:" << err.str();
  }

 private:
  // Goes depth first through the instances nested in a symbol's art. top stays the class being
  // checked and is used for the message, while name is the symbol now being searched.
  static void walk(const std::string& top, const std::string& name, std::vector<std::string>& seen,
                   std::ostringstream& err) {
    // Ends the recursion when symbols contain each other and keeps a symbol used several times
    // from being walked again. It must be noted before its children are visited.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) return;
    seen.push_back(name);
    auto sym = platform::SymbolLibrary::instance().symbol(name);
    if (!sym) return;  // reported by create
    for (auto& c : sym->children) {
      if (c.kind != platform::ChildDef::Instance) continue;
      auto& reg = platform::ClassRegistry::instance();
      // A registered class counts as present even without art, so only a name known to neither
      // side is reported. It is not walked, so each child that refers to it gets its own line.
      if (!reg.hasClass(c.symbol) && !platform::SymbolLibrary::instance().symbol(c.symbol)) {
        err << "\n  " << top << ": \"" << name << "\" child \"" << c.name << "\" is an instance of \"" << c.symbol
            << "\", which is missing or broken";
        continue;
      }
      walk(top, c.symbol, seen, err);
    }
  }

  // Resolves a slash path one part at a time, and returns null with the cause in why when a step
  // fails. For "items/x1" with frame 2, "items" is sought on frame 2 of the top symbol, start
  // moves to 6, and "x1" is sought inside the symbol of "items" on any frame.
  static const platform::ChildDef* find(const platform::Symbol& top, const std::string& path, int frame,
                                        std::string& why) {
    auto& lib = platform::SymbolLibrary::instance();
    const platform::Symbol* sym = &top;
    // Owns the nested symbol that sym points into while the next part is searched; the top symbol
    // is held by the caller.
    std::shared_ptr<const platform::Symbol> hold;
    const platform::ChildDef* d = nullptr;
    size_t start = 0;
    std::string walked;
    while (true) {
      size_t slash = path.find('/', start);
      std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      // The frame belongs to the top symbol's timeline, so deeper parts are searched with 0.
      d = sym->findChild(part, start == 0 ? frame : 0);
      if (!d) {
        why = "no child \"" + part + "\" in \"" + sym->name + "\"" +
              (start == 0 && frame ? " on frame " + std::to_string(frame) : "");
        return nullptr;
      }
      // No further slash means this was the last part, which may be of any kind; only parts in the
      // middle must be instances.
      if (slash == std::string::npos) return d;
      if (d->kind != platform::ChildDef::Instance) {
        why = "\"" + part + "\" is not a symbol instance";
        return nullptr;
      }
      hold = lib.symbol(d->symbol);
      if (!hold) {
        why = "\"" + part + "\" is an instance of \"" + d->symbol + "\", which is missing or broken";
        return nullptr;
      }
      sym = hold.get();
      start = slash + 1;
    }
  }

  std::string symbol_;
  std::vector<std::pair<std::string, int>> children_, texts_, labels_;
  int minFrames_ = 0, exactFrames_ = 0;
};
