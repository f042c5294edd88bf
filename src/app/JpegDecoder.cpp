// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace lumora {

namespace {

// Decodes a JPEG held in memory into a QImage through libjpeg, and turns each failure into an
// error text. decodeJpeg owns the image and the error state; decodeInto drives the library and
// gets its pixel memory through the Target callback. A fatal error jumps back to the setjmp in
// decodeInto, while a warning lets decoding run on and is judged at the end.
struct ErrorManager {
    // Must stay the first member: the handlers cast cinfo->err, which points here, back to the
    // whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own error_exit ends the process; jump back to the decoder instead.
[[noreturn]] void errorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->pub.format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are counted, not printed; the first one's text is kept for the report.
void outputMessage(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (err->message[0] == '\0')
        err->pub.format_message(cinfo, err->message);
}

// Target of the decoded picture: the caller owns the memory, so nothing with a destructor
// lives between setjmp and longjmp.
struct Target {
    unsigned char* (*allocate)(void* context, int width, int height, int* stride);
    void* context;
};

// 0 on success, 1 on a fatal error (message in err.message), 2 when warnings were raised.
int decodeInto(const unsigned char* data, unsigned long size, const Target* target,
               ErrorManager* err) {
    jpeg_decompress_struct cinfo;
    // Comes before jpeg_create_decompress, which can already report errors. jpeg_std_error fills
    // in the default handlers, so the two replacements must follow it.
    cinfo.err = jpeg_std_error(&err->pub);
    err->pub.error_exit = errorExit;
    err->pub.output_message = outputMessage;
    err->message[0] = '\0';
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return 1;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // Matches the byte order of Format_RGB32 on little-endian machines. jpeg_read_header picks a
    // default, so this goes after it and before the start.
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    int stride = 0;
    unsigned char* pixels = target->allocate(target->context, static_cast<int>(cinfo.output_width),
                                             static_cast<int>(cinfo.output_height), &stride);
    if (!pixels) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(err->message, sizeof err->message, "out of memory");
        return 1;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        // Stride is in bytes: at width 100 it is 400, so scanline 3 starts at byte 1200.
        JSAMPROW row = pixels + static_cast<std::size_t>(cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // Read after finishing, since reading on to the end marker can still raise warnings.
    const long warnings = err->pub.num_warnings;
    jpeg_destroy_decompress(&cinfo);
    return warnings > 0 ? 2 : 0;
}

unsigned char* allocateImage(void* context, int width, int height, int* stride) {
    auto* image = static_cast<QImage*>(context);
    *image = QImage(width, height, QImage::Format_RGB32);
    if (image->isNull())
        return nullptr;
    *stride = static_cast<int>(image->bytesPerLine());
    return image->bits();
}

} // namespace

JpegDecodeResult decodeJpeg(const QByteArray& data) {
    JpegDecodeResult result;
    if (data.isEmpty()) {
        result.error = QStringLiteral("Bilden saknas (ingen JPEG-data).");
        return result;
    }
    // Lives outside decodeInto, so a longjmp skips no destructor and a partial picture is freed on
    // return.
    QImage image;
    const Target target{allocateImage, &image};
    ErrorManager err;
    const int rc = decodeInto(reinterpret_cast<const unsigned char*>(data.constData()),
                              static_cast<unsigned long>(data.size()), &target, &err);
    if (rc == 1) {
        result.error =
            QStringLiteral("Bilden kunde inte läsas: %1.").arg(QString::fromLocal8Bit(err.message));
    } else if (rc == 2) {
        result.error = QStringLiteral("Bilden är skadad eller ofullständig: %1.")
                           .arg(QString::fromLocal8Bit(err.message));
    } else {
        result.image = std::move(image);
    }
    return result;
}

} // namespace lumora
