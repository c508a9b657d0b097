#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKRadky.h"
#include "platform/TComponent.h"
#include "platform/TObject.h"
#include "platform/TStringList.h"
#include "platform/data/DB.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class TDataSet;
class TKSQLConnection;
class TKSeznamCiselniku;

// One entry of a code list: its key and display text.
struct TLookupListEntry {
    QVariant Key;
    QVariant Value;
};

// One code list: a small one holds its entries, a large one is a table of
// its own that is asked for the text of a key.
class TKStdCiselnik : public TObject {
public:
    explicit TKStdCiselnik(TKSeznamCiselniku* seznam = nullptr);

    // Sets the kind, code and columns; answers the key's field type.
    TFieldType Nastav(bool maly, const QString& kod, int typKlice, const QString& fldTrida, const QString& fldUcobd,
        const QString& fldOrder, const QString& fldZobraz, const QString& fldNazev, const QString& fldKlic);
    void PridejZaznam(const QVariant& klic, const QVariant& text);
    void SmazKlic(const QVariant& klic);
    void Vymaz();
    int Pocet() const { return int(FZaznamy.size()); }
    TLookupListEntry DejZaznam(int index) const { return FZaznamy.at(size_t(index)); }
    int IndexKlice(const QVariant& klic) const;
    QVariant DejHodnotuKlice(const QVariant& klic) const;
    QVariant DejKlicHodnoty(const QVariant& text) const;
    // "?" for a key that is not listed.
    QString DejTextKlice(const QVariant& klic) const;
    // The display text of a key typed by the user; empty when unknown. A
    // large list asks its table, the key (and class and period) bound as
    // host variables; the extra condition is the caller's own SQL.
    QString DejText(const QString& klic, const QString& trida = QString(), const QString& podminka = QString(),
        int obdobi = 0) const;
    // The statement that DejText sends for a large list, with its host
    // variables; empty when the key cannot be a key of the list.
    QString SQLTextu(const QString& klic, const QString& trida, const QString& podminka, int obdobi,
        TKSQLArgs& args) const;
    TKSQLConnection* DejConnection() const;
    // The key length the server keeps for the list, asked once a session:
    // every combo over the list needs it, and it changes only with the
    // list's definition. A failed read raises and is asked again next time.
    int DelkaKlice(TKSQLConnection& session);
    bool JeDruhySlozekMzdy() const { return Kod == QLatin1String("TCISDM"); }

    QString DefaultKlic;
    bool Maly = false;
    QString Kod;
    QString FldKlic;
    QString FldNazev;
    QString FldZobraz;
    QString FldOrder;
    QString FldUcobd;
    QString FldTrida;
    TFieldType TypKlice = TFieldType::ftUnknown;
    int MaxDelka = 0;
    QString Nazev;
    TKSeznamCiselniku* Seznam = nullptr;
    // The name of the frame class that edits a large list's rows, set by
    // the application; empty when the list has none.
    QString TridaEditoru;
    QString IdSmcis;

private:
    std::vector<TLookupListEntry> FZaznamy;
    std::optional<int> FDelkaKlice;
};

// The register of all code lists, loaded once after login.
class TKSeznamCiselniku : public TComponent {
public:
    explicit TKSeznamCiselniku(TComponent* owner = nullptr);
    ~TKSeznamCiselniku() override;

    // One line per code list: its code, the list as the line's object.
    const TStringList& Polozky() const { return FPolozky; }
    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value) { FConnection = value; }

    // The statements NaplnData reads, in its order; none without a session.
    QStringList Selecty() const;
    // Reads the lists, taking the rows of a statement read beside.
    void NaplnData(const TRadkyBokem& bokem = {});
    TKStdCiselnik* DejCiselnik(const QString& kod) const;
    bool ExistujeKlic(const QString& kod, const QString& klic) const;
    // A code that no list of the branch has is left alone.
    void NastavTriduEditoru(const QString& kod, const QString& trida);
    void DoplnNalehavost(bool doplnit);
    void OdeberSlevyZMnozstvi();

private:
    void NactiMaleNajednou(TKRadky& radky);
    // Reads the lists of the rows, each with its settings.
    void NactiCiselniky(TKRadky& radky);
    void NactiZaznamyVelkeho(TKStdCiselnik& ciselnik);
    TKStdCiselnik* PridejCiselnik(const TKRadky& radek);
    // A list of the row with its settings (a large one kept in memory with
    // its items).
    TKStdCiselnik* NovyCiselnik(const TKRadky& radek, bool maly);
    // A statement of the lists with their names in the user's language.
    QString Select(const QString& text) const;

    TStringList FPolozky{true};
    // The first list of each code by its code in capitals: a viewer asks
    // for its lists at every load.
    QHash<QString, TKStdCiselnik*> FPodleKodu;
    TKSQLConnection* FConnection = nullptr;
};

// The statement that reads a code list's key length (":<Kod").
QString PrikazDelkyKlice();
// The key length of the code list; 0 when it has none; a list the server
// does not know raises.
int DelkaKliceCiselniku(TKSQLConnection& session, const QString& kod);
