#pragma once
// Counting one byte value over a block of memory at memory speed.
#include <cstddef>
#include <cstdint>

uint64_t CountByte(const char* data, std::size_t size, char byte);
