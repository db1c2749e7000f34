/*
 * Decides from a file's first 4096 bytes whether it is worth handing to ffprobe. hasMediaSignature
 * loads them into a Head, tries the fixed container, picture and subtitle markers, then a sync
 * word at offset 0, and last a sync word after leading zeros. Name and extension play no part.
 */
#include "mediasignature.h"

#include <cstring>
#include <fstream>
#include <initializer_list>

namespace media {
namespace {

constexpr size_t kHeadBytes = 4096;
constexpr size_t kTsPacket = 188;

struct Head {
    std::string bytes;
    bool has(size_t at, const char* magic, size_t length) const
    {
        return bytes.size() >= at + length && std::memcmp(bytes.data() + at, magic, length) == 0;
    }
    // Past the end this reads as 0, which equals none of the sync bytes tested below, so truncated
    // data simply fails to match.
    unsigned char at(size_t i) const { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; }
};

bool containerOrPicture(const Head& head)
{
    // ISO media files begin with a four-byte box size, so the type is looked for at offset 4 and
    // the size is ignored.
    for (const char* box : {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot", "uuid", "styp", "sidx", "moof"})
        if (head.has(4, box, 4))
            return true;
    static const struct {
        const char* bytes;
        // Stored explicitly because some markers hold a zero byte: strlen would give 2 for the
        // last entry, not 4.
        size_t length;
    } magics[] = {
        {"\x1A\x45\xDF\xA3", 4}, {"RIFF", 4}, {"RF64", 4}, {"BW64", 4}, {"FORM", 4}, {"OggS", 4}, {"fLaC", 4},
        {"FLV", 3}, {"ID3", 3}, {"\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8}, {".RMF", 4}, {"caff", 4}, {"#!AMR", 5},
        {"wvpk", 4}, {"MAC ", 4}, {"MPCK", 4}, {"MP+", 3}, {"TTA1", 4}, {"DKIF", 4}, {"YUV4MPEG2", 9},
        {"\x06\x0E\x2B\x34", 4}, {"FWS", 3}, {"CWS", 3}, {".snd", 4}, {"DSD ", 4}, {"FRM8", 4}, {"#EXTM3U", 7},
        {"WEBVTT", 6}, {"\xEF\xBB\xBFWEBVTT", 9}, {"\x89PNG", 4}, {"\xFF\xD8\xFF", 3}, {"GIF8", 4}, {"BM", 2},
        {"II*\0", 4}, {"MM\0*", 4},
    };
    for (const auto& magic : magics)
        if (head.has(0, magic.bytes, magic.length))
            return true;
    return false;
}

// Bare streams start with a sync word, sometimes after zero padding.
bool syncWord(const Head& head, size_t at)
{
    const unsigned char b0 = head.at(at);
    const unsigned char b1 = head.at(at + 1);
    if ((b0 == 0xFF && (b1 & 0xE0) == 0xE0) || (b0 == 0x0B && b1 == 0x77))
        return true; // MPEG audio, AAC ADTS, AC-3
    if (head.has(at, "\x7F\xFE\x80\x01", 4) || head.has(at, "\x00\x00\x01", 3) || head.has(at, "\x00\x00\x00\x01", 4))
        return true; // DTS, MPEG program and elementary streams
    for (const size_t offset : {at, at + 4}) { // transport stream, plain or with time codes
        const size_t packet = offset == at ? kTsPacket : kTsPacket + 4;
        // With at = 0, plain packets need 0x47 at 0 and 188, and at 376 too once 377 bytes were
        // read. With four-byte time codes the offsets are 4, 196 and 388.
        if (head.at(offset) == 0x47 && head.at(offset + packet) == 0x47
            && (head.bytes.size() < offset + 2 * packet + 1 || head.at(offset + 2 * packet) == 0x47))
            return true;
    }
    return false;
}

} // namespace

bool hasMediaSignature(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    Head head;
    head.bytes.resize(kHeadBytes);
    file.read(&head.bytes[0], std::streamsize(kHeadBytes));
    // A file shorter than 4096 bytes ends in a failed read, but gcount still gives the bytes that
    // arrived; without this cut the unread zeros would count as content.
    head.bytes.resize(size_t(file.gcount()));
    if (head.bytes.empty())
        return false;
    if (containerOrPicture(head) || syncWord(head, 0))
        return true;
    const size_t zeros = head.bytes.find_first_not_of('\0');
    return zeros != std::string::npos && zeros > 0 && syncWord(head, zeros);
}

} // namespace media
