#pragma once
// Rates without a termios constant (14400) set through the kernel's custom-rate interface,
// apart from <termios.h>, whose types the kernel's headers redefine.
namespace os {
bool SetCustomSpeed(int fd, int baud);
}
