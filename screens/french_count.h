#pragma once
// Counts as French writes them: the noun stays singular below two
// ("0 voiture", "1 voiture", "2 voitures").
#include <string>
#include <string_view>

namespace korvane {

std::string frenchCount(long long count, std::string_view singular, std::string_view plural);

} // namespace korvane
