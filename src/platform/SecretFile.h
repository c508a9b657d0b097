#pragma once

#include "platform/Exception.h"

#include <QByteArray>
#include <QString>

// Files that hold a secret (a password): written readable by their owner
// only, and read only while they still are, as libpq treats ~/.pgpass. On a
// machine with several users a readable password file would give its
// secret to all of them.

class ESecretFileError : public Exception {
public:
    using Exception::Exception;
};

// Writes the secret into a file restricted to its owner before anything
// is written into it; raises ESecretFileError when it cannot.
void WriteSecretFile(const QString& path, const QByteArray& secret);

// The file's content; empty when there is no file. Raises ESecretFileError
// when the file can be read or written by others than its owner (any
// group or other permission), or cannot be read.
QByteArray ReadSecretFile(const QString& path);

// Makes the folder (and those above it) and restricts it to its owner
// (0700); false when either fails.
bool ForcePrivateDirectory(const QString& dir);
