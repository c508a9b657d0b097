#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class TKSeznamPopisek;
class TKSQLConnection;

// What the attachment list and the mail dialogs ask of the server.

// An export definition that may turn an object of a class into a file.
struct TDefiniceExportu {
    QString Nazev;
    QString Id;
    QString Pripona;
    QString Podminka; // ENAB_EXPR_DEFPR, empty: always
};

// The statement of the export definitions offered for a class: the most
// specific class prefix first; "DSP" export types with a PDF printer, else "DS".
QString SqlDefiniciExportu(const QString& kodTridy, bool pdfTiskarna);
std::vector<TDefiniceExportu> DejDefiniceExportu(TKSQLConnection& session, const QString& kodTridy, bool pdfTiskarna);

// Saves the content as a new document (class "OBDMBE") named as given,
// links it to the mail (role 6) and to the folder when given (its class's
// content relation), and writes the mail's labels with the document's id
// at the index, all in one transaction. The document's id.
QString UlozPrilohuJakoDokument(TKSQLConnection& session, const QString& idMailu, TKSeznamPopisek& popisky, int index,
                                const QByteArray& obsah, const QString& idSlozky);

// The default key of the code list.
QString VychoziKlicCiselniku(TKSQLConnection& session, const QString& ciselnik);
// The text of the key in a code list, empty for none.
QString TextKliceCiselniku(TKSQLConnection& session, const QString& ciselnik, const QString& klic);
// Whether the mail answers another one (a relation of role 174 with the mail as side B).
bool JeOdpovedi(TKSQLConnection& session, const QString& idMailu);
