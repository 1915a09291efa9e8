/*
 * Finds image files by name and decodes PNG through cairo and JPEG through libjpeg into one 32-bit
 * ARGB pixel array without row padding. The leading bytes choose the decoder, not the file's
 * extension. Failures come back as an empty optional, with a text in the caller's error string
 * when one is given.
 */
#include "engine/render/ImageFiles.h"

#include <cairo.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine::render {

namespace {

// Largest width or height accepted; at four bytes a pixel a full 8192 x 8192 image takes 256 MiB.
constexpr int32_t kMaxSide = 8192;

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info) {
    // libjpeg knows only the address of mgr, so mgr must stay the first member for this cast to
    // reach the whole JpegError.
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    // libjpeg requires that error_exit does not return; the jump lands in DecodeJpeg, whose frame
    // must still be active.
    std::longjmp(err->jump, 1);
}

// No object with a destructor is made between the setjmp and a possible longjmp.
bool DecodeJpeg(FILE* f, DecodedImage& out, std::string* error) {
    jpeg_decompress_struct info;
    JpegError err;
    // Fills in the default handlers first; setting error_exit before this call would lose it.
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.message[0] = '\0';
    std::vector<unsigned char> row;  // declared before setjmp: a longjmp never skips its destructor
    // Reached a second time, with a nonzero value, when any libjpeg call below fails. It has to
    // come before the first of them.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        if (error) *error = std::string("not a readable JPEG: ") + err.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // Checked before the pixels are allocated. Three components are needed because the loop below
    // steps through the row three bytes at a time.
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxSide ||
        info.output_height > kMaxSide || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        if (error) *error = "JPEG size or colours not supported";
        return false;
    }
    out.width = static_cast<int32_t>(info.output_width);
    out.height = static_cast<int32_t>(info.output_height);
    out.argb.assign(static_cast<size_t>(out.width) * out.height, 0);
    row.resize(static_cast<size_t>(out.width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which advances output_scanline.
        const size_t y = info.output_scanline;
        unsigned char* rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int32_t x = 0; x < out.width; ++x) {
            const unsigned char* p = row.data() + static_cast<size_t>(x) * 3;
            // Bytes 0x10, 0x20, 0x30 become 0xFF102030; JPEG has no alpha, so every pixel is
            // opaque.
            out.argb[y * out.width + x] = 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool DecodePngSurface(cairo_surface_t* s, DecodedImage& out, std::string* error);

bool DecodePng(const std::filesystem::path& file, DecodedImage& out, std::string* error) {
    return DecodePngSurface(cairo_image_surface_create_from_png(file.c_str()), out, error);
}

struct ByteReader {
    std::string_view bytes;
    size_t at = 0;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<ByteReader*>(closure);
    // at never passes the end, so the subtraction cannot wrap. A request for more than is left
    // copies nothing and makes cairo report a read error.
    if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Takes the surface (destroyed here).
bool DecodePngSurface(cairo_surface_t* s, DecodedImage& out, std::string* error) {
    // On failure cairo returns an error surface rather than null, so the status tells, and that
    // surface is destroyed like any other.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        if (error)
            *error = std::string("not a readable PNG: ") + cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        return false;
    }
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        cairo_surface_destroy(s);
        if (error) *error = "PNG size not supported";
        return false;
    }
    // In RGB24 cairo leaves the top byte of a pixel undefined, so it is set to 0xFF below.
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    out.width = w;
    out.height = h;
    out.argb.resize(static_cast<size_t>(w) * h);
    const unsigned char* src = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // Copied row by row because cairo's stride may be wider than w * 4 bytes. The data belongs
        // to the surface, so this comes before the destroy.
        std::memcpy(out.argb.data() + static_cast<size_t>(y) * w, src + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(w) * 4);
        if (opaque)
            for (int x = 0; x < w; ++x) out.argb[static_cast<size_t>(y) * w + x] |= 0xFF000000u;
    }
    cairo_surface_destroy(s);
    return true;
}

}  // namespace

std::optional<std::filesystem::path> FindImageFile(std::string_view name,
                                                   const std::vector<std::filesystem::path>& folders) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path direct(name);
    // The name as given wins over the folders; a relative one is looked up from the working
    // directory. The error_code overload turns a file system error into "not found" instead of an
    // exception.
    if (std::filesystem::is_regular_file(direct, ec)) return direct;
    for (const auto& folder : folders) {
        // Folder order counts before extension: for "a", a.jpg in the first folder is found before
        // a.png in the second.
        for (const char* ext : {"", ".png", ".jpg", ".jpeg"}) {
            std::filesystem::path p = folder / (std::string(name) + ext);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

std::optional<DecodedImage> DecodePngBytes(std::string_view bytes, std::string* error) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        if (error) *error = "not a PNG";
        return std::nullopt;
    }
    // The reader only views the caller's bytes, which need to last just for this call since the
    // pixels are copied out.
    ByteReader reader{bytes};
    DecodedImage out;
    if (!DecodePngSurface(cairo_image_surface_create_from_png_stream(&ReadBytes, &reader), out, error))
        return std::nullopt;
    return out;
}

std::optional<DecodedImage> DecodeImageFile(const std::filesystem::path& file, std::string* error) {
    unsigned char head[8] = {};
    {
        std::ifstream in(file, std::ios::binary);
        // A file shorter than 8 bytes fails here, before its type is looked at.
        if (!in || !in.read(reinterpret_cast<char*>(head), sizeof head)) {
            if (error) *error = "cannot read " + file.string();
            return std::nullopt;
        }
    }
    DecodedImage out;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kPng, 8) == 0) {
        if (!DecodePng(file, out, error)) return std::nullopt;
        return out;
    }
    // FF D8 is the marker that starts a JPEG stream.
    if (head[0] == 0xFF && head[1] == 0xD8) {
        // Opened anew so that libjpeg reads from the first byte. A libjpeg error jumps only within
        // DecodeJpeg, so this owner still closes the file.
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "rb"), &std::fclose);
        if (!f) {
            if (error) *error = "cannot open " + file.string();
            return std::nullopt;
        }
        if (!DecodeJpeg(f.get(), out, error)) return std::nullopt;
        return out;
    }
    if (error) *error = "neither PNG nor JPEG: " + file.string();
    return std::nullopt;
}

}  // namespace engine::render
