#pragma once

#include <QString>

class TDataSet;

// A contact's own data of a product (one row of TPROCI per product and
// contact): the statements of the frame that keeps it, and its rules.
namespace KCiziUdajeProduktu {

// The row of the product and contact (:IdProdu, :IdSubjc).
extern const QString SqlRadku;
// Deletes the row of the product and contact (:<IdProdu, :<IdSubjc).
extern const QString SqlSmazani;

// A row without name, code, bar code, least order and unit and with no
// term (or 0) keeps nothing: the package and the label kind alone do not
// count. A text of blanks counts as none.
bool JePrazdnyRadek(const TDataSet& radek);

// A bar code of digits only and of a trade item's length (8, 12, 13 or 14)
// must end with its check digit; a wrong one raises ExceptLumravia naming
// the code. Any other code is the contact's own and passes as typed.
void OverCarovyKod(const QString& kod);

} // namespace KCiziUdajeProduktu
