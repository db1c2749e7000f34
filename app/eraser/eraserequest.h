#ifndef ERASER_ERASEREQUEST_H
#define ERASER_ERASEREQUEST_H

#include <QImage>
#include <QMetaType>
#include <QString>

// Everything the erase worker needs, taken on the GUI thread when the erase
// is handed over, so the worker never reads the board or the mark layer.
struct EraseRequest
{
    QImage image;
    // A PNG file that decodes to exactly `image`; its bytes are sent as
    // they are instead of encoding the picture again. Empty when none.
    QString pngFile;
    qint64 pngFileSize = 0;
    QImage mask;          // white = erase, the image's size
    QString scratchDir;
    bool useSelfBuilt = true;
    QString inpaintUrl;   // base address of the self-hosted inpainting server
    QString briaUrl;      // base address of Bria's engine
    QString briaToken;
    bool briaLimit = false;
    // The keys were fetched again for this erase: a second refusal of the
    // token (401) is the user's to see.
    bool keysRefreshed = false;
    qint64 fileSize = 0;  // of the loaded file, for the usage event
    // The picture's size on screen: the worker scales the result to it, so
    // the board paints the result without scaling it on the GUI thread.
    QSize shownSize;
};
Q_DECLARE_METATYPE(EraseRequest)

#endif // ERASER_ERASEREQUEST_H
