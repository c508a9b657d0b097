#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/DateUtils.h"

#include <QString>
#include <optional>

class TKSQLConnection;

// What the object dialogs do to objects and relations on the server: each
// is one routine of the branch called with bound IDs (a text that is no ID
// is refused with ELumraValidValue before anything is sent). The server
// checks the user's rights and raises when he has none.

// Puts the object into the user's recycle bin (a relation of type 177).
void VlozObjektDoKose(TKSQLConnection& session, const QString& idObjektu);
void SmazObjekt(TKSQLConnection& session, const QString& idObjektu);
// Ends the relation; a system one only with vcetneSys.
void UkonciVazbu(TKSQLConnection& session, const QString& idVazby, bool vcetneSys);
// Removes a mail from the "mailbox" its relation puts it in.
void UkonciDrzeniEmailu(TKSQLConnection& session, const QString& idVazby);
// How many mailboxes still hold the mail.
int PocetDrziteluEmailu(TKSQLConnection& session, const QString& idZasilky);
// A new relation of the type with idA on side A.
void PropojObjekty(TKSQLConnection& session, const QString& idA, const QString& idB, const QString& idTypu);
// Moves the relation's other side from the object to the target.
void PresunVazbu(TKSQLConnection& session, const QString& idVazby, const QString& idObjektu, const QString& idCile);

// The relation types allowed between objects of the two classes, in either
// order (a type of a parent class counts); the system ones only with
// vcetneSys: how many there are and, when exactly one, its ID. Answered from
// the relation types of the session's dictionary; one question of the
// server while none are loaded.
struct TTypyVazebTrid {
    int Pocet = 0;
    QString Jediny;
};
QString PrikazTypuVazebTrid(bool vcetneSys);
TTypyVazebTrid TypyVazebTrid(TKSQLConnection& session, const QString& kodObjektu, const QString& kodCile,
                             bool vcetneSys);
// The type of the relation; -1 when there is no such relation.
int TypVazby(TKSQLConnection& session, const QString& idVazby);
bool JeVazbaSystemova(TKSQLConnection& session, const QString& idVazby);

// What a reference to an object shows of it.
enum TTypOdkazNaObj { tooCislo, tooNazev, tooKodProdu, tooICO };
// The one-value statement of a kind of reference; the ID is its input host
// variable Id. Empty for tooICO, which shows nothing.
QString PrikazUdajeObjektu(TTypOdkazNaObj typ);
// The object's number, name or product code; empty when it has none or the
// kind shows nothing.
QString UdajObjektu(TKSQLConnection& session, TTypOdkazNaObj typ, const QString& idObjektu);
bool JeSablonaObjektu(TKSQLConnection& session, const QString& idObjektu);
// The object of the number; 0 when there is none.
qint64 IdObjektuPodleCisla(TKSQLConnection& session, const QString& cislo);

// An object's name, class code and number.
struct TZahlaviObjektu {
    QString Nazev;
    QString Trida;
    QString Cislo;
};
// Nothing when there is no such object or the server cannot be asked.
std::optional<TZahlaviObjektu> ZahlaviObjektu(TKSQLConnection& session, const QString& idObjektu);

// The text column of a code table's row by its key column (names quoted;
// the key a bound value, typed as the caller binds it as "Hodnota").
QString PrikazTextuPodleKlice(const QString& tabulka, const QString& sloupecTextu, const QString& sloupecKlice);
// The text; def when there is no such row.
QString TextPodleKlice(TKSQLConnection& session, const QString& tabulka, const QString& sloupecTextu,
                       const QString& sloupecKlice, const TKSQLArg& klic, const QString& def);

// A contact's postal address as the server's Dej_Adresu writes it, one part
// a line: valid on the date (0: today's), the main address or the other
// one, with the name, the country, the registration and VAT numbers as asked.
struct TVolbyAdresy {
    TDateTime Datum = 0;
    bool Hlavni = true;
    bool VcetneNazvu = false;
    bool VcetneStatu = false;
    bool VcetneIcoDic = false;
};
QString PrikazAdresyObjektu();
QString AdresaObjektu(TKSQLConnection& session, const QString& idKontaktu, const TVolbyAdresy& volby);

// Whether the logged-in user may configure the code list the object is
// (its write right or its administrator's role, the server's
// Pravo_Cfg_Ciselniku).
bool PravoKonfiguraceCiselniku(TKSQLConnection& session, const QString& idObjektu);
