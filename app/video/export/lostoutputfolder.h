#ifndef VIDEO_EXPORT_LOSTOUTPUTFOLDER_H
#define VIDEO_EXPORT_LOSTOUTPUTFOLDER_H

class QWidget;

enum class VideoTool { Remove, Add };

// The custom output folder of a video tool was deleted after it was chosen,
// so the export goes to the Movies folder. Says so before the export, once:
// the Movies folder then becomes the tool's output folder.
void report_lost_output_folder(VideoTool tool, QWidget* parent);

#endif // VIDEO_EXPORT_LOSTOUTPUTFOLDER_H
