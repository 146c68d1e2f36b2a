#pragma once
// The form in which catalogue searches compare text: lower case without
// accents, ligatures spelt out, typographic marks as their plain keys, so
// "modele" finds "Modèle", "oeuvre" finds "Œuvre" and "-" finds "—".
#include <string>
#include <string_view>

namespace korvane {

// UTF-8 in, UTF-8 out. ASCII letters are lowered, Latin-1 and Latin
// Extended-A letters lose their accents (æ, œ, ß, þ and ĳ become two
// letters), curly quotes, guillemets, dashes, the ellipsis and the
// no-break space become their ASCII keys; every other character stays
// as it is, and a byte that starts no valid character is kept alone.
std::string foldForSearch(std::string_view utf8);

} // namespace korvane
