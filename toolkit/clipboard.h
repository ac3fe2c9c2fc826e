#pragma once

#include <string>

namespace toolkit {

// The desktop's clipboard (the Ctrl+C / Ctrl+V one, not the primary
// selection). Each use makes its own object and closes it when done.
class Clipboard {
 public:
  Clipboard() = default;
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // Whether the clipboard holds something that converts to text.
  bool TextAvailable();
  // The clipboard's text; empty when it holds none.
  std::string Text();
  void SetText(const std::string& text);
  // Leaves the clipboard's content in place; the object can't be used after.
  void Close();

 private:
  void CheckOpen() const;
  bool closed_ = false;
};

}  // namespace toolkit
