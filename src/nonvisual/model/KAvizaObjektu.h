#pragma once

#include "platform/DateUtils.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class TKSQLConnection;

// What the notice dialog reads and writes on the server, with bound values
// (a text that is no ID is refused with ELumraValidValue before anything
// is sent).

// A process property: its code (the column "xxx_TTTTT" of table TTTTTT)
// and its name.
struct TProcesniVlastnost {
    QString Kod;
    QString Nazev;
};

// The process properties of the class and of every class above it (the
// code shortened by two characters at a time).
std::vector<TProcesniVlastnost> ProcesniVlastnosti(TKSQLConnection& session, const QString& kodTridy);
// Whether the code can name a property column ("SCHVAL_ORGAN"): a letter,
// then 5 to 25 letters, digits or underscores.
bool JeKodVlastnosti(const QString& kod);
// The property's value for the object; a code that JeKodVlastnosti refuses
// raises ELumraValidValue.
bool JeVlastnostNastavena(TKSQLConnection& session, const QString& kod, const QString& idObjektu);
// The ID of the object's owner; "0" when it has none.
QString VlastnikObjektu(TKSQLConnection& session, const QString& idObjektu);
// The subjects on a distribution list (relations of type 181).
QStringList ClenoveSeznamu(TKSQLConnection& session, const QString& idSeznamu);

// One notice to one subject about an object (and optionally the relation
// it was reached through).
struct TNoveAvizo {
    QString IdSubjektu;
    QString IdObjektu;
    // Empty: none.
    QString IdVazby;
    QString TypAviza;
    // The notices sent together share it.
    TDateTime Skupina = 0;
    // Only for a notice of type "NPV": the property and the wanted value.
    QString Vlastnost;
    bool Nastavit = false;
    QString Text;
    int ZpetnaVazba = 0;
    int Priorita = 0;
};

// The new notice relation's ID; 0 when the server made none.
qint64 VytvorAvizo(TKSQLConnection& session, const TNoveAvizo& avizo);
// Lets the subject edit the object for as long as the notice lasts.
void UdelPravoEditace(TKSQLConnection& session, const QString& idObjektu, const QString& idSubjektu,
                      const QString& idAviza);

// The user or distribution list of the name (the lowest ID of several);
// empty when there is none.
QString IdAdresata(TKSQLConnection& session, const QString& jmeno);
