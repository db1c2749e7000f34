#ifndef BENCH_DOWNLOADER_PIPELINEROW_H
#define BENCH_DOWNLOADER_PIPELINEROW_H

#include <QString>

// The same blob pasted as a direct link into the downloader's pipeline,
// timed from add_download_urls to sDownloadComplete; seconds, -1 on failure.
double viaPipeline(const QString& url, const QString& storage);

// The longest stretch in milliseconds the GUI thread was held by one
// clean-up pass over count finished records (a few more of them deleted).
double cleanupPass(int count, const QString& existingFile);

#endif // BENCH_DOWNLOADER_PIPELINEROW_H
