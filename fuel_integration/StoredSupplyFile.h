#pragma once

#include <QString>

// How the stored text of an import is shown: written to a file of the user's private temporary folder under a
// name that cannot leave that folder, then opened with the desktop's viewer.
namespace epta {

// The file name for a stored name and extension: one file-name component (folders, "..", characters no file
// system takes and control characters dropped), the extension after a dot only when there is one, and
// ".txt" in place of an extension that is not plain text, so the desktop never runs what it opens. Empty
// when the stored name leaves nothing usable.
//   storedFileName("abast_0305", "TXT") == "abast_0305.TXT"
//   storedFileName("..\\..\\boot", "exe") == "boot.txt"
QString storedFileName(const QString& name, const QString& extension);

// Writes `text` (UTF-8) to `folder`/`fileName`, replacing an earlier copy, readable and writable by the
// user only and never executable. Throws std::runtime_error when it cannot.
QString writePrivateFile(const QString& folder, const QString& fileName, const QString& text);

}  // namespace epta
