#pragma once

#include "app/stock/FramCenikProdukty.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class TFrameCenikProdejNovaCena;
class TKEditObjekt;

// The products of a sale price list by product folder: the current price
// of the chosen one with what a customer pays, its history, the customer's
// own data of it and a sheet for a new price. Products come one by one
// from the product offer (with their first price through the insert
// dialog) or in a batch from the object basket with the price their rule
// gives; the shown products are recalculated from a day.
class TFrameCenikProdejProdukty : public TFrameCenikProdukty {
    Q_OBJECT
public:
    explicit TFrameCenikProdejProdukty(QWidget* owner = nullptr);
    ~TFrameCenikProdejProdukty() override;

    void SetLzeMenitProdukty(bool lze);
    bool LzeZavrit() const { return true; }
    // What a customer pays for the chosen product, by this list and by any.
    void ZobrazCenyOdberatele();

    void ActVlozitProduktDoCenikuExecute();
    void ActVlozProduktyZeSchrankyExecute();
    void ActProdSmazatProdExecute();
    void ActProdSmazatCenuExecute();
    void ActProdPrepocetVseExecute();

    QWidget* TabShCenInfo() const { return FTabInfo; }
    QWidget* TabShNovaCena() const { return FTabNova; }
    QLabel* LblCena() const { return FLblCena; }
    QLabel* LblPlatnost() const { return FLblPlatnost; }
    QLabel* LblDleCeniku() const { return FLblDleCeniku; }
    QLabel* LblBezCeniku() const { return FLblBezCeniku; }
    QLabel* LblCenaDomaci() const { return FLblDomaci; }
    TKEditObjekt* EdOdberatel() const { return FEdOdberatel; }
    TFrameCenikProdejNovaCena* FrameNovaCena() const { return FNovaCena; }
    // A test's date dialog of the recalculation.
    std::function<bool(QDate&, bool&)> ZadejDatum;

protected:
    void VytvorStranky() override;
    THlavicka NactiHlavicku(TKSQLConnection& session, const QString& idCeniku) const override;
    void NastavAkce() override;
    void UkazCenu() override;
    bool ZadejPrvniCenu(const TKDatObjekt& produkt) override;
    void ObnovStranku(QWidget* stranka) override;
    void PoZmeneCeniku() override;
    void PoPosunu() override;
    void PoNacteniProduktu() override;
    void PoOtevreniHistorie(TDataSet* historie) override;

private:
    void VytvorAkce();
    void VytvorInfo();
    void ObnovNovouCenu();
    bool JeZakladni() const;

    std::unique_ptr<TKDatObjekt> FProdukt;
    QString FIdZakladni;
    bool FLzeMenit = true;
    QWidget* FTabInfo = nullptr;
    QWidget* FTabNova = nullptr;
    QLabel* FLblCena = nullptr;
    QLabel* FLblMena = nullptr;
    QLabel* FLblPlatnost = nullptr;
    QLabel* FLblSkupina = nullptr;
    QLabel* FLblDleCeniku = nullptr;
    QLabel* FLblBezCeniku = nullptr;
    QLabel* FLblDomaci = nullptr;
    TKEditObjekt* FEdOdberatel = nullptr;
    TFrameCenikProdejNovaCena* FNovaCena = nullptr;
};
