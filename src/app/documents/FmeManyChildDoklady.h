#pragma once

#include "app/viewers/lists/FmeManyChild.h"
#include "platform/DateUtils.h"

class QAction;
class QFormLayout;
class QLabel;
class TFormPanelFiltry;
class TKLabel;
class TKLabelOdkazNaUcet;

// The document lists' queries: the list ordered by the day of origin and
// the number, and the class query of the current row.
std::unique_ptr<TKWQuerySezDO> SeznamDokladu();
std::unique_ptr<TKWQuery> RadekDokladu();
QString PoradiDokladu();

// Stands the list of the parent's documents on its first document not
// issued yet, on the last row when every one is.
void NapozicujNaNevystaveny(TKWQuerySezDO& seznam, const TKDatObjekt* rodic);

// The quick view's scrolled area, where its groups go: the grid keeps its
// width however many rows the groups have.
QWidget* PripravNahled(TFmManyChild& seznam);
// A quick-view group of labelled rows, each a data-aware text of one field
// of the row query.
QFormLayout* PridejSkupinu(QWidget* panel, const QString& nadpis);
void PridejPole(QFormLayout* skupina, const QString& popisek, TDataSource* zdroj, const QString& pole);

// What the cash and the warehouse document lists add to the child list:
// the receipt and expense toggles (never both off), the documents after
// the last closing, handed over to the filter window once the user opened
// it, the quick view's amount and accounts, and the list standing on the
// first document not issued. A descendant gives its texts and its closing
// date.
class TFmManyChildDoklady : public TFmManyChild {
    Q_OBJECT
public:
    struct TTexty {
        QString PoUzaverce;
        QString NapovedaPoUzaverce;
        QString NapovedaPrijmove;
        QString NapovedaVydajove;
        // The panel filter of each direction.
        QString VyrazPrijmove;
        QString VyrazVydajove;
    };

    TFmManyChildDoklady(QWidget* owner, const QString& jmeno, const QString& kodTridy, const TTexty& texty);

    QAction* KXItemPrijmovy() const { return FPrijmovy; }
    QAction* KXItemVydajovy() const { return FVydajovy; }
    QAction* KXItemPoUzaverce() const { return FPoUzaverce; }
    // 1 receipts only, 2 expenses only, 3 both.
    int Smer() const;
    // The filter window, once the user opened it.
    TFormPanelFiltry* PanelFiltry() const;
    TKLabel* LblCastka() const { return FCastka; }

    // The list of the parent's documents; the after-closing filter is
    // the parent's.
    void SetParentObjekt(const TKDatObjekt* objekt) override;
    void NactiIni(TKIniFile* ini) override;
    void UlozIni(TKIniFile* ini) override;

    // The clicked type item toggles; the other is checked when both end off.
    void NastavTypDokladu(QAction* polozka);
    void PoUzaverceClick();
    // The toolbar's choices into the filter window's sections.
    void PrenesDoFiltru();
    // The toolbar after the filter window's sections.
    void SrovnejSFiltrem();

    // The day after the closing: the first day the after-closing filter shows.
    TDateTime PrvniDenPoUzaverce();

protected:
    // The closing date of the parent (0 for none).
    virtual TDateTime DatumUzaverky() = 0;
    // What the descendant keeps of a new parent before the list opens.
    virtual void PripravRodice(const TKDatObjekt* /*objekt*/) {}
    void PoVytvoreniFiltru() override;
    QString DejPoradi() const override;
    void PriPrazdnemRadku() override;
    // The quick view's rows shared by both lists, after the descendant's own.
    void PridejSpolecnyNahled(QWidget* nahled, QFormLayout* zaklad);

private:
    void NastavFiltrSmeru();
    void NastavFiltrUzaverky();

    TTexty FTexty;
    QAction* FPrijmovy = nullptr;
    QAction* FVydajovy = nullptr;
    QAction* FPoUzaverce = nullptr;
    TKLabel* FCastka = nullptr;
    TKLabelOdkazNaUcet* FUcetMD = nullptr;
    TKLabelOdkazNaUcet* FUcetDal = nullptr;
};
