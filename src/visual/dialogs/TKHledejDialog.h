#pragma once

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/TComponent.h"
#include "platform/data/DB.h"
#include "visual/forms/TKForm.h"

#include <QPointer>
#include <QVariantMap>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class TCustomImageList;
class TDataSource;
class TField;
class TKCheckBox;
class TKLabel;
class TKXToolBar;
class TSQLQuovaDataSetFind;
class TWbField;

// The window of the column search: an input that suits the column, the
// "contains" and "begins with" choice for texts and the case rule, and,
// once something is found, the walk through the hits of a server
// subcursor on the list's own dataset. The value always travels as the
// host variable :Hodnota.
class TFormHledejDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormHledejDialog(QWidget* owner = nullptr);
    ~TFormHledejDialog() override;

    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value);
    TKWQuery* QueData() const { return FQueData; }
    void SetQueData(TKWQuery* value);
    void SetImages(const TCustomImageList* images);

    // The control the value is typed into: an edit, a code-list combo, a
    // check box, a date picker, or the label of a column that cannot be
    // searched; null without a column.
    QWidget* Vstup() const { return FVstup; }
    TKLabel* LbSloupec() const { return FLbSloupec; }
    QRadioButton* RadBtnObsahuje() const { return FObsahuje; }
    QRadioButton* RadBtnZacina() const { return FZacina; }
    TKCheckBox* ChBoxIgnoreCase() const { return FIgnoreCase; }
    QPushButton* BtnNajit() const { return FNajit; }
    QPushButton* BitBtnStorno() const { return FStorno; }
    QLabel* LbNalezeno() const { return FLbNalezeno; }
    TKXToolBar* KXBar() const { return FBar; }
    QAction* KXItemPrvni() const { return FPrvni; }
    QAction* KXItemPredchozi() const { return FPredchozi; }
    QAction* KXItemDalsi() const { return FDalsi; }
    QAction* KXItemPosledni() const { return FPosledni; }
    bool IgnoreCase() const { return FSlovnikIgnoreCase; }
    QString CollationName() const { return FCollationName; }
    int PocetNalezu() const { return FPocet; }
    int AktualniNalez() const { return FAktualni; }

    // The search condition over the column and its host variables, as the
    // input and the choices stand now.
    QString DejPodminku() const;
    QVariantMap DejHodnoty() const;

    void BtnNajitClick();
    void KXItemPrvniClick();
    void KXItemPredchoziClick();
    void KXItemDalsiClick();
    void KXItemPosledniClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoShow() override;

private:
    bool ZpracujKlavesu(QKeyEvent* event);
    void VyhledejPole();
    void NactiPravidlaSlovniku();
    void VytvorVstup();
    void NastavVolby();
    QString Operator() const;
    QVariant Hodnota() const;
    QString ChybnyText() const;
    bool JeText() const;
    bool JeEdit() const;
    void Vyber();
    void ZmenaSubcursoru();
    void DataSetChange();
    void Posun(QAction* item, bool (TSQLQuovaDataSetFind::*krok)(), int novy);
    void ZobrazNalezy(bool zobrazit);
    void ObnovNavigaci();

    QString FFieldName;
    QPointer<TKWQuery> FQueData;
    TField* FField = nullptr;
    TWbField* FWbField = nullptr;
    int FDruh = 0;
    QWidget* FVstup = nullptr;
    bool FSlovnikIgnoreCase = true;
    QString FCollationName;
    TSQLQuovaDataSetFind* FFind = nullptr;
    std::unique_ptr<TDataSource> FZdroj;
    int FPocet = 0;
    int FAktualni = 0;
    QAction* FPosledniPolozka = nullptr;
    bool FJedinyNalez = false;

    TKLabel* FLbSloupec;
    QRadioButton* FObsahuje;
    QRadioButton* FZacina;
    QLabel* FLbZadej;
    TKCheckBox* FIgnoreCase;
    QLabel* FLbNalezeno;
    TKXToolBar* FBar;
    QAction* FPrvni;
    QAction* FPredchozi;
    QAction* FDalsi;
    QAction* FPosledni;
    QPushButton* FNajit;
    QPushButton* FStorno;
};

// Searches the open dataset of a list for rows whose value in one column
// matches what the user types, and walks through the hits without
// filtering the list. The form is made on the first Execute and kept.
class TKHledejDialog : public TComponent {
    Q_OBJECT
public:
    explicit TKHledejDialog(TComponent* owner = nullptr);
    ~TKHledejDialog() override;

    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value);
    TKWQuery* QueData() const { return FQueData; }
    void SetQueData(TKWQuery* value);
    const TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(const TCustomImageList* value) { FImageList = value; }

    // Shows the search modally, centred on an owner that is a widget.
    bool Execute();
    TFormHledejDialog* Form() const { return FForm; }

private:
    QString FFieldName;
    QPointer<TKWQuery> FQueData;
    const TCustomImageList* FImageList = nullptr;
    QPointer<TFormHledejDialog> FForm;
};
