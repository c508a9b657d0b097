#pragma once

#include "app/stock/FramProduktCeniky.h"

#include <QDateTime>
#include <QString>

class QDateTimeEdit;
class TKDBTextOdkazem;
class TKEdit;

// A product's purchase price lists: every list that holds it with its
// current net and recommended price there, the history of its prices in
// the chosen list (placed on the price valid now), the supplier's data of
// it; from here the product goes into another list, prices are added or
// deleted and the product leaves a list, each by the user's right on it.
class TFrameProduktCenikyNakup : public TFrameProduktCeniky {
    Q_OBJECT
public:
    explicit TFrameProduktCenikyNakup(QWidget* owner = nullptr);

    // Saves or drops a price being entered; false keeps the user on it.
    bool LzeZmenitAktObj();

    void ActNovyDodavatelExecute();
    void ActNovaCenaExecute();
    void ActSaveCenaExecute();
    void ActStornoCenaExecute();
    void ActDelCenaExecute();
    void ActDelDodavatelExecute();
    void ActViewNakCenikExecute();
    void ActViewDodavatelExecute();
    // The product into the list: the warning when it is there already,
    // else the insert dialog; true when it went in.
    bool VlozDoCeniku(const TKDatObjekt& cenik);

    QString IdPrimDodavatele() const { return FIdPrimDodavatel; }
    TKEdit* EdCenaCista() const { return FEdCista; }
    QDateTimeEdit* DtPickOd() const { return FDtOd; }
    QWidget* PnlCastky() const { return FPnlCastky; }
    bool VkladaCenu() const { return FVkladaCenu; }
    // Whether the list's row is the product's primary supplier's (drawn bold).
    bool JePrimarni() const;
    // The chosen list's supplier; empty without a list or a supplier.
    QString IdDodavatele() const;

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
    void DoplnNastrojeCeniku(QToolBar* lista) override;

private:
    void VytvorAkce();
    void UkazCenu();
    void ObnovCiziUdaje();
    bool Zapis();

    bool FVkladaCenu = false;
    QString FIdPrimDodavatel;
    QDateTime FPosledniOd;
    TKEdit* FEdDoporuc = nullptr;
    TKEdit* FEdHruba = nullptr;
    TKEdit* FEdCista = nullptr;
    QDateTimeEdit* FDtOd = nullptr;
    QLabel* FLblDo = nullptr;
    QLabel* FLblMena = nullptr;
    QWidget* FPnlCastky = nullptr;
    QLabel* FLblCastky = nullptr;
    TKDBTextOdkazem* FLblDodavatel = nullptr;
};
