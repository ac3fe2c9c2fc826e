/*
 * Binds a delegate to a numbered event after checking the number, the signature text and the C++
 * function type; a failed check throws before slots_ changes.
 */
#include "delegate.h"

namespace toolkit {

void EventHandlers::Bind(const EventList& events, std::size_t number, const Delegate& delegate) {
  const EventDecl* decl = events.At(number);
  if (decl == nullptr) {
    throw InvalidArgumentException("No event number " + std::to_string(number));
  }
  if (decl->signature != delegate.signature) {
    throw TypeMismatchException("Event " + decl->name + " expects a handler \"" + decl->signature +
                                "\", not \"" + delegate.signature + "\"");
  }
  // Raising casts the slot to an exact std::function type, so equal signature text alone is not
  // enough.
  if (std::type_index(delegate.function.type()) != decl->function_type) {
    throw TypeMismatchException("The handler for event " + decl->name +
                                " does not take the event's arguments");
  }
  // Binding event 22 in an empty table makes 23 slots; the other 22 stay unbound.
  if (slots_.size() <= number) slots_.resize(number + 1);
  slots_[number] = delegate.function;
}

}  // namespace toolkit
