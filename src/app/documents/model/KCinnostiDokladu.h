#pragma once

#include <QString>

class TKSQLConnection;

// What the further activities of a document ask of the server, each value
// bound; the server checks the rights and the document's state again.
namespace KCinnostiDokladu {

// Whether the organisation has a registered VAT number of its own.
bool MaRegistraciDph(TKSQLConnection& session, const QString& idOrganizace);
// Copies the template's pre-contations the document lacks; the number copied.
int KopirujPredkontace(TKSQLConnection& session, const QString& idPredlohy, const QString& idDokla);
// Renames the document's rows made from products after their products.
void ResetNazvuRadku(TKSQLConnection& session, const QString& idDokla);

} // namespace KCinnostiDokladu
