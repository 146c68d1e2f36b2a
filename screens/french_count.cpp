/*
 * Writes a count followed by its noun, agreeing in number the French way.
 */
#include "screens/french_count.h"

namespace korvane {

std::string frenchCount(long long count, std::string_view singular, std::string_view plural)
{
    std::string text = std::to_string(count);
    text += ' ';
    // The singular covers -1, 0 and 1, while 2 gives "2 voitures".
    text += count > -2 && count < 2 ? singular : plural;
    return text;
}

} // namespace korvane
