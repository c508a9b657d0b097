#pragma once

#include <QString>

// The statements of the contact activities, dialogs and tabs. Ids go in
// as decimal numbers, texts as quoted SQL literals or bound host variables
// (":<Name").
namespace KDotazyKontaktu {

// Merging and the change of kind.
// The relations of the object to live (neither template nor deleted)
// objects, either direction.
QString SqlPoctuPropojeni(const QString& id);
// What the merge question shows of a contact (:<Id).
QString SqlPopisuKontaktu();
QString SqlSlouceni(const QString& idZdroje, const QString& idCile);
QString SqlZmenyDruhu(const QString& id, const QString& kodTridy, const QString& idMatky);
// The condition of a choice of objects other than the one given.
QString PodminkaJinehoObjektu(const QString& id);
// Organisations of the name; the first address of a contact.
QString SqlOrganizaciJmena(const QString& jmeno);
QString SqlPrvniAdresy(const QString& id);
QString SqlIcoOrganizace(const QString& ico);

// Users.
QString SqlJeUzivatel(const QString& id);
QString SqlJmenOsoby(const QString& id);
QString SqlNovehoUzivatele(const QString& login, const QString& prijmeni, const QString& jmeno, const QString& idVzoru);
// :<IdOsoby, :<WbLogNmUziva, :<IdVzorUziva.
QString SqlOsobaNaUzivatele();
// The server's logins that are no system users yet.
QString SqlVolnychLoginu();
// The user's row (:IdUziva).
QString SqlUzivatele();

// Titles, pictures, banks, reminders.
QString SqlTitulu(bool pred);
QString SqlZmenyTitulu(bool pred, const QString& novy, const QString& stary);
QString SqlObrazku(const QString& id);
QString SqlJeBanka(const QString& id);
// A date not set blocks nothing: a contact never reminded may be.
QString SqlUpominkaPovolena(const QString& id);
QString SqlSablonyUpominky(const QString& id);

// Web pages and the web shop.
// A global setting's text (:<Sekce, :<Promenna).
QString SqlTextuNastaveni();
// :<Adresa, :<Id.
QString SqlZapisWebu();
// The URL documents linked to the contact (:<Id) that the user may read.
QString SqlUrlDokumentu();
// The statistics of a user are its own, of any other contact its alias's (:IdAlias).
QString SqlStatistikyEshopu(const QString& kodTridy);
// The login and whether a password is set (:<Id).
QString SqlEshopu();
// :<Id, and :<Text the login or the password.
QString SqlUlozLoginEshopu();
QString SqlNastavHesloEshopu();
QString SqlZrusRegistraciEshopu();
QString SqlZrusHesloEshopu();

} // namespace KDotazyKontaktu
