#pragma once

#include <string>
#include <vector>

namespace picturemill {

// Standard Base64 with padding.
std::string base64Encode(const std::vector<unsigned char>& bytes);

} // namespace picturemill
