#ifndef UNSPLASHSEARCHPARAM_H
#define UNSPLASHSEARCHPARAM_H

#include <QString>
#include <QtGlobal>

// One search request of the image search.
struct UnsplashSearchParam
{
    QString query;
    quint64 page = 1;
    quint64 perPage = 15;
    QString lang;
};

#endif // UNSPLASHSEARCHPARAM_H
