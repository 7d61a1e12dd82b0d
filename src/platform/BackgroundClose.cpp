/*
 * Closes the descriptor on a detached thread, or on the caller's thread when no thread can start.
 */
#include "platform/BackgroundClose.h"

#include <system_error>
#include <thread>

#include <unistd.h>

void CloseInBackground(int fd) {
    if (fd < 0) return;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}
