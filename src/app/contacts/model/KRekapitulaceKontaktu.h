#pragma once

#include <QString>
#include <utility>

// The statements of a contact's recapitulation; the contact is the host
// variable Id, the part periods of the sales IdiOd and IdiDo.
namespace KRekapitulaceKontaktu {

// How many relations from the contact (side A) to live objects whose class
// begins with the code are current (started, not ended) or urgent (started,
// not ended, past their limit).
QString SqlPoctuVazeb(const QString& kodTridy, bool nalehave);
// The credit-minus-debit turnover of the contact's accounting documents on
// the sales revenue accounts in the range of part periods.
QString SqlProdeje();
QString SqlKlasifikace();
QString SqlObchodnika();
// The order rows of the contact's open orders in the states StavOd to StavDo.
QString SqlPolozekObjednavek();
// Receivables and payables, normal and overdue, of the contact bound as
// kontakt (":<Id"), as columns of a select.
QString SloupcePohledavekAZavazku(const QString& kontakt);
// The select of those of :<Id.
QString SqlPohledavekAZavazku();
// The lowest and the highest state of a current order row by the global
// setting: its first two characters, else "O" to "P".
std::pair<QString, QString> StavyPolozek(const QString& nastaveni);

} // namespace KRekapitulaceKontaktu
