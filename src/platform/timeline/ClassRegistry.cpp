#include "platform/timeline/ClassRegistry.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {

// Never destroyed, so it can still be used while other statics are torn down at exit.
ClassRegistry& ClassRegistry::instance() {
  static ClassRegistry& r = *new ClassRegistry;
  return r;
}

// Registering a name again replaces its factory, while the name remembered for a type stays the
// first one.
void ClassRegistry::addFactory(const std::string& name, Factory factory, std::type_index type) {
  // An empty factory would throw when create called it.
  if (!factory) {
    trace("[ClassRegistry] no factory given for \"" + name + "\"");
    return;
  }
  factories_[name] = std::move(factory);
  // Plain clips stand for art only; a class keeps the first name it was registered under.
  if (type != std::type_index(typeid(MovieClip))) names_.emplace(type, name);
}

bool ClassRegistry::hasClass(const std::string& name) const { return factories_.count(name) > 0; }

bool ClassRegistry::hasSymbol(const std::string& name) const { return SymbolLibrary::instance().has(name); }

namespace {
// The symbols whose clips are being made, outermost first: art is a tree, and a symbol found
// again below itself would be made without end.
std::vector<std::string>& making() {
  static auto* v = new std::vector<std::string>;
  return *v;
}
struct Making {
  explicit Making(const std::string& name) { making().push_back(name); }
  ~Making() { making().pop_back(); }
};
// What the outermost create running now has made.
struct Spent {
  size_t objects = 0, bytes = 0;
  bool over = false;
};
Spent& spent() {
  static Spent s;
  return s;
}
}  // namespace

bool ClassRegistry::spend(size_t bytes) {
  Spent& s = spent();
  if (making().empty()) return true;  // outside a create (a later frame): bounded by its symbol
  if (s.over) return false;
  s.objects += 1;
  s.bytes += bytes;
  s.over = s.objects > MAX_BUILD_OBJECTS || s.bytes > MAX_BUILD_BYTES;
  return !s.over;
}

std::shared_ptr<MovieClip> ClassRegistry::create(const std::string& name) {
  if (!making().empty()) return spend(0) ? build(name) : nullptr;
  spent() = Spent{};
  auto clip = build(name);
  if (!spent().over) return clip;
  trace("[ClassRegistry] \"" + name + "\" makes more than " + std::to_string(MAX_BUILD_OBJECTS) + " objects or " +
        std::to_string(MAX_BUILD_BYTES >> 20) + " MB of them in one build; refused");
  return nullptr;
}

std::shared_ptr<MovieClip> ClassRegistry::build(const std::string& name) {
  auto& stack = making();
  if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
    trace("[ClassRegistry] \"" + name + "\" contains itself (inside \"" + stack.front() + "\"); that child is left out");
    return nullptr;
  }
  if (stack.size() >= MAX_NESTING) {
    trace("[ClassRegistry] \"" + name + "\" is nested deeper than " + std::to_string(MAX_NESTING) + " clips inside \"" +
          stack.front() + "\"; that child is left out");
    return nullptr;
  }
  Making mark(name);
  auto f = factories_.find(name);
  auto& lib = SymbolLibrary::instance();
  std::shared_ptr<const Symbol> sym = lib.has(name) ? lib.symbol(name) : nullptr;
  if (f == factories_.end() && !sym) {
    if (lib.has(name)) trace("[ClassRegistry] the art of \"" + name + "\" is broken and there is no class");
    else trace("[ClassRegistry] no class or symbol \"" + name + "\"");
    return nullptr;
  }
  std::shared_ptr<MovieClip> clip = f != factories_.end() ? f->second() : make<MovieClip>();
  if (!clip) {
    trace("[ClassRegistry] the factory of \"" + name + "\" made nothing");
    return nullptr;
  }
  // Children's scripts wait until the whole tree is built and the class has set itself up.
  MovieClip::BuildScope scope;
  clip->bindSymbol(sym, name);
  clip->playing_ = true;
  clip->enterFrame(1);
  clip->constructed();
  scope.finish();
  return clip;
}

void ClassRegistry::wrongType(const std::string& name) const {
  trace("[ClassRegistry] \"" + name + "\" is not of the class asked for");
}

// Sorted by name, since the map is.
std::vector<std::string> ClassRegistry::classNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : factories_) out.push_back(k);
  return out;
}

// Empty for an unregistered type and for plain MovieClip, which addFactory does not record.
std::string ClassRegistry::nameOf(std::type_index type) const {
  auto it = names_.find(type);
  return it == names_.end() ? std::string() : it->second;
}

// Both maps are cleaned, so that nameOf does not return a name that create no longer knows.
void ClassRegistry::remove(const std::string& name) {
  factories_.erase(name);
  std::erase_if(names_, [&](auto& p) { return p.second == name; });
}

void ClassRegistry::clear() {
  factories_.clear();
  names_.clear();
}

}  // namespace platform
