#pragma once

namespace toolkit {

// Whether the clipboard offers text, as last heard from its owner, without
// waiting for it: fit for a check made at every key press.
bool ClipboardHasText();

}  // namespace toolkit
