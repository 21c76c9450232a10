#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard base64 (RFC 4648 alphabet, '=' padding), for data embedded in text files.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Skips characters outside the alphabet (line breaks, blanks) and stops at the padding.
    static std::string decode(std::string_view text);
};

}  // namespace engine
