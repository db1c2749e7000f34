#ifndef TOOLLIMITS_H
#define TOOLLIMITS_H

#include <QString>

#include <type_traits>
#include <utility>

// One row of a tool category: its title and the limits that depend on it.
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

namespace toollimits_detail {
template <typename T, typename = void>
struct HasModelIds : std::false_type {};
template <typename T>
struct HasModelIds<T, std::void_t<decltype(std::declval<T&>().modelId), decltype(std::declval<T&>().largeModelId)>>
    : std::true_type {};

// Copies the fields a row and a category object have in common; the model
// ids only when both sides carry them.
template <typename To, typename From>
void copyLimitFields(To& to, const From& from)
{
    to.title = from.title;
    to.minWidth = from.minWidth;
    to.minHeight = from.minHeight;
    to.modelMaxWidth = from.modelMaxWidth;
    to.modelMaxHeight = from.modelMaxHeight;
    to.maxWidth = from.maxWidth;
    to.maxHeight = from.maxHeight;
    to.modelMaxFileSize = from.modelMaxFileSize;
    to.maxFileSize = from.maxFileSize;
    to.homeType = from.homeType;
    if constexpr (HasModelIds<To>::value && HasModelIds<From>::value) {
        to.modelId = from.modelId;
        to.largeModelId = from.largeModelId;
    }
}
} // namespace toollimits_detail

template <typename T>
void copyLimitsInto(T& target, const ToolLimits& l)
{
    toollimits_detail::copyLimitFields(target, l);
}

template <typename T>
ToolLimits limitsOf(const T& source)
{
    ToolLimits l;
    toollimits_detail::copyLimitFields(l, source);
    return l;
}

#endif // TOOLLIMITS_H
