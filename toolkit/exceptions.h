#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// Every failure the toolkit reports derives from RuntimeException; handlers
// show Message() after a fixed lead-in text.
class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  virtual std::string ClassName() const { return "RuntimeException"; }
};

// Use of an empty object: an operation asked of nothing.
class NilObjectException : public RuntimeException {
 public:
  explicit NilObjectException(const std::string& message = "An operation was asked of no object.")
      : RuntimeException(message) {}
  std::string ClassName() const override { return "NilObjectException"; }
};

// A kind conversion of an object to a class that it is not.
class TypeMismatchException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "TypeMismatchException"; }
};

// File and stream failures, carrying the system's message.
class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "IOException"; }
};

// Malformed data handed to a reader (a control description, for one).
class InvalidArgumentException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "InvalidArgumentException"; }
};

// Media that could not be opened or played for a reason other than its format.
class MediaException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
  std::string ClassName() const override { return "MediaException"; }
};

// Kind conversion: returns the object as T, or throws TypeMismatchException.
// An empty pointer converts to an empty pointer.
template <class T, class U>
T* KindCast(U* object, const char* expected) {
  if (object == nullptr) return nullptr;
  T* result = dynamic_cast<T*>(object);
  if (result == nullptr) {
    throw TypeMismatchException(std::string("Object is not a ") + expected);
  }
  return result;
}

}  // namespace toolkit
