#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "exceptions.h"

namespace toolkit {

// A callable made from a method and its target object, carrying the
// signature text that an event binding checks against its event's own.
struct Delegate {
  std::string signature;
  std::any function;  // a std::function<R(A...)>
};

template <class W, class R, class... A>
Delegate RuntimeCreateDelegate(R (W::*method)(A...), W* target, std::string signature) {
  if (target == nullptr) throw NilObjectException("A delegate needs a target object.");
  return Delegate{std::move(signature),
                  std::function<R(A...)>([target, method](A... args) -> R {
                    return (target->*method)(std::forward<A>(args)...);
                  })};
}

// One event a class declares: its name, its signature text and the C++ type
// of the handler that serves it.
struct EventDecl {
  std::string name;
  std::string signature;
  std::type_index function_type;
};

template <class F>
EventDecl DeclareEvent(std::string name, std::string signature) {
  return EventDecl{std::move(name), std::move(signature), std::type_index(typeid(std::function<F>))};
}

// The events of a class in its numbered order: the base classes' events
// first, then its own.
class EventList {
 public:
  explicit EventList(std::vector<EventDecl> events) : events_(std::move(events)) {}

  std::size_t Count() const { return events_.size(); }
  const EventDecl* At(std::size_t number) const {
    return number < events_.size() ? &events_[number] : nullptr;
  }

 private:
  std::vector<EventDecl> events_;
};

// The handlers bound to an object's events, by event number.
class EventHandlers {
 public:
  void Bind(const EventList& events, std::size_t number, const Delegate& delegate);
  bool IsBound(std::size_t number) const {
    return number < slots_.size() && slots_[number].has_value();
  }

  // Calls the handler of the event if one is bound; `fallback` otherwise.
  template <class R, class... A>
  R Raise(std::size_t number, R fallback, A... args) const {
    if (!IsBound(number)) return fallback;
    const auto& f = std::any_cast<const std::function<R(A...)>&>(slots_[number]);
    return f(args...);
  }
  template <class... A>
  void RaiseVoid(std::size_t number, A... args) const {
    if (!IsBound(number)) return;
    const auto& f = std::any_cast<const std::function<void(A...)>&>(slots_[number]);
    f(args...);
  }

 private:
  std::vector<std::any> slots_;
};

}  // namespace toolkit
