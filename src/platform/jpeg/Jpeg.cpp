#include "platform/jpeg/Jpeg.h"

#include "platform/Exceptions.h"
#include "platform/text/MessagePaths.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Far beyond any picture the program shows; keeps a damaged header from asking
// for gigabytes.
constexpr unsigned long long MaxPixels = 64ull * 1024 * 1024;

// libjpeg reports a fatal error through error_exit, which must not return. It
// is C code, so no C++ exception may pass through it: the error jumps back to
// the decoding routine, which raises once libjpeg's frames are gone.
struct TJumpingErrors {
    jpeg_error_mgr Manager;
    std::jmp_buf Return;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<TJumpingErrors*>(info->err);
    (*info->err->format_message)(info, errors->Message);
    std::longjmp(errors->Return, 1);
}

// A file cut short decodes as grey in libjpeg with only a warning; here it is a failure.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0) {
        if (info->err->msg_code == JWRN_JPEG_EOF) ErrorExit(info);
        info->err->num_warnings++;
    }
}

// Decodes into *image; on failure returns false with the reason in message.
// Only plain data lives in this frame, so the jump back skips no destructor, and
// every value written after setjmp goes through the pointers, not locals.
bool DecodeInto(const unsigned char* data, unsigned long size, TJpegImage* image, char* message) {
    jpeg_decompress_struct info;
    TJumpingErrors errors;
    info.err = jpeg_std_error(&errors.Manager);
    errors.Manager.error_exit = ErrorExit;
    errors.Manager.emit_message = EmitMessage;
    errors.Message[0] = '\0';

    if (setjmp(errors.Return)) {
        std::strncpy(message, errors.Message, JMSG_LENGTH_MAX);
        message[JMSG_LENGTH_MAX - 1] = '\0';
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    const unsigned long long pixels = static_cast<unsigned long long>(info.output_width) * info.output_height;
    if (info.output_components != 3 || pixels == 0 || pixels > MaxPixels) {
        std::snprintf(message, JMSG_LENGTH_MAX, "Unsupported JPEG picture size %ux%u", info.output_width,
                      info.output_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    image->Width = static_cast<int>(info.output_width);
    image->Height = static_cast<int>(info.output_height);
    image->Rgb.assign(pixels * 3, 0);

    const size_t stride = static_cast<size_t>(image->Width) * 3;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->Rgb.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

TJpegImage DecodeJpeg(const std::string& bytes) {
    if (bytes.empty()) throw EFileError("Empty JPEG file");
    TJpegImage image;
    char message[JMSG_LENGTH_MAX] = {};
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()),
                    &image, message)) {
        throw EFileError(message[0] ? message : "Invalid JPEG file");
    }
    return image;
}

TJpegImage LoadJpegFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFileError("Cannot open file \"" + PathInMessage(path) + "\"");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw EFileError("Cannot read file \"" + PathInMessage(path) + "\"");
    try {
        return DecodeJpeg(bytes.str());
    } catch (const EFileError& error) {
        throw EFileError(PathInMessage(path) + ": " + error.Message());
    }
}
