/*
 * Rounds through snprintf, so 99.6 already reads 100%.
 */
#include "screens/percent_text.h"

#include <cstdio>

std::string percentText(float percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%3.0f%%", double(percent));
    return text;
}
