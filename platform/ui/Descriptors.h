#pragma once
// Descriptors whose input reaches the window thread: the desktop's event loop and
// Application::ProcessMessages look at them, so no thread of ours reads a device.
#include <functional>

namespace ui {

// Calls ready on the window thread whenever input waits on fd; returns the watch's id.
int WatchDescriptor(int fd, std::function<void()> ready);
void UnwatchDescriptor(int id);
// Calls the watches whose descriptor has input waiting; returns how many were called.
int PollDescriptors();

}  // namespace ui
