/*
 * Keeps symbol JSON by name and turns it into built symbols on demand. Loading only parses a text
 * and stores each symbol's body with its file, folder and download flag, so mistakes inside a body
 * surface when that symbol is first asked for. symbol() answers from the built or failed cache, or
 * else runs build(), which follows the chain of bases, merges the levels from the root up, puts
 * the parameters in and passes the result to SymbolBuilder. Every successful load empties both
 * caches, because a merged symbol depends on other entries of raw_.
 */
#include "platform/timeline/SymbolLibrary.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramPaths.h"
#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolBuilder.h"

namespace platform {

namespace {

void fail(const std::string& file, const std::string& symbol, const std::string& field, const std::string& what) {
  trace(SymbolBuilder::message(file, symbol, field, what));
}

// Children remember where they were written, for their bitmaps and their errors. A downloaded
// file's children are stamped whatever they say of themselves.
Value stamped(const Value& list, const std::string& file, const std::string& dir, bool downloaded) {
  // Works on a copy, so the body kept in raw_ stays as it was loaded and can be merged again for
  // other symbols.
  Value out = list;
  for (auto& c : out)
    if (c.is_object()) {
      // A local file's child may name its own file and folder, and these are kept.
      if (downloaded || !c.contains("_file")) c["_file"] = file;
      if (downloaded || !c.contains("_dir")) c["_dir"] = dir;
      // The flag comes only from the way the text was loaded: a local child that carries it loses
      // it here.
      if (downloaded) c["_downloaded"] = true;
      else c.erase("_downloaded");
    }
  return out;
}

// "$name" as a whole string takes the parameter's value (of any type); inside a longer
// string it is replaced by the parameter's text. Parameters may name others, so a text can
// double with each one: past MAX_PARAM_TEXT the substitution stops and says false.
bool substitute(Value& v, const std::vector<std::pair<std::string, Value>>& params) {
  // Cleared by the text lambda below when a replacement would be too long; the caller then drops
  // the whole value.
  bool ok = true;
  auto text = [&](std::string s) {
    if (s.find('$') == std::string::npos) return s;
    // One pass per parameter, in list order. Text put in by one pass is seen by the later ones, so
    // with the longest names first "$long" can bring in "$b", which a later pass replaces.
    for (auto& [k, p] : params) {
      std::string token = "$" + k;
      std::string rep = p.is_string() ? p.get<std::string>() : p.dump();
      // The search goes on after the inserted text, so a parameter whose text holds its own name
      // is replaced once and does not loop.
      for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + rep.size())) {
        // The new length is checked before the replacement is made, so the oversized string is
        // never built.
        if (s.size() - token.size() + rep.size() > SymbolLibrary::MAX_PARAM_TEXT) {
          ok = false;
          return std::string();
        }
        s.replace(at, token.size(), rep);
      }
    }
    return s;
  };
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    // A lone "$" names nothing and stays text.
    if (s.size() > 1 && s[0] == '$')
      for (auto& [k, p] : params)
        if (s.compare(1, std::string::npos, k) == 0) {
          // With size = 12, "$size" becomes the number 12, while "w$size" becomes the text "w12".
          // The assignment ends the string that s refers to, so s must not be used after it.
          v = p;
          return true;
        }
    v = text(s);
  } else if (v.is_array()) {
    for (auto& x : v)
      if (!substitute(x, params)) return false;
  } else if (v.is_object()) {
    // Keys take parameters too, so the object is rebuilt instead of edited while it is being
    // walked.
    Value out = Value::object();
    for (auto& [k, x] : v.items()) {
      Value y = x;
      // File and folder stamps are left alone: a "$" in a path is part of the path.
      if (k != "_dir" && k != "_file" && !substitute(y, params)) return false;
      out[text(k)] = std::move(y);
    }
    v = std::move(out);
  }
  return ok;
}

}  // namespace

SymbolLibrary& SymbolLibrary::instance() {
  // Allocated once and never deleted, so it can still be used while other statics are destroyed at
  // exit.
  static SymbolLibrary& lib = *new SymbolLibrary;
  return lib;
}

std::string SymbolLibrary::defaultDirectory() { return dataDirectory("library"); }

int SymbolLibrary::loadDirectory(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    trace("[SymbolLibrary] no art folder " + dir);
    return 0;
  }
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // A directory is listed in no set order, and a later file replaces symbols of the same name, so
  // sorting makes the winner the same on each run.
  std::sort(files.begin(), files.end());
  int n = 0;
  // A file that fails is not counted and does not stop the ones after it.
  for (auto& f : files) n += loadFile(f.string()) ? 1 : 0;
  return n;
}

bool SymbolLibrary::loadFile(const std::string& path) {
  std::string text, why;
  if (!Json::readFile(path, text, why)) {
    fail(path, "", "", "cannot read the file: " + why);
    return false;
  }
  auto dir = std::filesystem::path(path).parent_path().string();
  // "art/ui.json" gives the folder "art"; a bare "ui.json" has no parent path and gives ".".
  return loadString(text, path, dir.empty() ? "." : dir);
}

bool SymbolLibrary::loadString(const std::string& json, const std::string& fileName, const std::string& baseDir) {
  return load(json, fileName, baseDir, false);
}

bool SymbolLibrary::loadDownloaded(const std::string& json, const std::string& address, const std::string& pictureDir) {
  return load(json, address, pictureDir, true);
}

bool SymbolLibrary::load(const std::string& json, const std::string& fileName, const std::string& baseDir,
                         bool downloaded) {
  std::string why;
  auto parsed = Json::parse(json, &why);
  if (!parsed) {
    fail(fileName, "", "", "not valid JSON (file skipped): " + why);
    return false;
  }
  Value doc = std::move(*parsed);
  if (!doc.is_object()) {
    fail(fileName, "", "", "the file holds an object of symbols by name (file skipped)");
    return false;
  }
  for (auto& [name, body] : doc.items()) {
    // The body's type is not checked here: has() is true even for a symbol whose body is a number,
    // and build() refuses it later.
    if (name.empty() || name[0] == '_') continue;  // "_comment" and the like
    auto it = raw_.find(name);
    // Loading the same file again replaces its symbols without a trace.
    if (it != raw_.end() && it->second.file != fileName)
      fail(fileName, name, "", "replaces the symbol of the same name from " + it->second.file);
    raw_[name] = Raw{std::move(body), fileName, baseDir, downloaded};
  }
  // Any built symbol may rest on one just replaced.
  built_.clear();
  // Failures are forgotten too, since a base that was missing may have just arrived.
  failed_.clear();
  return true;
}

bool SymbolLibrary::has(const std::string& name) const { return raw_.count(name) > 0; }

std::vector<std::string> SymbolLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(raw_.size());
  for (auto& [k, v] : raw_) out.push_back(k);
  return out;
}

void SymbolLibrary::clear() {
  raw_.clear();
  built_.clear();
  failed_.clear();
}

std::shared_ptr<const Symbol> SymbolLibrary::symbol(const std::string& name) {
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  // A failed or unknown name is remembered until the next load or clear(), so its trace is not
  // repeated on each request.
  if (failed_.count(name)) return nullptr;
  auto s = build(name);
  if (s) built_[name] = s;
  else failed_[name] = true;
  return s;
}

std::shared_ptr<const Symbol> SymbolLibrary::build(const std::string& name) {
  auto top = raw_.find(name);
  if (top == raw_.end()) {
    trace("[SymbolLibrary] no symbol \"" + name + "\"");
    return nullptr;
  }
  // Walk the base chain down to its root, then lay each level over the one below.
  std::vector<const std::pair<const std::string, Raw>*> chain;
  // Names already in the chain. Without them, A based on B based on A would never end; a symbol
  // that names itself as base is caught the same way.
  std::set<std::string> seen;
  for (auto it = top;;) {
    const Raw& r = it->second;
    if (!r.body.is_object()) {
      fail(r.file, it->first, "", "a symbol is an object (symbol skipped)");
      return nullptr;
    }
    // The chain points at entries inside raw_, which build() does not change, so the pointers hold
    // until it returns.
    chain.push_back(&*it);
    seen.insert(it->first);
    if (!r.body.contains("base")) break;
    const Value& b = r.body["base"];
    if (!b.is_string()) {
      fail(r.file, it->first, "base", "expected a symbol name (symbol skipped)");
      return nullptr;
    }
    auto next = raw_.find(b.get<std::string>());
    if (next == raw_.end()) {
      fail(r.file, it->first, "base", "no symbol \"" + b.get<std::string>() + "\" (symbol skipped)");
      return nullptr;
    }
    if (seen.count(next->first)) {
      fail(r.file, it->first, "base", "the chain of bases loops back to \"" + next->first + "\" (symbol skipped)");
      return nullptr;
    }
    it = next;
  }
  Value body = Value::object();
  Value params = Value::object();
  // The chain was filled from the requested symbol down, so walking it backwards starts at the
  // root and lets each derived level win.
  for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
    const auto& [symName, r] = **c;
    for (auto& [k, v] : r.body.items()) {
      if (k == "base") continue;
      if (k == "params") {
        if (!v.is_object()) {
          fail(r.file, symName, "params", "expected an object of name: value (symbol skipped)");
          return nullptr;
        }
        // Parameters merge name by name: a derived symbol can change one and keep the others of
        // its base.
        for (auto& [pk, pv] : v.items()) params[pk] = pv;
      } else if (k == "children") {
        // "children" replaces the inherited list. Each level is stamped with its own file and
        // folder, because after the merge nothing else tells where a child came from.
        body[k] = v.is_array() ? stamped(v, r.file, r.dir, r.downloaded) : v;
      } else if (k == "addChildren") {
        if (!v.is_array()) {
          fail(r.file, symName, "addChildren", "expected an array of children (symbol skipped)");
          return nullptr;
        }
        // Additions go after the inherited children, or start a new list when no level below has
        // one.
        if (!body.contains("children")) body["children"] = Value::array();
        if (!body["children"].is_array()) continue;
        for (auto& c2 : stamped(v, r.file, r.dir, r.downloaded)) body["children"].push_back(c2);
      } else {
        // Other fields are replaced whole, not merged.
        body[k] = v;
      }
    }
  }
  if (!params.empty()) {
    // Longest names first, so "$colourDark" is not read as "$colour" + "Dark".
    std::vector<std::pair<std::string, Value>> list;
    for (auto& [k, v] : params.items()) list.emplace_back(k, v);
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first.size() > b.first.size(); });
    // Runs after all levels are merged, so a parameter set by the derived symbol also reaches text
    // written in its bases.
    if (!substitute(body, list)) {
      fail(top->second.file, name, "params",
           "a value grows past " + std::to_string(MAX_PARAM_TEXT) + " characters once its parameters are put in (symbol skipped)");
      return nullptr;
    }
  }
  // The builder is given the requested symbol's file; children from a base carry their own in
  // "_file".
  SymbolBuilder builder(name, top->second.file);
  return builder.build(body);
}

}  // namespace platform
