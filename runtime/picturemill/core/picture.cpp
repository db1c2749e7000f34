/*
 * Moves pictures between files and 8-bit matrices. Both loaders check that the file exists, read
 * its header, decode through a codecs library opened at first use, turn the pixels upright and
 * bring them to 8 bits. They part after that: one separates colour from alpha, the other reduces
 * the picture to a 0/255 mask. On the way out, encoding happens in memory first and the bytes then
 * reach their final name by a rename.
 */
#include "picture.h"
#include "pictureheader.h"
#include "siblingfile.h"

#include "codecs/picturemill_codecs.h"

#include <opencv2/imgcodecs.hpp> // write parameters only; the codes live in the codecs library

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>

namespace picturemill {

namespace {

bool fileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

cv::Mat to8Bit(const cv::Mat& m)
{
    // An 8-bit input comes back sharing its pixels, so writing to the result writes to the input
    // too.
    if (m.depth() == CV_8U)
        return m;
    cv::Mat out;
    // Dividing by 257 maps the 16-bit range exactly: 65535 becomes 255 and 257 becomes 1. Floats
    // are taken as 0 to 1, and convertTo saturates whatever lies outside.
    if (m.depth() == CV_16U)
        m.convertTo(out, CV_8U, 1.0 / 257.0);
    else if (m.depth() == CV_32F || m.depth() == CV_64F)
        m.convertTo(out, CV_8U, 255.0);
    else
        m.convertTo(out, CV_8U);
    return out;
}

// The codecs library sits next to the binary holding this code (the image
// library, or a program linking the picture steps directly).
std::string codecsFile()
{
    return siblingFile(reinterpret_cast<const void*>(&codecsFile), "libpicturemill_codecs.so");
}

struct Codecs
{
    // The pointer types follow the codecs header, but the names given to dlsym are plain strings
    // and must be changed along with it.
    decltype(&picturemill_codecs_read) read = nullptr;
    decltype(&picturemill_codecs_encode_png) encodePng = nullptr;
};

const Codecs& codecs()
{
    static Codecs table;
    static std::once_flag loaded;
    // Runs once per process, so a failed load is not tried again: the pointers stay null and every
    // later call throws. The handle stays open because the pointers lead into that library.
    std::call_once(loaded, [] {
        void* handle = ::dlopen(codecsFile().c_str(), RTLD_NOW | RTLD_LOCAL);
        // A bare name makes the dynamic linker search its usual places.
        if (!handle)
            handle = ::dlopen("libpicturemill_codecs.so", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        table.read = reinterpret_cast<decltype(table.read)>(::dlsym(handle, "picturemill_codecs_read"));
        table.encodePng = reinterpret_cast<decltype(table.encodePng)>(::dlsym(handle, "picturemill_codecs_encode_png"));
    });
    if (!table.read || !table.encodePng)
        throw RequestError{StepFailed, "The image codecs cannot be loaded."};
    return table;
}

// The same turn the program's image reader gives the picture for its tag.
void applyOrientation(cv::Mat& img, int orientation)
{
    // Cases 5 to 8 swap width and height. For 6, the transpose and the left-right flip together
    // make a quarter turn clockwise: the top left pixel ends at the top right.
    switch (orientation) {
    case 2: cv::flip(img, img, 1); break;
    case 3: cv::flip(img, img, -1); break;
    case 4: cv::flip(img, img, 0); break;
    case 5: cv::transpose(img, img); break;
    case 6: cv::transpose(img, img); cv::flip(img, img, 1); break;
    case 7: cv::transpose(img, img); cv::flip(img, img, -1); break;
    case 8: cv::transpose(img, img); cv::flip(img, img, 0); break;
    default: break;
    }
}

// Decodes path upright. A picture larger than any page accepts is refused
// from its header, before a single pixel is allocated.
cv::Mat readUpright(const std::string& path)
{
    const PictureHeader header = readPictureHeader(path);
    refuseOversizedPicture(header);
    cv::Mat raw;
    // The Mat crosses the library boundary by address, so both sides must agree on its layout. A
    // failed read is reduced to an empty Mat, the one thing callers test.
    if (!codecs().read(path.c_str(), &raw))
        raw.release();
    if (!raw.empty())
        applyOrientation(raw, header.orientation);
    return raw;
}

} // namespace

Picture loadPicture(const std::string& path)
{
    if (path.empty() || !fileExists(path))
        throw RequestError{MissingFile, "The image file does not exist."};
    cv::Mat raw = readUpright(path);
    if (raw.empty())
        throw RequestError{UnreadableImage, "The image file cannot be read."};
    raw = to8Bit(raw);

    Picture pic;
    switch (raw.channels()) {
    case 1:
        cv::cvtColor(raw, pic.bgr, cv::COLOR_GRAY2BGR);
        break;
    case 3:
        pic.bgr = raw;
        break;
    case 4: {
        cv::cvtColor(raw, pic.bgr, cv::COLOR_BGRA2BGR);
        cv::extractChannel(raw, pic.alpha, 3);
        double lo = 0;
        cv::minMaxLoc(pic.alpha, &lo);
        // A minimum of 255 means every pixel is opaque; a single 254 keeps the channel.
        if (lo >= 255)
            pic.alpha.release();
        break;
    }
    default:
        throw RequestError{UnreadableImage, "The image has an unsupported channel layout."};
    }
    return pic;
}

cv::Mat loadMask(const std::string& path, cv::Size size)
{
    if (path.empty() || !fileExists(path))
        throw RequestError{MissingFile, "The mask file does not exist."};
    cv::Mat raw = readUpright(path);
    if (raw.empty())
        throw RequestError{UnreadableMask, "The mask file cannot be read."};
    raw = to8Bit(raw);

    cv::Mat marked;
    cv::Mat alpha;
    // Alpha is the last channel, 1 for grey and 3 for colour. If it is opaque throughout it would
    // mark the whole picture, so brightness decides instead.
    if (raw.channels() == 4 || raw.channels() == 2) {
        cv::extractChannel(raw, alpha, raw.channels() - 1);
        double lo = 0;
        cv::minMaxLoc(alpha, &lo);
        if (lo >= 255)
            alpha.release();
    }
    if (!alpha.empty()) {
        marked = alpha;
    } else if (raw.channels() == 1) {
        marked = raw;
    } else {
        cv::Mat colour;
        if (raw.channels() == 4)
            cv::cvtColor(raw, colour, cv::COLOR_BGRA2BGR);
        else if (raw.channels() == 2)
            cv::extractChannel(raw, colour, 0);
        else
            colour = raw;
        if (colour.channels() == 3)
            cv::cvtColor(colour, marked, cv::COLOR_BGR2GRAY);
        else
            marked = colour;
    }
    // Scaling comes before the threshold because interpolation creates greys, which the cut then
    // settles: 127 becomes 0, 128 becomes 255.
    if (marked.size() != size)
        cv::resize(marked, marked, size, 0, 0, cv::INTER_LINEAR);
    cv::Mat mask;
    cv::threshold(marked, mask, 127, 255, cv::THRESH_BINARY);
    return mask;
}

std::vector<uchar> encodePng(const cv::Mat& img, bool bilevel)
{
    // Fast settings: results are cache files read back once by the program.
    std::vector<int> params{cv::IMWRITE_PNG_COMPRESSION, 1};
    // Parameters go in as key and value pairs. One bit per pixel suits only two-valued images such
    // as masks.
    if (bilevel) {
        params.push_back(cv::IMWRITE_PNG_BILEVEL);
        params.push_back(1);
    } else {
        params.push_back(cv::IMWRITE_PNG_STRATEGY);
        params.push_back(cv::IMWRITE_PNG_STRATEGY_RLE);
    }
    std::vector<uchar> bytes;
    if (!codecs().encodePng(&img, params.data(), int(params.size()), &bytes))
        throw RequestError{StepFailed, "The result image could not be encoded."};
    return bytes;
}

void savePng(const cv::Mat& img, const std::string& path, bool bilevel)
{
    const std::vector<uchar> bytes = encodePng(img, bilevel);
    const std::string part = path + ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f)
        throw RequestError{WriteFailed, "The result file cannot be written."};
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show only here. The rename runs only
    // after both checks pass, leaving any earlier file at path untouched until then.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        throw RequestError{WriteFailed, "The result file cannot be written."};
    }
}

cv::Mat attachAlpha(const cv::Mat& bgr, const cv::Mat& alpha, bool clearHidden)
{
    cv::Mat bgra(bgr.size(), CV_8UC4);
    const cv::Mat sources[] = {bgr, alpha};
    // Channels count on across the sources: 0 to 2 are bgr, 3 is alpha. mixChannels does not
    // allocate its output, hence the ready-made bgra.
    const int fromTo[] = {0, 0, 1, 1, 2, 2, 3, 3};
    cv::mixChannels(sources, 2, &bgra, 1, fromTo, 4);
    // Fully transparent pixels carry no colour; zeros also make the file small.
    if (clearHidden)
        bgra.setTo(cv::Scalar::all(0), alpha == 0);
    return bgra;
}

double shrinkTo(const cv::Mat& img, cv::Mat& out, int maxSide)
{
    const int side = std::max(img.cols, img.rows);
    if (side <= maxSide) {
        // No enlarging and no copy: out shares img's pixels.
        out = img;
        return 1.0;
    }
    const double scale = double(maxSide) / side;
    // With maxSide 512, 4000x3000 gives scale 0.128 and 512x384. The floor of 1 keeps a very thin
    // strip from rounding to nothing.
    const cv::Size size(std::max(1, int(img.cols * scale + 0.5)), std::max(1, int(img.rows * scale + 0.5)));
    cv::resize(img, out, size, 0, 0, cv::INTER_AREA);
    return scale;
}

} // namespace picturemill
