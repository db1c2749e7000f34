#ifndef BENCH_DOWNLOADER_PIPELINEROW_H
#define BENCH_DOWNLOADER_PIPELINEROW_H

#include <QString>

// The same blob pasted as a direct link into the downloader's pipeline,
// timed from add_download_urls to sDownloadComplete; seconds, -1 on failure.
// The downloaded file is removed afterwards.
double viaPipeline(const QString& url, const QString& storage);

// Milliseconds of GUI-thread processor time one clean-up pass over count
// finished records costs (the mean of three passes).
double cleanupPass(int count, const QString& existingFile);

#endif // BENCH_DOWNLOADER_PIPELINEROW_H
