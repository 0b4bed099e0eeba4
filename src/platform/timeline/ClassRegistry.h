#pragma once
// Qualified names to classes. create(name) makes the registered class (or a plain clip where
// only art exists), builds its timeline from the symbol of that name, goes to frame 1, then
// calls constructed(). Registration is explicit: each module provides a
// registerXxx(ClassRegistry&) that main calls, so nothing depends on static initialisers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/timeline/MovieClip.h"

namespace platform {

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<MovieClip>()>;
  static ClassRegistry& instance();

  template <class T>
  void add(const std::string& name) {
    static_assert(std::is_base_of_v<MovieClip, T>, "registered classes are clips");
    addFactory(name, [] { return std::static_pointer_cast<MovieClip>(std::make_shared<T>()); },
               typeid(T));
  }
  void addFactory(const std::string& name, Factory factory, std::type_index type = typeid(MovieClip));

  bool hasClass(const std::string& name) const;
  // Whether the library holds art of that name.
  bool hasSymbol(const std::string& name) const;
  // The registered class or a plain clip with the art; null (with a trace) when neither.
  // Clips nested deeper than this, or a symbol found again inside itself, are left out (null,
  // with a trace), so that broken art cannot exhaust the stack.
  static constexpr size_t MAX_NESTING = 48;
  // One create may make at most this many display objects, holding at most this many bytes of
  // their own (texts; drawings and pictures are shared): a symbol that holds many copies of
  // one that holds many copies... fans out past any memory. Past either bound the symbol is
  // refused (null, with a trace) and nothing of it is kept.
  static constexpr size_t MAX_BUILD_OBJECTS = 200000;
  static constexpr size_t MAX_BUILD_BYTES = 64u << 20;
  // Counts one object of `bytes` against the running create's bounds; false once past them.
  static bool spend(size_t bytes);
  std::shared_ptr<MovieClip> create(const std::string& name);
  // As create, cast to T; null (with a trace) when the object is not a T.
  template <class T>
  std::shared_ptr<T> create(const std::string& name) {
    auto o = create(name);
    if (!o) return nullptr;
    auto t = std::dynamic_pointer_cast<T>(o);
    if (!t) wrongType(name);
    return t;
  }
  std::vector<std::string> classNames() const;
  // The name a class was registered under (the first, for a class under several names).
  std::string nameOf(std::type_index type) const;
  void remove(const std::string& name);
  void clear();

 private:
  void wrongType(const std::string& name) const;
  std::shared_ptr<MovieClip> build(const std::string& name);
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace platform
