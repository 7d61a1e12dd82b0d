#pragma once
// JPEG pictures decoded with libjpeg into 8-bit RGB pixels.
#include <string>
#include <vector>

struct TJpegImage {
    int Width = 0;
    int Height = 0;
    // Rows top to bottom, each Width * 3 bytes of red, green, blue.
    std::vector<unsigned char> Rgb;
};

// Decodes a whole JPEG file held in memory. Raises EFileError for data that is
// not a JPEG picture, is cut short, is damaged beyond decoding or is too large.
TJpegImage DecodeJpeg(const std::string& bytes);

// Reads and decodes a JPEG file; EFileError also when the file cannot be read.
TJpegImage LoadJpegFile(const std::string& path);
