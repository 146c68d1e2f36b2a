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
// Moves source onto target, durably (file and folder synced).
bool replaceFile(const std::string& source, const std::string& target, std::string& error);
// Copies path to path + ".bak" when path exists.
bool backupFile(const std::string& path, std::string& error);
// The per-car protocol: path + ".pending", then .bak and replace, skipping
// both when the content did not change.
bool writeWithPending(const std::string& path, std::string_view text, std::string& error);

// Copies source to target through target + ".tmp" and a rename, so target
// is always either its old content or a complete copy.
bool copyFileAtomically(const std::string& source, const std::string& target, std::error_code& ec);

// Creates the parent folder of path with its missing parents; on failure
// the error is the system's description.
bool createParentFolder(const std::string& path, std::string& error);
enum class WriteOutcome { Written, NotOpened, Interrupted };
// Writes bytes to path (truncating, no newline translation) and flushes.
WriteOutcome writeBytes(const std::string& path, std::string_view bytes);

// Whole file as bytes; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

} // namespace korvane
