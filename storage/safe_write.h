#pragma once
// Crash-safe writing: a reader always finds either the previous complete file
// or the new complete file under the real name. Every primitive returns false
// with a French error text; none throws.
#include <string>
#include <string_view>
#include <system_error>

namespace korvane {

// Writes path + ".tmp", then replaces path with it.
bool writeTextFile(const std::string& path, std::string_view text, std::string& error);
// writeTextFile, unless path already holds exactly text: then nothing at all
// is written, so an unchanged file saves even on a full or read-only disk.
bool writeTextFileIfChanged(const std::string& path, std::string_view text, std::string& error);
// Whether path is a file holding exactly text (read within the per-user bound).
bool fileHolds(const std::string& path, std::string_view text);
// Moves source onto target, durably (file and folder synced).
bool replaceFile(const std::string& source, const std::string& target, std::string& error);
// Copies path to path + ".bak" when path exists.
bool backupFile(const std::string& path, std::string& error);
// The per-car protocol: path + ".pending", then .bak and replace; nothing at
// all is written when path already holds text.
bool writeWithPending(const std::string& path, std::string_view text, std::string& error);

// Copies source to target through target + ".tmp" and a rename, so target
// is always either its old content or a complete copy.
bool copyFileAtomically(const std::string& source, const std::string& target, std::error_code& ec);

// Creates the parent folder of path with its missing parents; on failure
// the error is the system's description.
bool createParentFolder(const std::string& path, std::string& error);
enum class WriteOutcome { Written, NotOpened, Interrupted };
// Writes bytes to path (truncating, no newline translation); errorNumber
// receives the system's reason when it fails.
WriteOutcome writeBytes(const std::string& path, std::string_view bytes, int* errorNumber = nullptr);

// Whole file as bytes, at most kMaxPlayerFileBytes; false when it cannot be
// read or is larger.
bool readWholeFile(const std::string& path, std::string& bytes);

} // namespace korvane
