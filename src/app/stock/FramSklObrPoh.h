#pragma once

#include "app/stock/model/KSklObrPoh.h"

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKVazba;
class TKWQuery;
class TKWQueryTisk;

// The three prints of a card: the accounting period, the current part
// period, a range of days.
enum class TTiskKarty : quint8 { UcObd, DUcObd, OdDo };

// The turnovers, movements and balance of one stock card (a product or a
// currency held by a warehouse, cash desk or bank account): the part
// periods' turnovers, the days' turnovers of the chosen part period and
// the movements of that period or day. It only reads. Hosts call Obnov
// once, SetVazba whenever their current card changes and Zavri at close.
class TFrameSklObrPoh : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSklObrPoh(QWidget* owner = nullptr);
    ~TFrameSklObrPoh() override;

    // Shows the card; null, or a card without an id, empties the frame.
    // The same card again reloads nothing.
    void SetVazba(const TKVazba* vazba);
    // Applies the frame's accounting period; the print actions follow the
    // print button.
    void Obnov();
    void Zavri();
    void SetTiskVisible(bool visible);
    bool GetTiskVisible() const;
    // The part periods listed, first to last, and the period's name.
    void SetObdobi(int prvniDucob, int posledniDucob, const QString& nazev);

    // Movements of the chosen part period (true, the default) or day.
    bool PohybyDilci() const { return FPohybyDilci; }
    void ZmenaTypuPohybu(bool dilci);

    // Prints the card by the holder's report through the query (the print
    // actions use the frame's own); od and az are the range of OdDo. 0 when
    // nothing was printed: no report for the holder, no part period.
    quint8 TiskniKartu(TTiskKarty druh, TKWQueryTisk& dotaz, const QDate& od = {}, const QDate& az = {});

    // The document of the current movement ("Zobraz doklad"), empty without one.
    QString IdDokladuPohybu() const;
    void ZobrazDoklad();

    TDruhZasobniku Druh() const { return FDruh; }
    const TNastaveniZasobniku& Nastaveni() const { return FNastaveni; }
    QString Jednotka() const { return FJednotka; }
    bool CiziMena() const { return FCiziMena; }
    QString IdVazby() const;
    // How many times the period list was opened for a new card.
    int PocetNacteni() const { return FPocetNacteni; }

    QLabel* LbZasobnik() const { return FLbZasobnik; }
    QLabel* LbZasobnikValue() const { return FLbZasobnikValue; }
    QLabel* LbProdukt() const { return FLbProdukt; }
    QLabel* LbProduktValue() const { return FLbProduktValue; }
    QLabel* LbZustatekValue() const { return FLbZustatekValue; }
    QToolButton* BitBtnTisk() const { return FBitBtnTisk; }
    QTabWidget* KPgCtrSklObrPoh() const { return FStranky; }
    QAction* ActTiskSklKartaUcObd() const { return FActTiskUcObd; }
    QAction* ActTiskSklKartaDUcObd() const { return FActTiskDUcObd; }
    QAction* ActTiskSklKartaOdDo() const { return FActTiskOdDo; }
    QAction* ActZobrazDoklad() const { return FActZobrazDoklad; }
    TKWQuery* QueObratyObdobi() const { return FQueObdobi.get(); }
    TKWQuery* QueObratyDny() const { return FQueDny.get(); }
    TKWQuery* QuePohyby() const { return FQuePohyby.get(); }
    TKDBGrid* KDBGridObratyUcObd() const { return FGridObdobi; }
    TKDBGrid* KDBGridObratyDilci() const { return FGridDny; }
    TKDBGrid* KDBGridPohyby() const { return FGridPohyby; }

private:
    void Vyprazdni();
    void Tisk(TTiskKarty druh);
    QDate DenDucob(int idi, bool konec) const;
    void RefreshHlavicka();
    void NastavSloupce();
    void ObnovObdobi();
    void ObnovDny();
    void ObnovPohyby();
    void PoPosunuObdobi();
    void AktualizujTitulky();
    int AktDucob() const;
    QString NazevDucob(int idi) const;
    bool NastavRozsahDucob(int idi, TKWQuery* query, const QString& od, const QString& doDne);

    std::unique_ptr<TKVazba> FVazba;
    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKDatObjekt> FZasobnik;
    TDruhZasobniku FDruh = TDruhZasobniku::Zadny;
    TNastaveniZasobniku FNastaveni;
    QString FJednotka;
    bool FCiziMena = false;
    bool FPohybyDilci = true;
    int FDesMist = 2;
    int FPrvniDucob = 0;
    int FPosledniDucob = 0;
    QString FNazevObdobi;
    QString FNactenoProVazbu;
    bool FObnovitDny = true;
    bool FObnovitPohyby = true;
    int FPocetNacteni = 0;
    int FZamek = 0;

    QLabel* FLbProdukt;
    QLabel* FLbProduktValue;
    QLabel* FLbZasobnik;
    QLabel* FLbZasobnikValue;
    QLabel* FLbZustatek;
    QLabel* FLbZustatekValue;
    QLabel* FLbSklCena;
    QLabel* FLbSklCenaValue;
    QToolButton* FBitBtnTisk;
    QMenu* FMenuTisk;
    QTabWidget* FStranky;
    QAction* FActTiskUcObd;
    QAction* FActTiskDUcObd;
    QAction* FActTiskOdDo;
    QAction* FActZobrazDoklad;
    QAction* FItemPohDilci;
    QAction* FItemPohDenni;
    std::unique_ptr<TKWQueryTisk> FQueTisk;
    std::unique_ptr<TKWQuery> FQueObdobi;
    std::unique_ptr<TKWQuery> FQueDny;
    std::unique_ptr<TKWQuery> FQuePohyby;
    std::unique_ptr<TDataSource> FDsObdobi;
    std::unique_ptr<TDataSource> FDsDny;
    std::unique_ptr<TDataSource> FDsPohyby;
    TKDBGrid* FGridObdobi;
    TKDBGrid* FGridDny;
    TKDBGrid* FGridPohyby;
};
