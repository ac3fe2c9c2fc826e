#pragma once

// A test program may run in a mount namespace of its own, so that the file
// systems it mounts (a small tmpfs that fills up) are seen by it alone and go
// when it ends. Only root can have one.
namespace private_mounts {

// Moves the process into a mount namespace of its own, whose mounts reach no
// other process; call it first thing in main, before any thread starts, so
// that every thread of the program shares it. Returns whether it could.
bool Use();

// Whether the process has such a namespace, and may mount in it.
bool Private();

}  // namespace private_mounts
