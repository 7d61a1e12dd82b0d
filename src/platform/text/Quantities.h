#pragma once
// Counts and sizes as the messages write them.
#include <cstdint>
#include <string>

// The decimal text with a comma between groups of three digits:
// "1,564,031,349", "-20,000", "999".
std::string GroupedInt(int64_t value);

// A size on the disk in decimal units, rounded to one decimal: below
// 1,000,000 bytes in bytes ("512 bytes"), below 1,000 MB in MB ("340.0 MB"),
// else in GB ("26.6 GB", "1,234.5 GB"). 1 MB is 1,000,000 bytes and 1 GB
// 1,000,000,000 bytes, as disks are sold and file managers count.
std::string DiskSizeText(uint64_t bytes);
