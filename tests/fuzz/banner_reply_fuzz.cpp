// The ad service's banner-height reply on any bytes: read exactly as a stream extraction of
// an int reads it, checked against the C library's reading of the same text.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ads/ad_replies.h"

namespace {

// Leading white space, a sign and digits; the nearest limit beyond the int range; 0 when
// the text does not start with a number.
int expected(const std::string& reply) {
    const char* start = reply.c_str();
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(start, &end, 10);
    if (end == start) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return int(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    if (ads::bannerHeightFromReply(reply) != expected(reply)) std::abort();
    return 0;
}
