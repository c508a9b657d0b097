#pragma once

#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/TComponent.h"
#include "platform/data/DB.h"
#include "visual/forms/TKForm.h"

#include <QList>
#include <QPointer>
#include <QVariant>

class QPushButton;
class TField;
class TKLabel;

// The ranges a sum is taken over.
enum TKRozsahSouctu { rsVse = 0, rsOdZacatku = 1, rsDoKonce = 2, rsOznacene = 3 };

// The window of the column sum: the number of rows and, for a numeric
// column, its sum and average over the chosen range. The server counts
// and sums the list's own SELECT; the marked rows are summed here.
class TFormScitacka : public TKForm {
    Q_OBJECT
public:
    explicit TFormScitacka(QWidget* owner = nullptr);

    TField* Pole() const { return FPole; }
    // A field of a dataset that is no TSQLQuovaDataSet is reported and
    // only counted as nothing.
    void SetPole(TField* field);
    TKRozsahSouctu Rozsah() const { return FRozsah; }
    void SetRozsah(TKRozsahSouctu value) { FRozsah = value; }
    // The marked rows (bookmarks of the dataset), for the range rsOznacene.
    void SetOznacene(const QList<TBookmark>& value) { FOznacene = value; }
    void ZobrazSoucet(bool zobrazit);

    TKLabel* LbFld() const { return FLbFld; }
    TKLabel* LbRozsah() const { return FLbRozsah; }
    TKLabel* LbPocet() const { return FLbPocet; }
    TKLabel* LbSoucet() const { return FLbSoucet; }
    TKLabel* LbPrumer() const { return FLbPrumer; }
    QPushButton* BtnOK() const { return FOk; }

    // Counts and sums the range and shows the results.
    void Spocitej();

protected:
    void DoShow() override;

private:
    int SectiOznacene(QVariant& soucet);
    void ZobrazVysledek(int pocet, const QVariant& soucet);
    QString Formatuj(const QVariant& hodnota) const;
    bool JeTypovy() const;

    TField* FPole = nullptr;
    QPointer<TSQLQuovaDataSet> FDataSet;
    TKRozsahSouctu FRozsah = rsVse;
    QList<TBookmark> FOznacene;
    bool FSouctovy = false;
    TKLabel* FLbFld;
    TKLabel* FLbRozsah;
    TKLabel* FLbPocet;
    TKLabel* FLbSoucet;
    TKLabel* FLbPrumer;
    QWidget* FLblSoucet;
    QWidget* FLblPrumer;
    QPushButton* FOk;
};

// Shows the count, sum and average of one numeric column of a list over
// all rows, the marked rows, or the rows before or after the current one.
// The form is made for each Execute.
class TScitaciDialog : public TComponent {
    Q_OBJECT
public:
    explicit TScitaciDialog(TComponent* owner = nullptr);

    TField* Pole() const { return FPole; }
    void SetPole(TField* value) { FPole = value; }
    // The rows the user marked in the list (bookmarks of the field's dataset).
    void SetOznacene(const QList<TBookmark>& value) { FOznacene = value; }

    // The caller's range: 0 all rows, 1 the marked rows (all rows while
    // none is marked), 2 from the current row to the end, 3 from the first
    // row to the current one.
    bool Execute(int rozsah);

    // Called with the shown form (the gallery takes its picture).
    std::function<void(TFormScitacka&)> OnZobrazeno;

private:
    TField* FPole = nullptr;
    QList<TBookmark> FOznacene;
};

// The column sum a main window shows on CMSumRecords: the sum dialog over
// the field's list in the caller's range (see TScitaciDialog::Execute);
// nothing without a field.
void ZobrazSoucetSloupce(TField* pole, int rozsah);
