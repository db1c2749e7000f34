/*
 * Finds a picture's stored size and EXIF orientation from its header bytes, without decoding
 * pixels. readPictureHeader loads up to 64 KiB into a Bytes view, picks a reader by the leading
 * magic bytes and passes it a PictureHeader that starts at 0 x 0 and orientation 1. The JPEG and
 * TIFF readers go back to the stream, because what they need may lie further on; the others look
 * only at the view. A reader that gives up reports no error and leaves the remaining fields at
 * their defaults.
 */
#include "pictureheader.h"

#include "requesterror.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace picturemill {

namespace {

// A bounded view of the first bytes of the file.
class Bytes
{
public:
    explicit Bytes(std::vector<unsigned char> data) : m_data(std::move(data)) {}

    size_t size() const { return m_data.size(); }
    // Compares by subtraction, because pos + n could wrap around for a huge offset.
    bool has(size_t pos, size_t n) const { return pos <= m_data.size() && n <= m_data.size() - pos; }
    // A position past the end reads as 0, so the multi-byte readers below accept any offset and a
    // cut-off field yields zeros.
    unsigned at(size_t pos) const { return has(pos, 1) ? m_data[pos] : 0; }
    bool startsWith(size_t pos, const char* text) const
    {
        const size_t n = std::strlen(text);
        return has(pos, n) && std::memcmp(m_data.data() + pos, text, n) == 0;
    }
    uint32_t be16(size_t pos) const { return (at(pos) << 8) | at(pos + 1); }
    uint32_t le16(size_t pos) const { return at(pos) | (at(pos + 1) << 8); }
    uint32_t be32(size_t pos) const { return (be16(pos) << 16) | be16(pos + 2); }
    uint32_t le32(size_t pos) const { return le16(pos) | (le16(pos + 2) << 16); }
    uint32_t le24(size_t pos) const { return at(pos) | (at(pos + 1) << 8) | (at(pos + 2) << 16); }

private:
    std::vector<unsigned char> m_data;
};

// Headers sit at the front; a JPEG's EXIF block and frame header may come
// after large embedded previews, so JPEGs are walked segment by segment.
constexpr size_t kHeadBytes = 64 * 1024;

// Reads from the stream's current position. A result shorter than count means the data ran out;
// the stream then needs clear() before the next seek.
std::vector<unsigned char> readFront(std::ifstream& in, size_t count)
{
    std::vector<unsigned char> data(count);
    in.read(reinterpret_cast<char*>(data.data()), std::streamsize(count));
    data.resize(size_t(in.gcount()));
    return data;
}

int clampSide(uint64_t v)
{
    // Saturates instead of wrapping: 3000000000 becomes 2147483647, still above kMaxPictureSide,
    // where a plain cast could turn negative and pass the size check.
    return v > 0x7fffffff ? 0x7fffffff : int(v);
}

// One TIFF directory at ifd in b: the size tags and the orientation tag.
void readTiffDirectory(const Bytes& b, size_t ifd, bool little, PictureHeader* h, bool wantSize)
{
    const auto u16 = [&](size_t p) { return little ? b.le16(p) : b.be16(p); };
    const auto u32 = [&](size_t p) { return little ? b.le32(p) : b.be32(p); };
    const unsigned count = u16(ifd);
    for (unsigned i = 0; i < count; ++i) {
        const size_t entry = ifd + 2 + size_t(i) * 12;
        if (!b.has(entry, 12))
            return;
        const unsigned tag = u16(entry);
        const unsigned type = u16(entry + 2);
        // A type 3 value is 16 bits wide and sits in the first half of the four-byte field.
        // Big-endian 6 is stored as 00 06 00 00, which would read as 393216 in 32 bits.
        const uint32_t value = type == 3 ? u16(entry + 8) : u32(entry + 8);
        if (tag == 0x0112 && type == 3 && value >= 1 && value <= 8)
            h->orientation = int(value);
        else if (wantSize && tag == 256)
            h->width = clampSide(value);
        else if (wantSize && tag == 257)
            h->height = clampSide(value);
    }
}

bool tiffByteOrder(const Bytes& b, size_t base, bool* little)
{
    *little = b.startsWith(base, "II");
    if (!*little && !b.startsWith(base, "MM"))
        return false;
    return (*little ? b.le16(base + 2) : b.be16(base + 2)) == 42;
}

// The EXIF block of a JPEG: a TIFF structure after "Exif\0\0".
void readExif(const Bytes& seg, PictureHeader* h)
{
    bool little = false;
    if (!seg.startsWith(0, "Exif") || seg.at(4) != 0 || seg.at(5) != 0 || !tiffByteOrder(seg, 6, &little))
        return;
    // TIFF offsets count from the byte order mark, which follows the six-byte Exif prefix. The
    // directory offset is therefore at 6 + 4 = 10, and a stored 8 means position 14 in seg.
    const uint32_t ifd = little ? seg.le32(10) : seg.be32(10);
    readTiffDirectory(seg, 6 + size_t(ifd), little, h, false);
}

// A TIFF file keeps its first directory anywhere, often at the end.
void readTiffFile(std::ifstream& in, const Bytes& front, PictureHeader* h)
{
    bool little = false;
    if (!tiffByteOrder(front, 0, &little))
        return;
    // Reading the front of a file shorter than 64 KiB sets the fail bit, and the seek would then
    // do nothing.
    in.clear();
    in.seekg(std::streamoff(little ? front.le32(4) : front.be32(4)));
    std::vector<unsigned char> dir = readFront(in, 2);
    const Bytes count(dir);
    // The entries are appended to the two count bytes, so the buffer looks like a directory at
    // offset 0. A 16-bit count limits this read to 65535 * 12 = 786420 bytes.
    const std::vector<unsigned char> entries = readFront(in, size_t(little ? count.le16(0) : count.be16(0)) * 12);
    dir.insert(dir.end(), entries.begin(), entries.end());
    readTiffDirectory(Bytes(std::move(dir)), 0, little, h, true);
}

void readPng(const Bytes& b, PictureHeader* h)
{
    if (b.startsWith(12, "IHDR")) {
        h->width = clampSide(b.be32(16));
        h->height = clampSide(b.be32(20));
    }
}

void readJpeg(std::ifstream& in, PictureHeader* h)
{
    in.clear();
    in.seekg(2);
    for (;;) {
        Bytes marker(readFront(in, 4));
        if (marker.size() < 4 || marker.at(0) != 0xFF)
            return;
        const unsigned code = marker.at(1);
        if (code == 0xFF) { // fill byte
            // Only the first of the four bytes is padding; stepping back three lets the second
            // 0xFF start the next marker.
            in.seekg(-3, std::ios::cur);
            continue;
        }
        // These markers stand alone, without a length field, so the two extra bytes already belong
        // to the next marker and are given back.
        if (code == 0xD8 || (code >= 0xD0 && code <= 0xD7) || code == 0x01) {
            in.seekg(-2, std::ios::cur);
            continue;
        }
        if (code == 0xDA || code == 0xD9) // image data or end: no frame header before it
            return;
        // The length includes its own two bytes; a value below 2 would make the subtraction wrap.
        const uint32_t length = marker.be16(2);
        if (length < 2)
            return;
        const size_t payload = length - 2;
        // 0xC4, 0xC8 and 0xCC fall inside the frame range but are not frame headers.
        const bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame || code == 0xE1) {
            Bytes seg(readFront(in, payload));
            if (seg.size() < payload)
                return;
            if (frame) {
                // Byte 0 holds the sample precision, and height is stored before width.
                h->height = int(seg.be16(1));
                h->width = int(seg.be16(3));
                return; // the EXIF block comes before the frame
            }
            readExif(seg, h);
        } else {
            in.seekg(std::streamoff(payload), std::ios::cur);
        }
    }
}

void readWebp(const Bytes& b, PictureHeader* h)
{
    if (b.startsWith(12, "VP8X")) {
        h->width = int(b.le24(24) + 1);
        h->height = int(b.le24(27) + 1);
    } else if (b.startsWith(12, "VP8L") && b.at(20) == 0x2F) {
        // Two 14-bit sides share these bits, each stored minus one: 640 x 480 is 639 + (479 << 14)
        // = 7848575.
        const uint32_t bits = b.le32(21);
        h->width = int((bits & 0x3FFF) + 1);
        h->height = int(((bits >> 14) & 0x3FFF) + 1);
    } else if (b.startsWith(12, "VP8 ") && b.at(23) == 0x9D && b.at(24) == 0x01 && b.at(25) == 0x2A) {
        // The top two bits of each field are a scaling hint, not part of the size.
        h->width = int(b.le16(26) & 0x3FFF);
        h->height = int(b.le16(28) & 0x3FFF);
    }
}

// A bottom-up BMP stores a positive height, a top-down one a negative.
void readBmp(const Bytes& b, PictureHeader* h)
{
    h->width = clampSide(b.le32(18));
    // Widened to 64 bits first, because -2147483648 has no positive 32-bit counterpart.
    h->height = clampSide(uint64_t(std::llabs(int64_t(int32_t(b.le32(22))))));
}

void readGif(const Bytes& b, PictureHeader* h)
{
    h->width = int(b.le16(6));
    h->height = int(b.le16(8));
}

// "P1".."P7": width and height are the first two numbers after the magic.
void readPnm(const Bytes& b, PictureHeader* h)
{
    size_t pos = 2;
    uint64_t numbers[2] = {0, 0};
    for (int n = 0; n < 2; ++n) {
        for (;;) {
            const unsigned c = b.at(pos);
            if (c == '#') {
                while (pos < b.size() && b.at(pos) != '\n')
                    ++pos;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++pos;
            } else {
                break;
            }
        }
        // Neither side is stored until both numbers are read, so a missing one leaves the size at
        // 0 x 0.
        if (b.at(pos) < '0' || b.at(pos) > '9')
            return;
        // Stops taking digits once the value reaches the 32-bit limit, so a very long number
        // cannot overflow and still comes out oversized.
        while (b.at(pos) >= '0' && b.at(pos) <= '9' && numbers[n] < 0xffffffffull)
            numbers[n] = numbers[n] * 10 + (b.at(pos++) - '0');
    }
    h->width = clampSide(numbers[0]);
    h->height = clampSide(numbers[1]);
}

} // namespace

PictureHeader readPictureHeader(const std::string& path)
{
    PictureHeader h;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return h;
    const Bytes b(readFront(in, kHeadBytes));
    if (b.startsWith(0, "\x89PNG\r\n\x1a\n"))
        readPng(b, &h);
    else if (b.at(0) == 0xFF && b.at(1) == 0xD8)
        readJpeg(in, &h);
    else if (b.startsWith(0, "BM"))
        readBmp(b, &h);
    else if (b.startsWith(0, "RIFF") && b.startsWith(8, "WEBP"))
        readWebp(b, &h);
    else if (b.startsWith(0, "II") || b.startsWith(0, "MM"))
        readTiffFile(in, b, &h);
    else if (b.startsWith(0, "GIF8"))
        readGif(b, &h);
    else if (b.at(0) == 'P' && b.at(1) >= '1' && b.at(1) <= '7')
        readPnm(b, &h);
    return h;
}

// A side of 9999 passes and 10000 throws. An unknown size of 0 x 0 passes too.
void refuseOversizedPicture(const PictureHeader& header)
{
    if (header.width > kMaxPictureSide || header.height > kMaxPictureSide)
        throw RequestError{TooLarge, "The image resolution is up to 9999 x 9999 px."};
}

} // namespace picturemill
