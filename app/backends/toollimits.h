#ifndef TOOLLIMITS_H
#define TOOLLIMITS_H

#include <QString>


// One row of a tool category: its title and the limits that depend on it.
// The category objects carry their current row as a base.
struct ToolLimits {
    QString title;
    int minWidth = 0;
    int minHeight = 0;
    int modelMaxWidth = 0;
    int modelMaxHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    int modelMaxFileSize = 0;
    int maxFileSize = 0;
    int modelId = 0;
    int largeModelId = 0;
    int homeType = 0;
};

constexpr int kToolLimitsMB = 1024 * 1024;

// Builds a row; sizes are square, file sizes in whole MB.
inline ToolLimits makeToolLimits(int homeType, const QString& title, int min, int modelMax, int max,
                                 int modelMaxFileMB, int maxFileMB, int modelId = 0, int largeModelId = 0)
{
    ToolLimits l;
    l.title = title;
    l.minWidth = l.minHeight = min;
    l.modelMaxWidth = l.modelMaxHeight = modelMax;
    l.maxWidth = l.maxHeight = max;
    l.modelMaxFileSize = modelMaxFileMB * kToolLimitsMB;
    l.maxFileSize = maxFileMB * kToolLimitsMB;
    l.modelId = modelId;
    l.largeModelId = largeModelId;
    l.homeType = homeType;
    return l;
}

#endif // TOOLLIMITS_H
