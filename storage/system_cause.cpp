/*
 * Turns a system error number, or a std::error_code, into a short French cause a player can act
 * on, and appends that cause to a message. The error_code overloads pass the code's number to the
 * int versions, so both kinds of error share one table of wordings.
 */
#include "storage/system_cause.h"

#include <cerrno>

namespace korvane {

std::string systemCause(int errorNumber)
{
    // Some numbers share one wording: EACCES with EPERM, EMFILE with ENFILE, EBUSY with ETXTBSY.
    // Any number not listed, zero included, falls through to the default.
    switch (errorNumber) {
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota d'espace disque atteint";
    case EACCES:
    case EPERM: return "permission refusée";
    case EROFS: return "support en lecture seule";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "un dossier porte le nom du fichier";
    case ENOENT: return "fichier ou dossier introuvable";
    case EEXIST: return "un fichier porte déjà ce nom";
    case ENAMETOOLONG: return "chemin trop long";
    case ELOOP: return "trop de liens symboliques";
    case EFBIG: return "fichier trop volumineux";
    case EIO: return "erreur de lecture ou d'écriture du disque";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case EBUSY:
    case ETXTBSY: return "fichier occupé";
    case ENOMEM: return "mémoire insuffisante";
    default: return "erreur du système";
    }
}

std::string systemCause(const std::error_code& error)
{
    // Every error the standard library reports for files carries its errno.
    return systemCause(error.value());
}

std::string withCause(const std::string& message, int errorNumber)
{
    // Example: withCause("Impossible d'écrire", ENOSPC) gives "Impossible d'écrire : plus de place
    // sur le disque."
    return message + " : " + systemCause(errorNumber) + ".";
}

std::string withCause(const std::string& message, const std::error_code& error)
{
    // Only the code's number is read, not its category.
    return withCause(message, error.value());
}

} // namespace korvane
