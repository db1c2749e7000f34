#ifndef TESTS_BACKENDS_SEARCH_RECORD_FREEING_API_H
#define TESTS_BACKENDS_SEARCH_RECORD_FREEING_API_H

#include "backends/photodata.h"
#include "backends/unsplashapi.h"

// The search client only refers to its photo records; whoever shows them
// frees them, here the test once it is done.
class RecordFreeingApi : public UnsplashApi
{
public:
    using UnsplashApi::UnsplashApi;
    // The record's own type is needed here: deleting one through the client's
    // forward declaration frees its memory but never its strings (and
    // qDeleteAll, inside Qt's headers, would not be warned about).
    ~RecordFreeingApi() override
    {
        for (PhotoData* photo : photos())
            delete photo;
    }
};

#endif // TESTS_BACKENDS_SEARCH_RECORD_FREEING_API_H
