#pragma once
// What the system refused, in the player's language: French words for the
// causes a player can act on (no space, permission, not a folder, read-only
// medium...), never the system's English text or its numbers.
#include <string>
#include <system_error>

namespace korvane {

// "plus de place sur le disque", "permission refusée", ...; a cause without
// words of its own reads "erreur du système".
std::string systemCause(int errorNumber);
std::string systemCause(const std::error_code& error);

// message, " : ", the cause and a full stop: "Impossible de remplacer le
// fichier : permission refusée."
std::string withCause(const std::string& message, int errorNumber);
std::string withCause(const std::string& message, const std::error_code& error);

} // namespace korvane
