/*
 * Numbers the jobs a board queues for its worker thread, which takes them in the order they were
 * queued, so a lower code has no priority.
 */
#ifndef WBBOARDCONTROLLERTHREADEVENT_H
#define WBBOARDCONTROLLERTHREADEVENT_H

// Task codes of a board's worker thread.
enum WbBoardControllerThreadEvent {
    LoadImageTask = 0,
    ExportOverlayTask = 1,
    LoadBackgroundTask = 2,
    RenderExportTask = 3,
    MergeBrushTask = 4,
    ReloadEditImageTask = 5,
    ChangeSizeTask = 6,
    ChangeColorTask = 7,
    LoadExportSourceTask = 8,
    PrepareBackgroundTask = 9,
    ChangeCropSizeTask = 10,
    MattingOverlayTask = 11,
    ImageEffectTask = 12,
};

#endif // WBBOARDCONTROLLERTHREADEVENT_H
