#ifndef SHELL_LOSTOUTPUTFOLDER_H
#define SHELL_LOSTOUTPUTFOLDER_H

class QWidget;

// What an export writes: its output folder setting and the words for it.
enum class ExportOutput {
    Picture,      // one picture: the image output folder
    Pictures,     // a batch of pictures: the image output folder
    RemovedVideo, // Remove Video Watermark's output folder
    AddedVideo,   // Add Watermark to Video's output folder
};

// The custom output folder was deleted after it was chosen, so the export
// goes to the Pictures or Movies folder. Says so before the export, once:
// that folder then becomes the output folder.
void report_lost_output_folder(ExportOutput output, QWidget* parent);

#endif // SHELL_LOSTOUTPUTFOLDER_H
