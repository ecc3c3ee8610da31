/*
 * Writes a JUCE image to a PNG file through libpng, with compression level 0 and no row filtering
 * so that reading it back costs little. Each image row is copied into a packed RGB or RGBA byte
 * buffer and handed to libpng one row at a time. A libpng error jumps back to the setjmp, skips
 * the rest of the write and falls through to the shared cleanup. The function returns true only
 * when every row was written and the file also closed without error.
 */
#include "FastPng.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool writeFastDecodingPng (const juce::Image& image, const juce::File& file)
{
    auto* out = std::fopen (file.getFullPathName().toRawUTF8(), "wb");

    if (out == nullptr)
        return false;

    // Everything with a destructor exists before libpng may jump back here.
    const auto w = image.getWidth(), h = image.getHeight();
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    const auto alpha = image.hasAlphaChannel();
    const size_t channels = alpha ? 4 : 3;
    std::vector<png_byte> row ((size_t) w * channels);

    auto* png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    auto* info = png != nullptr ? png_create_info_struct (png) : nullptr;
    // volatile so the value stays reliable after libpng longjmps back into this frame; it becomes
    // true only after png_write_end has returned.
    volatile bool ok = false;

    // setjmp gives 0 on the first pass; a libpng error returns here non-zero, so the body is
    // skipped and ok stays false. If either struct could not be created, nothing is written.
    if (info != nullptr && setjmp (png_jmpbuf (png)) == 0)
    {
        png_init_io (png, out);
        png_set_IHDR (png, info, (png_uint_32) w, (png_uint_32) h, 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

        // Stored, unfiltered rows: decoding is little more than a copy.
        png_set_compression_level (png, 0);
        png_set_filter (png, 0, PNG_FILTER_NONE);
        png_write_info (png, info);

        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const auto c = pixels.getPixelColour (x, y);
                // Pixels are packed with no padding: in an RGBA image, pixel x = 5 starts at byte
                // 20.
                auto* p = row.data() + (size_t) x * channels;
                p[0] = c.getRed();
                p[1] = c.getGreen();
                p[2] = c.getBlue();

                if (alpha)
                    p[3] = c.getAlpha();
            }

            png_write_row (png, row.data());
        }

        png_write_end (png, nullptr);
        ok = true;
    }

    // Reached on both the success path and the error path, so the libpng structs are released
    // either way.
    png_destroy_write_struct (&png, &info);
    // fclose can fail while flushing buffered data, so a write that libpng finished still counts
    // as a failure in that case.
    return std::fclose (out) == 0 && ok;
}
