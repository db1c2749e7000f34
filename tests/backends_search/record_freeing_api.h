#ifndef TESTS_BACKENDS_SEARCH_RECORD_FREEING_API_H
#define TESTS_BACKENDS_SEARCH_RECORD_FREEING_API_H

#include "backends/unsplashapi.h"

// The search client only refers to its photo records; whoever shows them
// frees them, here the test once it is done.
class RecordFreeingApi : public UnsplashApi
{
public:
    using UnsplashApi::UnsplashApi;
    ~RecordFreeingApi() override { qDeleteAll(photos()); }
};

#endif // TESTS_BACKENDS_SEARCH_RECORD_FREEING_API_H
