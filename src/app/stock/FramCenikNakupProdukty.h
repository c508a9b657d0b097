#pragma once

#include "app/stock/FramCenikProdukty.h"

#include <QDateTime>
#include <QString>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class TKEdit;

// The products of a purchase price list with their current price (also a
// column of the list) and price history, and the supplier's data of the
// chosen product. Products come from the product offer, each with its
// first price through the insert dialog; a new price starts at the
// beginning of its day; deleting the last price takes the product out of
// the list.
class TFrameCenikNakupProdukty : public TFrameCenikProdukty {
    Q_OBJECT
public:
    explicit TFrameCenikNakupProdukty(QWidget* owner = nullptr);

    // Saves or drops a new price being entered, as the user answers; false
    // keeps the user on it.
    bool LzeZmenitAktObj();

    void ActProduktVlozitDoCenikuExecute();
    void ActProduktVyraditZcenikuExecute();
    void ActProdNovaCenaInsExecute();
    void ActProdNovaCenaStornoExecute();
    void ActProdNovaCenaUlozitExecute();
    void ActProdSmazatCenuExecute();

    bool VkladaCenu() const { return FVkladaCenu; }
    QWidget* TabShProduktyAkt() const { return FTabAkt; }
    TKEdit* EdCenaCista() const { return FEdCista; }
    TKEdit* EdCenaDoporuc() const { return FEdDoporuc; }
    QDateTimeEdit* DtPickPlatnostOd() const { return FDtOd; }
    QLabel* LblPlatnostDo() const { return FLblDo; }
    QWidget* PnlCastky() const { return FPnlCastky; }
    QLabel* LblCastka(int i) const { return FLblCastky[i]; }

protected:
    void VytvorStranky() override;
    THlavicka NactiHlavicku(TKSQLConnection& session, const QString& idCeniku) const override;
    void NastavAkce() override;
    void UkazCenu() override;
    bool ZadejPrvniCenu(const TKDatObjekt& produkt) override;
    void ObnovStranku(QWidget* stranka) override;
    void PredZmenouCeniku() override;
    void PoZmeneCeniku() override;
    void PoProvedeni() override;

private:
    void VytvorAkce();
    void VytvorAktualni();
    void ObnovAktualni();
    void UkazCastkyDomaci();
    bool ZapisNovouCenu();

    bool FVkladaCenu = false;
    QWidget* FTabAkt = nullptr;
    TKEdit* FEdDoporuc = nullptr;
    TKEdit* FEdHruba = nullptr;
    TKEdit* FEdCista = nullptr;
    QDateTimeEdit* FDtOd = nullptr;
    QLabel* FLblDo = nullptr;
    QLabel* FLblMeny[3] = {};
    QWidget* FPnlCastky = nullptr;
    QLabel* FLblCastky[3] = {};
    QPushButton* FBitBtnAktNovy = nullptr;
    QPushButton* FBitBtnAktSave = nullptr;
};
