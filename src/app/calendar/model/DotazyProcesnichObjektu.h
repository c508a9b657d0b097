#pragma once

#include <QString>

class TKSQLConnection;

// What the product-modification and work-process viewers read and write.

// The id of the data class of the code; the root class "OB" for an empty
// or unknown code.
QString IdTridyDat(TKSQLConnection& session, const QString& kodTridy);
// The code of the data class of the id; empty for none.
QString KodTridyDat(TKSQLConnection& session, const QString& idTridy);
// The version a modification went into service with, kept for the next
// one through the server (users do not write the settings themselves).
void ZapamatujVerzi(TKSQLConnection& session, const QString& verze);
QString ZapamatovanaVerze(TKSQLConnection& session);
// The HTML of a document's content; empty without one.
QString HtmlDokumentu(TKSQLConnection& session, const QString& idDokumentu);
// The partner's one contract in force at the system's working day (about
// the subject, when given); empty when there are none or several.
QString PlatnaSmlouva(TKSQLConnection& session, const QString& idPartnera, const QString& idPredmetu = {});
// The subject of a contract; empty for none.
QString PredmetSmlouvy(TKSQLConnection& session, const QString& idSmlouvy);
