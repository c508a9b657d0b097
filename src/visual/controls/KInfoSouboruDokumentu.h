#pragma once

#include <QIcon>
#include <QString>

class TKSQLConnection;

// What a document's file type looks like to a user: the name of its format
// (at most 80 characters) and its icon.
struct TInfoSouboruDokumentu {
    QString Popis;
    QIcon Ikona;
};

// By the file's extension: the name of the format the branch's file types
// give it (empty when the branch does not know it) and the desktop's icon
// of the type; an unknown type gets the plain file icon.
TInfoSouboruDokumentu DejInfoSouboruDokumentu(TKSQLConnection& session, const QString& pripona);
