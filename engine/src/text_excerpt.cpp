/*
 * Quotes a text for display, escaping quotes, backslashes and bytes outside printable ASCII.
 */
#include "engine/text_excerpt.h"

namespace eng {

std::string excerpt(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "'";
    for (const char c : text) {
        std::string shown(1, c);
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') shown = {'\\', c};
        if (byte < 0x20 || byte >= 0x7f) shown = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        // The limit counts escaped characters without the opening quote, so an escape is never
        // cut: at limit 3, a newline's four are left out.
        if (out.size() - 1 + shown.size() > limit) return out + "'...";
        out += shown;
    }
    return out + "'";
}

}  // namespace eng
