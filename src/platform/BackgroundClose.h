#pragma once
// Closing a file descriptor on another thread. When it is the last reference
// to a file already replaced or removed, the close frees the file's cached
// pages, which takes a while for a large store and need not hold up the caller.
void CloseInBackground(int fd);
