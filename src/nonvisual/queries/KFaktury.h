#pragma once

#include <QString>

class TKSQLConnection;

// What the issued and received invoices ask the server about the contacts
// on them: the class of a contact, the organisation an organisational unit
// belongs to, the area a contact's address lies in and a contact's
// default bank account. IDs are bound, never put into the text.
namespace KFaktury {

// An organisational unit ("OBSUOJ") stands for its organisation.
bool JeOrganizacniJednotka(TKSQLConnection& session, const QString& idSubjektu);
// The unit's organisation (relation role 130), empty without one.
QString OrganizaceJednotky(TKSQLConnection& session, const QString& idJednotky);
// "T", "E" or "M" by the contact's VAT number ("T" when the server says nothing).
QString OblastDleAdresy(TKSQLConnection& session, const QString& idSubjektu);

struct TUcetSubjektu {
    QString Cislo;
    QString Swift;
};
TUcetSubjektu DfltUcetSubjektu(TKSQLConnection& session, const QString& idSubjektu);

} // namespace KFaktury
