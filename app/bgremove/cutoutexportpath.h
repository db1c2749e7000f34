#ifndef BGREMOVE_CUTOUTEXPORTPATH_H
#define BGREMOVE_CUTOUTEXPORTPATH_H

#include <QString>

// The extension of a cut-out export for an output format number (0 PNG,
// 1 JPG, 2 SVG, 3 BMP, 4 TIFF). A JPG result larger than 5000 px on both
// sides is written as PNG; the size is read from the header only.
QString cutout_export_extension(int formatType, const QString& resultPath);

// Where the cut-out of sourcePath is written: the custom folder of the image
// settings, else the source's folder (the Pictures folder when that is gone),
// the source's base name with the extension, made unique with "(n)".
QString cutout_export_path(const QString& sourcePath, const QString& resultPath);

// Makes the folder of destination when missing; empty when a file can be
// written there, else the message for the user that names the folder.
QString cutout_export_folder_failure(const QString& destination);

#endif // BGREMOVE_CUTOUTEXPORTPATH_H
