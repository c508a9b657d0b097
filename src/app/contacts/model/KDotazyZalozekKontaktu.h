#pragma once

#include <QString>

// The statements of the contact viewer's files, units, information-system
// and invoice-template parts; every value goes in as a bound host variable
// (":<Id" and the names given).
namespace KDotazyZalozekKontaktu {

// An organisation's information-system row (:IdOrg), edited in place.
QString SqlDetailuOrganizace();

// The contact's root of case files as text (:<Id); its path, the names of
// the folders above it and its own (:<Id the root); storing it (:<Koren,
// null clears, :<Id).
QString SqlKorenSpisu();
QString SqlCestyKorene();
QString SqlZapisKorene();

// A unit's name, its text extension, first street and place and its
// parent's id (:<Id).
QString SqlJednotky();

// The template issued invoices go to the contact by, its name and the
// class of its object (:<Id); the templates offered: outgoing letters, and
// the mails of the class in :<TridaMailu (a code no class begins with
// leaves them out); storing the choice (:<Sablona, :<Id).
QString SqlSablonyOdesFakt();
QString SqlSablonOdesFakt();
QString SqlZapisSablonyOdesFakt();

} // namespace KDotazyZalozekKontaktu
