#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class TAdresatiDataLink;
class TKSQLConnection;

// The addressees of one consignment in the order they were given, each
// with its kind of copy and its order within that kind, stored in TVAOZX
// under the consignment's ID. Controls that show the list watch it (by a
// callback or a TAdresatiDataLink): every change tells them once (a held
// or muted list tells them once when released). Copying a list copies its
// addressees only, never its watchers.
class TSeznamAdresatu {
public:
    explicit TSeznamAdresatu(TKSQLConnection* session = nullptr) : FSession(session) {}
    TSeznamAdresatu(const TSeznamAdresatu& jiny) : FSession(jiny.FSession), FAdresati(jiny.FAdresati) {}
    TSeznamAdresatu& operator=(const TSeznamAdresatu& jiny);
    ~TSeznamAdresatu();

    void SetSession(TKSQLConnection* session) { FSession = session; }
    void Clear();
    // The source's addressees through AddAdresa: refused ones stay out and
    // the order numbers are given anew; told once.
    void Assign(const TSeznamAdresatu& zdroj);
    int Count() const { return static_cast<int>(FAdresati.size()); }
    const TAdresatZasilky& Item(int index) const { return FAdresati.at(index); }
    // Appends as given, without the refusal rules: for lists that are no
    // consignment's (the notices' addressees).
    void Pridej(const TAdresatZasilky& adresat);
    // Raises "List index out of bounds (%d)" outside the list.
    void Smaz(int index);
    // Adds a copy of the addressee behind the others of its kind of copy;
    // -1 (nothing added) for an empty address, a duplicate, a mail address
    // without "@", and, with a message, for an addressee who wants no bulk
    // mail when the list respects that.
    int AddAdresa(const TAdresatZasilky& adresat);
    // The addressee of the electronic address (idElAdr above 0) or of the
    // text in its cleaned form; -1 as above, without the "@" check.
    int AddAdresa(const QString& adresa, const QString& typ, qint64 idElAdr, TDruhKopieZasilky druh,
                  const QString& idOrgan, const QString& idOsoby);
    // Each line's address ("Name <address>" gives the address), by the text form.
    void PridejAdresy(const QStringList& radky, TDruhKopieZasilky druh, const QString& typ);
    // The addresses of the type and kind of copy, in list order.
    void DejAdresy(QStringList& radky, TDruhKopieZasilky druh, const QString& typ) const;
    bool ObsahujeVnejsi() const;
    // The same kind of copy and electronic address, and for addresses
    // without an ID the same text in any case.
    bool JeDuplicitni(const TAdresatZasilky& adresat) const;
    // One above the highest order of the kind, 0 for the first.
    qint16 DejDalsiPoradi(TDruhKopieZasilky druh) const;
    // Checks the addressees against the database: false when an address
    // row now holds another address (the callback gets the addressee, the
    // row's addressee and 1) or an address is empty (the addressee, null
    // and 0). A failure is reported.
    using TProblemAdresy = std::function<void(const TAdresatZasilky&, const TAdresatZasilky*, int)>;
    bool ProvedKontroluSeznamu(const TProblemAdresy& problem) const;
    // The texts joined by "; ", as an address line shows them.
    QString Text() const;

    // The consignment the list belongs to (its TVAOZX rows); empty for
    // none. Reads whether its addressees' no-bulk wish is respected.
    void SetZasilka(const QString& idZasilky);
    // The same with the wish known (the row was just written with it);
    // nova: the row was just created, so no addressee of it is stored yet.
    void SetZasilka(const QString& idZasilky, bool respNoSpam, bool nova = false);
    QString IdZasilky() const { return FIdZasilky; }
    bool Modified() const { return FModified; }
    // The last load failed: the list is not the consignment's.
    bool NacteniSelhalo() const { return FNacteniSelhalo; }
    bool RespNoSpam() const { return FRespNoSpam; }
    // Respecting the wish removes the addressees who want no bulk mail.
    void SetRespNoSpam(bool value);
    // Loads the consignment's addressees as stored. A failure is reported
    // and leaves a list that cannot be saved until it is loaded again.
    void NactiSeznam();
    // The same from the rows another call read (Dej_Radky_Adresatu's JSON).
    void NactiSeznam(const QString& radky);
    // Writes a changed list in one transaction; failures raise with the
    // list left changed.
    void UlozSeznam();
    // The rows as the saving routine Email_Uloz_Adresaty takes them (JSON).
    QString RadkyJson() const;
    // The list was written with its new consignment's row: nothing is left
    // to save.
    void OznacUlozeny()
    {
        FModified = false;
        FBezUlozenych = false;
    }
    // The addressees of another consignment, to be saved under this one.
    void PrevezmiZeZasilky(const QString& idZasilky);

    // A watcher's key for Odpoj.
    int Pripoj(std::function<void()> zmena);
    void Odpoj(int klic);
    // Holds the change calls until the matching Uvolni.
    void Podrz() { ++FPodrzeno; }
    void Uvolni();
    // Mutes the watchers; unmuting tells them once.
    void SetBezNotifikace(bool value);
    void RegistrujLink(TAdresatiDataLink* link);
    void OdregistrujLink(TAdresatiDataLink* link);

private:
    // Raises when the list has no session to read or write by.
    TKSQLConnection* Session() const;
    int Vloz(TAdresatZasilky adresat);
    bool OdmitnutHromadny(const TAdresatZasilky& adresat) const;
    void NactiSeznamZ(const std::function<QString()>& radky);
    void PrevezmiRadky(const QString& json);
    void Zmena();
    void Oznam();

    TKSQLConnection* FSession = nullptr;
    std::vector<TAdresatZasilky> FAdresati;
    std::map<int, std::function<void()>> FSledujici;
    std::vector<TAdresatiDataLink*> FLinky;
    QString FIdZasilky;
    int FDalsiKlic = 0;
    int FPodrzeno = 0;
    bool FZmenaPodrzena = false;
    bool FBezNotifikace = false;
    bool FModified = false;
    bool FRespNoSpam = false;
    bool FNacteniSelhalo = false;
    // The consignment has no stored rows to replace.
    bool FBezUlozenych = false;
};
