#pragma once

#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Currency.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <QStringList>
#include <functional>

class QPushButton;
class TDataSource;
class TKEdit;
class TKLabel;
class TKLabelOdkazNaObjekt;
class TKMemo;
class TKWQueryPredmet;
class TKWQueryRadekDokov;

// "Zadání výrobních čísel pro tvorbu předmětů": the serial numbers of
// pieces of one product of an order or delivery-note row. Each number
// becomes an item (class "OBPR") bound to a free row of the document
// (mode 1) or to a new row (mode 2); mode 0 only collects the numbers. The
// caller keeps the dialog, so the numbers stay while the product does.
// Each item is written together with its row binding in one transaction;
// a run that stops leaves its unprocessed numbers in the list and says so
// through VseZpracovano.
class TFormVyrCisCreate : public TKForm {
    Q_OBJECT
public:
    explicit TFormVyrCisCreate(QWidget* owner = nullptr);
    ~TFormVyrCisCreate() override;

    static constexpr const char* Oznaceni = "*** ";
    static constexpr const char* Hotovo = "HOTOVO ";

    void SetProdukt(const QString& idProduktu);
    void SetDoklad(TDataSource* dsMaster);
    void SetPocetCilovy(int pocet);
    void SetCena(Currency cena);
    void SetMena(const QString& mena);
    void SetRezim(int rezim);
    QString DejIdProduktu() const { return FProdukt.GetId(); }
    int Rezim() const { return FRezim; }
    bool Pripraveno() const { return FPripraveno; }
    int PocetSkutecny() const { return FPocetSkutecny; }
    // Whether the last OK processed every number (always after mode 0).
    bool VseZpracovano() const { return FVseZpracovano; }

    // Counting only counts the lines; the full check also trims them,
    // marks repeated numbers and numbers the product already has, and warns.
    // True when the number entered equals the number required.
    bool KontrolaCisel(bool jenPocitat);
    // The free rows of a document of the class (rows of the product without
    // an item), binding :<IdDokladu and :<IdProdu; empty for a class whose
    // rows cannot be told.
    static QString SqlVolnychRadku(const QString& kodTridy);
    void BtnOKClick();

    // Opens the product for the user to set its manufacturer; unset, the
    // product's viewer opens modally in edit mode.
    std::function<void(const TKDatObjekt& produkt)> OnUpravProdukt;

    TKMemo* MemoVyrCisla() const { return FMemo; }
    QPushButton* BtnOK() const { return FBtnOK; }
    QPushButton* BtnStorno() const { return FBtnStorno; }
    TKEdit* KEditCena() const { return FEditCena; }
    TKLabel* KLblPocetCilovy() const { return FLblCilovy; }
    TKLabel* KLblPocetSkutecny() const { return FLblSkutecny; }
    TKLabel* KLblPocetZbyva() const { return FLblZbyva; }

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList Radky() const;
    void SetRadky(const QStringList& radky);
    bool ExistujeCislo(const QString& cislo);
    QString DejVyrobce();
    void ZjistiVyrobce();
    void UpravProdukt();
    void NastavPripraveno(bool pripraveno);
    void RefrBtnOK();
    void UkazPocty(int pocet);
    Currency DejCenu();
    void PripojitNaExistRadky();
    void VytvoritNoveRadky();
    // Items for the lines: to the free rows given, or to new rows when
    // there are none; stops at the first line without a row.
    void VytvorPredmety(const QStringList& volneRadky, bool noveRadky, const QString& rutina);
    QString VytvorPredmet(TKWQueryPredmet& predmet, const QString& cislo);
    // Binds the item to the free row of the ID, or to a new row when none is given.
    void NavazRadek(TKWQueryRadekDokov& radek, const QString& idVolneho, const QString& idPredmetu, Currency cena);
    void SmazHotove();

    TKDatObjekt FProdukt;
    TKDatObjekt FDoklad;
    TDataSource* FDsMaster = nullptr;
    int FPocetCilovy = 0;
    int FPocetSkutecny = 0;
    int FRezim = 0;
    bool FPripraveno = false;
    bool FZaneprazdnen = false;
    bool FVseZpracovano = true;

    TKLabelOdkazNaObjekt* FLblNazevProduktu;
    TKLabelOdkazNaObjekt* FLblKodProduktu;
    TKLabelOdkazNaObjekt* FLblCisloDokladu;
    TKLabel* FLblDatumVzniku;
    TKLabel* FLblCilovy;
    TKLabel* FLblSkutecny;
    TKLabel* FLblZbyva;
    TKEdit* FEditCena;
    TKLabel* FLblMena;
    TKMemo* FMemo;
    QPushButton* FBtnOK;
    QPushButton* FBtnStorno;
};
