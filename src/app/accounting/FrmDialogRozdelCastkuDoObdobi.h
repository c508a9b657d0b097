#pragma once

#include "platform/Currency.h"
#include "visual/forms/TKForm.h"

#include <QDate>
#include <array>
#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKEdit;
class TKSpecialDatePicker;

// One period's share of the amount.
struct TKCastkaObdobi {
    QDate Od;
    QDate Do;
    Currency Castka;
};

// "Dialog Rozděl částku do období": divides an amount between the months
// or quarters of a date range by their days, each share rounded to the
// chosen unit and the last period taking the remainder. One window per
// process, not modal; the content frame reads the first twelve shares.
class TFormDialogRozdelCastkuDoObdobi : public TKForm {
    Q_OBJECT
public:
    static constexpr int PocetVysledku = 12;

    explicit TFormDialogRozdelCastkuDoObdobi(QWidget* owner = nullptr);
    ~TFormDialogRozdelCastkuDoObdobi() override;

    // The one window: shown, made first when there is none.
    static TFormDialogRozdelCastkuDoObdobi* Ukaz(QWidget* owner = nullptr);
    // The window while it exists, else null.
    static TFormDialogRozdelCastkuDoObdobi* Instance();

    // The shares of the periods from od to doDne; factor 100 rounds to
    // hundredths, 1 to whole units. An end before the start gives none.
    static std::vector<TKCastkaObdobi> Rozdel(Currency castka, const QDate& od, const QDate& doDne, bool poKvartalech,
                                              int faktor);

    // Copies the result record 1..12; any other index leaves it untouched.
    void DejCastkuMesice(int index, TKCastkaObdobi& vysledek) const;
    // Runs ">>".
    void Rozdelit();
    void OvladaceZmeneny();
    // The line's amount to the clipboard.
    void KopirujCastku(QTreeWidgetItem* radek);

    TKEdit* KEdCastka() const { return FCastka; }
    TKSpecialDatePicker* DtPickOd() const { return FOd; }
    TKSpecialDatePicker* DtPickDo() const { return FDo; }
    QRadioButton* PoMesicich() const { return FPoMesicich; }
    QRadioButton* PoKvartalech() const { return FPoKvartalech; }
    QComboBox* ComboZaokr() const { return FZaokr; }
    QPushButton* BtnRozdel() const { return FRozdel; }
    QTreeWidget* ListView() const { return FList; }

protected:
    void showEvent(QShowEvent* event) override;
    void DoClose(TCloseAction& action) override;

private:
    int Faktor() const;
    Currency Castka() const;

    TKEdit* FCastka;
    TKSpecialDatePicker* FOd;
    TKSpecialDatePicker* FDo;
    QRadioButton* FPoMesicich;
    QRadioButton* FPoKvartalech;
    QComboBox* FZaokr;
    QPushButton* FRozdel;
    QTreeWidget* FList;
    std::array<TKCastkaObdobi, PocetVysledku> FVysledky{};
};
