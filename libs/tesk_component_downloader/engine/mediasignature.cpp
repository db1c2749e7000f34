/*
 * Judges from a file's first bytes whether they open like media. The test goes from cheap to
 * loose: a box type at offset 4, then a table of fixed signatures, then the sync words of streams
 * that have no header. If these fail at offset 0, leading zero bytes are skipped and the sync
 * words are tried once more. The file version only reads the head and hands it to the same test.
 */
#include "engine/mediasignature.h"

#include <QFile>

#include <initializer_list>

namespace {

const int kHeadBytes = 4096;
const int kTsPacket = 188;

// The length is passed in because some signatures hold a zero byte, where a search for the end of
// the string would stop early.
bool startsWith(const QByteArray &data, int at, const char *magic, int length)
{
    return data.size() >= at + length && data.mid(at, length) == QByteArray::fromRawData(magic, length);
}

// Past the end this reads as 0, which matches no sync byte tested below, so callers need no length
// checks of their own.
quint8 byteAt(const QByteArray &data, int at)
{
    return at < data.size() ? quint8(data.at(at)) : 0;
}

bool isoBox(const QByteArray &data)
{
    // A box starts with four bytes of size, so its type is compared at offset 4.
    for (const char *box : {"ftyp", "moov", "mdat", "free", "skip", "wide", "pnot", "uuid", "styp", "sidx", "moof"}) {
        if (startsWith(data, 4, box, 4))
            return true;
    }
    return false;
}

bool knownMagic(const QByteArray &data)
{
    struct Magic
    {
        int at;
        const char *bytes;
        int length;
    };
    static const Magic magics[] = {
        {0, "\x1A\x45\xDF\xA3", 4},                 // Matroska, WebM
        {0, "RIFF", 4},         {0, "RF64", 4},     // AVI, WAV, WebP
        {0, "BW64", 4},         {0, "FORM", 4},     // AIFF
        {0, "OggS", 4},         {0, "fLaC", 4},     {0, "FLV", 3},
        {0, "ID3", 3},          {0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8}, // ASF
        {0, ".RMF", 4},         {0, "caff", 4},     {0, "#!AMR", 5},
        {0, "wvpk", 4},         {0, "MAC ", 4},     {0, "MPCK", 4},     {0, "MP+", 3},
        {0, "TTA1", 4},         {0, "DKIF", 4},     {0, "YUV4MPEG2", 9},
        {0, "\x06\x0E\x2B\x34", 4},                 // MXF
        {0, "FWS", 3},          {0, "CWS", 3},      {0, ".snd", 4},
        {0, "DSD ", 4},         {0, "FRM8", 4},
        {0, "#EXTM3U", 7},      {0, "WEBVTT", 6},   {0, "\xEF\xBB\xBFWEBVTT", 9},
        {0, "\x89PNG", 4},      {0, "\xFF\xD8\xFF", 3}, {0, "GIF8", 4},
        {0, "BM", 2},           {0, "II*\0", 4},    {0, "MM\0*", 4},
    };
    for (const Magic &magic : magics) {
        if (startsWith(data, magic.at, magic.bytes, magic.length))
            return true;
    }
    return false;
}

// Streams with no header of their own start with a sync word, sometimes
// after zero padding.
bool syncWord(const QByteArray &data, int at)
{
    const quint8 b0 = byteAt(data, at);
    const quint8 b1 = byteAt(data, at + 1);
    // Eleven set bits make the sync: FF FB passes since FB & E0 is E0, FF 1B does not.
    if (b0 == 0xFF && (b1 & 0xE0) == 0xE0)
        return true; // MPEG audio, AAC ADTS
    if (b0 == 0x0B && b1 == 0x77)
        return true; // AC-3
    if (startsWith(data, at, "\x7F\xFE\x80\x01", 4))
        return true; // DTS
    if (startsWith(data, at, "\x00\x00\x01", 3) || startsWith(data, at, "\x00\x00\x00\x01", 4))
        return true; // MPEG program stream, elementary video
    // Plain packets need 0x47 at 0, 188 and 376, those with time codes at 4, 196 and 388. The
    // third is asked for only when the head reaches it, so 300 plain bytes pass on two.
    for (int offset : {at, at + 4}) { // transport stream, plain or with time codes
        const int packet = offset == at ? kTsPacket : kTsPacket + 4;
        if (byteAt(data, offset) == 0x47 && byteAt(data, offset + packet) == 0x47
            && (data.size() < offset + 2 * packet + 1 || byteAt(data, offset + 2 * packet) == 0x47))
            return true;
    }
    return false;
}

} // namespace

bool has_media_signature(const QByteArray &head)
{
    if (head.isEmpty())
        return false;
    if (isoBox(head) || knownMagic(head) || syncWord(head, 0))
        return true;
    // A head of nothing but zeros is refused, and without padding the sync test at 0 has already
    // run.
    int zeros = 0;
    while (zeros < head.size() && head.at(zeros) == '\0')
        ++zeros;
    return zeros > 0 && zeros < head.size() && syncWord(head, zeros);
}

bool file_has_media_signature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A failed read gives an empty array, which counts as no signature.
    return has_media_signature(file.read(kHeadBytes));
}
