// Which base addresses the clients take, in every build.
#include <string_view>

#include "engine/http/HttpClient.h"

namespace gravetap::engine {

// Only "scheme://host[:port]": anything after the host (a path, a query, user info) would be read
// by the library as part of the host name.
bool IsPlainBaseAddress(std::string_view address) {
    std::string_view rest = address;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        return false;
    }
    if (rest.empty()) {
        return false;
    }
    for (const char c : rest) {
        if (c == '/' || c == '?' || c == '#' || c == '@' || c == '\\' ||
            static_cast<unsigned char>(c) <= ' ') {
            return false;
        }
    }
    return true;
}

}  // namespace gravetap::engine
