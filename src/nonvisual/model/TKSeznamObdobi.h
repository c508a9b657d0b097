#pragma once

#include "platform/Currency.h"
#include "platform/DateUtils.h"

#include <QChar>
#include <QString>
#include <limits>
#include <memory>
#include <vector>

class TDataSet;
class TSQLQuovaDataSet;
class TKSQLConnection;
class TKUcetniObdobi;
struct TSazbyDph;

// A part accounting period (usually a month).
class TKDilciUcObdobi {
public:
    // The period's name; empty for a null period.
    static QString GetNazev(const TKDilciUcObdobi* obdobi);

    int Idi = 0;
    int IdiUcObd = 0;
    TDateTime DtStart = 0;
    TDateTime DtEnd = 0;
    QString Nazev;
    bool Uzavreno = false;
    TKUcetniObdobi* UcObdobi = nullptr;
};

// An accounting period with its first and last part period.
class TKUcetniObdobi {
public:
    static QString DejNazev(const TKUcetniObdobi* obdobi);

    QString StredZuct;
    int Idi = 0;
    QString Nazev;
    TDateTime DtStart = 0;
    TDateTime DtEnd = 0;
    QString Kod;
    QString MaskaCisla;
    int LnNumCrady = 0;
    int LnKodCrady = 0;
    TKDilciUcObdobi* PrvniDilci = nullptr;
    TKDilciUcObdobi* PosledniDilci = nullptr;
    bool ZdanZalohy = false;
    bool Uzavreno = false;
};

// A kind of taxable supply. 'X' in a letter means any value.
struct TDphDruh {
    // The last VAT period of a kind without an end. VAT period numbers
    // carry the year (202601), so a 16-bit bound would end them too early.
    static constexpr int IdiDoNeomezene = std::numeric_limits<int>::max();

    // The one validity rule of a kind: from IdiOd up to IdiDo, where an
    // IdiDo of 0 (or none) leaves the kind valid for every later period.
    bool JePlatnyV(int idiDphObd) const { return IdiOd <= idiDphObd && (IdiDo == 0 || IdiDo >= idiDphObd); }

    int IdiOd = 0;
    int IdiDo = IdiDoNeomezene;
    QString Stat;
    int Id = 0;
    QChar TypPlneni;
    QChar SpecProd;
    QChar ZpusZdan;
    QChar NarokOdp;
    QChar StranaDphUctu;
    QString UcetMd;
    QString UcetDal;
    QString Nazev;
    QString CRadku;
    QChar OblastSidla;
    QChar PrizOdp;
    QChar JePlatce;
    bool Editable = false;
};
using TDphDruhy = std::vector<TDphDruh>;

// A VAT period with its rates in percent.
class TKDphObdobi {
public:
    static QString DejNazev(const TKDphObdobi* obdobi);
    // VAT on a base amount at the rate of the letter ('Z' basic, 'S'
    // reduced, else none); a null period warns and answers 0.
    static Currency DejDphShora(const TKDphObdobi* obdobi, QChar sazba, Currency castka);
    // The base of an amount that includes VAT; a null period warns and answers 0.
    static Currency DejCastkuBezDph(const TKDphObdobi* obdobi, QChar sazba, Currency castka);
    // "2024-1" for a month, "2024-Q1" for a quarter.
    QString DejOznaceni() const;

    int Idi = 0;
    QString Nazev;
    TDateTime DtStart = 0;
    TDateTime DtEnd = 0;
    Currency ZaklSazba;
    Currency SnizSazba;
    bool Uzavreno = false;
    const TDphDruhy* DruhyDph = nullptr;

    TSazbyDph Sazby() const;
};

// The firm's accounting, part and VAT periods and the VAT kinds, loaded
// once after login; tells the user about gaps between periods.
class TKSeznamObdobi {
public:
    // The letters of a supply for the choice of its VAT kind ('X': not given).
    struct TPlneni {
        QChar TypPln = QLatin1Char('X');
        QChar OblSid = QLatin1Char('X');
        QChar JePlat = QLatin1Char('X');
        QChar ZpZdan = QLatin1Char('X');
        QChar NarOdp = QLatin1Char('X');
        QChar SpProd = QLatin1Char('X');
        QChar PriOdp = QLatin1Char('X');
    };

    TKSeznamObdobi();
    ~TKSeznamObdobi();

    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value) { FConnection = value; }
    bool Korektni() const { return FKorektni; }
    TDateTime OtevrenoOd() const { return FOtevreno.Od; }
    TDateTime OtevrenoDo() const { return FOtevreno.Do; }
    TDateTime DphOtevrenoOd() const { return FDphOtevreno.Od; }
    TDateTime DphOtevrenoDo() const { return FDphOtevreno.Do; }
    int PocetDilcich() const { return int(FDilci.size()); }
    int PocetUcetnich() const { return int(FUcetni.size()); }
    int PocetDph() const { return int(FDph.size()); }
    const TDphDruhy& DruhyDph() const { return FDruhy; }

    void Nacti();
    void Uvolni();

    TKDilciUcObdobi* DejDilciObdobiKDatu(TDateTime datum) const;
    int DejIdiKDatu(TDateTime datum) const;
    TKDilciUcObdobi* DejDilciObdobiIdi(int idi) const;
    TKDilciUcObdobi* DejDilciObdobiIndex(int index) const;
    TKUcetniObdobi* DejUcetniObdobiKDatu(TDateTime datum) const;
    TKUcetniObdobi* DejUcetniObdobiIdi(int idi) const;
    TKUcetniObdobi* DejUcetniObdobiIndex(int index) const;
    TKDphObdobi* DejDphObdobiKDatu(TDateTime datum) const;
    TKDphObdobi* DejDphObdobiIdi(int idi) const;
    TKDphObdobi* DejDphObdobiIndex(int index) const;

    // The Id of the VAT kind that fits the supply in VAT period idi of the
    // country; asks the user when several fit equally, warns when none does.
    int UrciDruhDph(int idi, const QString& stat, const TPlneni& plneni) const;
    QString DejNazevDruhuDph(int id) const;
    bool JeDruhDphPlatny(int id, int idiDphObd) const;

private:
    struct TOtevreno {
        TDateTime Od = 0;
        TDateTime Do = 0;
        void Rozsir(TDateTime start, TDateTime end);
    };
    struct TUsek {
        int Idi;
        QString Nazev;
        TDateTime DtStart;
        TDateTime DtEnd;
    };

    void NactiDilci(TDataSet& data);
    void NactiUcetni(TDataSet& data);
    void NactiDruhy(TSQLQuovaDataSet& data);
    void NactiDph(TDataSet& data);
    // The two checks of one period against the previous one's end.
    void Zkontroluj(const TUsek& usek, TDateTime& predchoziKonec, const QString& druh, const QString& predchozi);
    void Hlas(const QString& zprava) const;
    const TDphDruh* DejDruh(int id) const;

    TKSQLConnection* FConnection = nullptr;
    std::vector<std::unique_ptr<TKDilciUcObdobi>> FDilci;
    std::vector<std::unique_ptr<TKUcetniObdobi>> FUcetni;
    std::vector<std::unique_ptr<TKDphObdobi>> FDph;
    TDphDruhy FDruhy;
    TOtevreno FOtevreno;
    TOtevreno FDphOtevreno;
    bool FKorektni = true;
};

// Makes the accounting period after the last one with its months (the
// server's Zaloz_Ucetni_Obdobi, administrators of accounting only) and
// answers its number.
int ZalozDalsiUcetniObdobi(TKSQLConnection& session);
