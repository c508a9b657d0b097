#pragma once

#include <QByteArray>
#include <QString>

class TKSQLConnection;

// What the content tab of a document reads and writes on the server.

struct TObsahDokumentu {
    bool Nalezen = false;
    QByteArray Obsah;
    // Upper case, no dot, as the document keeps it.
    QString Pripona;
    QString Cislo;
    // The style sheet file of the document's web design; a design without a
    // file still makes the document a web document.
    bool WebDesign = false;
    QString DesignCss;
    // Whether the user may write the document.
    bool SmiZapsat = false;
};

// The statement that reads a document's content, extension, number, web
// design and the user's right to write it (input :<Id).
QString SqlObsahuDokumentu();
TObsahDokumentu NactiObsahDokumentu(TKSQLConnection& session, const QString& idDokumentu);

// Writes the content and logs the change as the document's event "Změna
// dokumentu", in one transaction. The server refuses it to a user who may
// not edit the document.
void UlozObsahDokumentu(TKSQLConnection& session, const QString& idDokumentu, const QByteArray& obsah);
