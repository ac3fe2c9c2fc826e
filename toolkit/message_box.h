#pragma once

#include <string>

namespace toolkit {

// A modal message box with one OK button; returns when it is dismissed.
void MessageBox(const std::string& text);

}  // namespace toolkit
