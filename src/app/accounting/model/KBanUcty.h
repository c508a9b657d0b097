#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class TKSQLConnection;

// One bank account as a contact's list shows and edits it.
struct TKBanUcet {
    QString Swift;
    QString Cislo;
    QString Mena;
    QString Iban;
};

// A contact linked to an account.
struct TKDrzitelUctu {
    QString IdSubjc;
    QString Nazev;
    QString Cislo; // the contact's object number
};

// How the user answers the checks before an account is saved: a question
// (true for Yes) and a message. Both run on the caller's side (a window or
// a test).
struct TKOdpovediUctu {
    std::function<bool(const QString&)> AnoNe;
    std::function<void(const QString&)> Zprava;
};

// The usage of one account (the usage form's header).
struct TKInfoBanUctu {
    QString IdSubjc;     // the given subject, or the only one linked
    QString Kontakt;     // its name, or what stands for several or none
    QString CisloUctu;   // number and " / " routing code when known
    QString Swift;
    QString Autor;
    QDateTime Zmeneno;
    QString Poznamka;
    QDate Zanik;         // null while the account lasts (2032-12-31)
    bool Nalezen = false;
    bool SmiDetaily = false;
};

// The contacts' bank accounts: the list of one contact, the checks and the
// server calls of saving, unlinking and the default account, the usage of
// an account and the combo's choices. Every value reaches the server bound;
// the server checks the write right on each contact a change touches.
class TKBanUcty {
public:
    // The list of a contact's accounts (parameter ID_SUBJC); the bank's
    // name and country where the bank is known.
    static QString SqlSeznamu();
    // The accounts of a subject, the default first (the combo's items).
    static TKDotaz DotazUctuSubjektu(const QString& idSubjc);
    // The statement rows paying from or to the account (":ParSwift",
    // ":ParCisloUctu", ":ParVarSymbol" when filtered).
    static QString SqlPlateb(bool sVarSymbolem);
    // The other subjects holding the account (":Swift", ":Cislo", ":IdSubjc").
    static QString SqlJinychVyskytu();

    static QString ChybaPovinnych();
    static QString InfoJizPripojen();
    static QString DotazPripojeni(const QString& cislo, const std::vector<TKDrzitelUctu>& ostatni);
    static QString DotazSdileneZmeny(const std::vector<TKDrzitelUctu>& ostatni);
    static QString DotazSmazani(const QString& swift, const QString& cislo);
    static QString TitulekSeznamu(bool vlastniOrganizace, const QString& nazevKontaktu = QString());

    // The contacts linked to the account, in name order.
    static std::vector<TKDrzitelUctu> Drzitele(TKSQLConnection& session, const QString& swift, const QString& cislo);
    static bool Existuje(TKSQLConnection& session, const QString& swift, const QString& cislo);
    // The own bank account object (TSLBUC) of the account; empty for none.
    static QString IdVlastnihoUctu(TKSQLConnection& session, const QString& swift, const QString& cislo);

    // Saves a new account of the contact (stary null) or a change of one
    // (stary its values before): the checks, the questions and the server
    // calls. False when refused or declined; nothing is written then. A
    // server refusal raises.
    static bool Uloz(TKSQLConnection& session, const QString& idSubjc, const TKBanUcet* stary, const TKBanUcet& novy,
                     const TKOdpovediUctu& odpovedi);
    // Removes only the contact's link.
    static void Odpoj(TKSQLConnection& session, const QString& idSubjc, const QString& swift, const QString& cislo);
    // The contact's one default account.
    static void NastavVychozi(TKSQLConnection& session, const QString& idSubjc, const QString& swift,
                              const QString& cislo);

    // Whether the contact is an employee (whose accounts are for the
    // holders of the default group's role only).
    static bool JeZamestnanec(TKSQLConnection& session, const QString& idSubjc);
    // Whether the user may change the contact's accounts: the write right,
    // and for an employee who is a person the default group's role unless
    // a top administrator.
    static bool SmiMenit(TKSQLConnection& session, const QString& idSubjc, const QString& kodTridy, bool topAdmin,
                         bool roleDfltSkupiny);

    static TKInfoBanUctu NactiInfo(TKSQLConnection& session, const QString& swift, const QString& cislo,
                                   const QString& idSubjc, bool roleDfltSkupiny);
};
