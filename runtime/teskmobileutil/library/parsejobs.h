#ifndef TESKMOBILEUTIL_PARSEJOBS_H
#define TESKMOBILEUTIL_PARSEJOBS_H

#include "mediaanswer.h"

#include <atomic>
#include <string>

// The two kinds of parse, each ending with exactly one answer unless it was
// stopped: media links of one address (answered through the remote-server
// callback) and every format of a page (answered through the page callback).
void runMediaParse(int id, const MediaRequest& request, const std::string& cookies, const std::atomic<bool>& stop);
void runFormatsParse(int id, const std::string& url, const std::string& cookies, const std::atomic<bool>& stop);

#endif // TESKMOBILEUTIL_PARSEJOBS_H
