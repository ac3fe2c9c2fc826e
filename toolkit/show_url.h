#pragma once

#include <string>

namespace toolkit {

// Opens a web address in the desktop's default browser and returns without
// waiting for it. Raises InvalidArgumentException for an empty address and
// IOException when no browser could be started.
void ShowURL(const std::string& url);

}  // namespace toolkit
