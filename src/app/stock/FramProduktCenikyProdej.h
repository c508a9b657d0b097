#pragma once

#include "app/stock/FramProduktCeniky.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

class TFrameCenikProdejNovaCena;
class TKEditObjekt;

// A product's sale price lists: every list that holds it with its current
// price there, the history of its prices in the chosen list (placed on the
// price valid now), what a customer pays, the customer's own data of it and
// a sheet for a new price. From here the product goes into another list
// (as its sale mode allows), its prices leave a list, and its price is
// recalculated in one list or in all of them, each by the user's right on
// the list.
class TFrameProduktCenikyProdej : public TFrameProduktCeniky {
    Q_OBJECT
public:
    explicit TFrameProduktCenikyProdej(QWidget* owner = nullptr);

    bool LzeZavrit() const { return true; }
    // What a customer pays for the product, by the chosen list and by any.
    void ZobrazCenyOdberatele();

    void ActNovyCenikExecute();
    void ActNovaCenaExecute();
    void ActDelProduktExecute();
    void ActDelCenaExecute();
    void ActViewExecute();
    void ActPrepocetAktCenExecute();
    void ActPrepocetVseCenExecute();

    QChar RezimProdeje() const { return FRezim; }
    QWidget* TabShNovaCena() const { return FTabNova; }
    QLabel* LblOdberatel() const { return FLblOdberatel; }
    QLabel* LblCenaPro() const { return FLblCenaPro; }
    QLabel* LblDleCeniku() const { return FLblDleCeniku; }
    QLabel* LblBezCeniku() const { return FLblBezCeniku; }
    QLabel* LblProdejniCena() const { return FLblProdejniCena; }
    TKEditObjekt* EdOdberatel() const { return FEdOdberatel; }
    TFrameCenikProdejNovaCena* FrameNovaCena() const { return FNovaCena; }
    // A test's date dialog of the recalculations.
    std::function<bool(QDate&, bool&)> ZadejDatum;
    // A test's choice of the list for "Nový ceník" (the product's id and
    // its last validity; the list chosen); the choice dialog by default.
    std::function<bool(const TKDatObjekt&, QDateTime&, QString&)> ZaradDoCeniku;

protected:
    QWidget* VytvorDetail() override;
    void VytvorPopis(QWidget* popis, QFormLayout* formular) override;
    void QueCenikyAfterScroll() override;
    void NastavAkce() override;
    void OtevriCenik(const QString& idCeniku) override;
    QString NadpisHistorie() const override;
    void ZapomenProdukt() override;
    void UkazBezProduktu() override;
    void NactiProdukt(TKSQLConnection& session) override;
    void DoplnNastrojeHistorie(QToolBar* lista) override;
    void PridejStranky() override;

private:
    void VytvorAkce();
    void ObnovStranky();
    void ObnovOdberatele();
    void ObnovNovouCenu();

    QChar FRezim = QLatin1Char('B');
    QString FIdOdberatele;
    QDateTime FPosledniOd;
    QWidget* FTabNova = nullptr;
    QLabel* FLblNazev = nullptr;
    QLabel* FLblOd = nullptr;
    QLabel* FLblPriorita = nullptr;
    QLabel* FLblMena = nullptr;
    QLabel* FLblAktualni = nullptr;
    QLabel* FLblOdberatel = nullptr;
    QLabel* FLblCenaPro = nullptr;
    QLabel* FLblDleCeniku = nullptr;
    QLabel* FLblBezCeniku = nullptr;
    QLabel* FLblProdejniCena = nullptr;
    QLabel* FLblCenaHist = nullptr;
    QLabel* FLblPlatnostHist = nullptr;
    QLabel* FLblProduktHist = nullptr;
    TKEditObjekt* FEdOdberatel = nullptr;
    TFrameCenikProdejNovaCena* FNovaCena = nullptr;
};
