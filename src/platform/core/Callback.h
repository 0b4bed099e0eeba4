#pragma once
// Callbacks as (member function, object) pairs: two made from the same pair compare equal, and
// the object is held weakly, so a callback whose object has died is skipped, never called.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

#include "platform/core/Object.h"

namespace platform {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  // Member function of an Object (or of anything derived from it).
  template <class T, class... P>
  Callback(T* obj, void (T::*method)(P...)) {
    static_assert(std::is_base_of_v<Object, T>, "callbacks bind to platform::Object subclasses");
    static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
    life_ = obj->lifeToken();
    owner_ = static_cast<const Object*>(obj);
    std::memcpy(method_.data(), &method, sizeof(method));
    methodType_ = &typeid(method);
    fn_ = [obj, method](Args... a) { (obj->*method)(adapt<P>(a)...); };
  }
  template <class T, class... P>
  Callback(const std::shared_ptr<T>& obj, void (T::*method)(P...)) : Callback(obj.get(), method) {}

  // A function tied to an owner's life (or to nothing when owner is null). Each such callback
  // is its own identity: copies compare equal, separately made ones never do.
  static Callback fn(const Object* owner, std::function<void(Args...)> f) {
    Callback c;
    if (owner) {
      c.life_ = owner->lifeToken();
      c.owner_ = owner;
    } else {
      c.unowned_ = true;
    }
    c.fn_ = std::move(f);
    c.identity_ = std::make_shared<char>(0);
    return c;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool alive() const { return fn_ && (unowned_ || !life_.expired()); }
  const Object* owner() const { return owner_; }

  // Calls when the owner lives; returns whether it did.
  bool operator()(Args... a) const {
    if (!alive()) return false;
    auto keep = life_.lock();  // the owner cannot die between the check and the call
    fn_(std::forward<Args>(a)...);
    return true;
  }

  bool operator==(const Callback& o) const {
    if (identity_ || o.identity_) return identity_ == o.identity_;
    return owner_ == o.owner_ && methodType_ && o.methodType_ && *methodType_ == *o.methodType_ &&
           method_ == o.method_;
  }

 private:
  // Listener parameters may be more derived than the callback's (an Event& handler taking a
  // MouseEvent&); the dispatcher guarantees the dynamic type.
  template <class P, class A>
  static decltype(auto) adapt(A&& a) {
    using Target = std::remove_reference_t<P>;
    using Source = std::remove_reference_t<A>;
    if constexpr (std::is_reference_v<P> && std::is_base_of_v<Source, Target> &&
                  !std::is_same_v<Source, Target>) {
      return static_cast<P>(a);
    } else {
      return std::forward<A>(a);
    }
  }

  std::weak_ptr<void> life_;
  bool unowned_ = false;
  const Object* owner_ = nullptr;
  std::array<unsigned char, 16> method_{};
  const std::type_info* methodType_ = nullptr;
  std::shared_ptr<char> identity_;
  std::function<void(Args...)> fn_;
};

}  // namespace platform
