// The answer codes of the requests and the error the picture steps throw.
// Free of OpenCV, so the library's front can use them without loading it.
#pragma once

#include <string>

namespace picturemill {

// Thrown for input we cannot use; code is the negative answer code.
struct RequestError
{
    int code;
    std::string message;
};

enum ErrorCode {
    MissingFile = -1,
    UnreadableImage = -2,
    UnreadableMask = -3,
    StepFailed = -4,
    WriteFailed = -5,
    TooLarge = -6,
    NoSubject = -1028,
};

} // namespace picturemill
