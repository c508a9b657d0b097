#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"

#include <QPointer>
#include <memory>

class QGroupBox;
class QTableView;
class TCustomImageList;
class TDataSetModel;
class TField;
class TKDataSource;
class TKLabel;
class TKSQLConnection;
class TKWQuery;

// The read-only list of the logged changes of one value: date, the new
// value and who changed it, over a query that the window opens when shown
// and closes when it closes.
class TFormHistorieBase : public TKForm {
    Q_OBJECT
public:
    TFormHistorieBase(QWidget* owner, const QString& sloupecHodnoty);
    ~TFormHistorieBase() override;

    TKWQuery* QueHistorie() const { return FQuery.get(); }
    QTableView* KDBGridInfo() const { return FGrid; }
    void SetImages(const TCustomImageList* images) { FImages = images; }

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;
    // Sets the query's parameters before it opens.
    virtual void NastavParametry() {}
    virtual void QueHistorieAfterOpen();
    QWidget* Hlavicka() const { return FHlavicka; }
    static TKLabel* Hodnota(const QString& jmeno, QWidget* parent);

private:
    std::unique_ptr<TKWQuery> FQuery;
    std::unique_ptr<TKDataSource> FZdroj;
    TDataSetModel* FModel;
    QTableView* FGrid;
    QWidget* FHlavicka;
    QGroupBox* FPopis;
    const TCustomImageList* FImages = nullptr;
};

// The changes of one field of an object, the stored values turned into
// readable texts.
class TFormHistFielduObjektu : public TFormHistorieBase {
    Q_OBJECT
public:
    explicit TFormHistFielduObjektu(QWidget* owner = nullptr);

    void SetNazevFieldu(const QString& nazev);
    void SetIdObjct(const QString& id);

    TKLabel* LbNazevObj() const { return FLbNazevObj; }
    TKLabel* LbDruh() const { return FLbDruh; }
    TKLabel* LbNazevField() const { return FLbNazevField; }
    TKLabel* LbPopisField() const { return FLbPopisField; }

    // The shown text of a stored value of the field.
    QString TextHodnoty(const QVariant& ulozena);

protected:
    void NastavParametry() override;
    void QueHistorieAfterOpen() override;

private:

    QString FNazevFieldu;
    QString FIdObjct;
    bool FChybaOhlasena = false;
    TKLabel* FLbNazevObj;
    TKLabel* FLbDruh;
    TKLabel* FLbNazevField;
    TKLabel* FLbPopisField;
};

// The changes of one process property of an object, which the server logs
// as events of the routine "PAN_" + the property's code.
class TFormHistProcVlDialog : public TFormHistorieBase {
    Q_OBJECT
public:
    explicit TFormHistProcVlDialog(QWidget* owner = nullptr);

    bool NastavParametry(const QString& idObjct, const QString& kodVlastnosti);
    TKLabel* LbNazev() const { return FLbNazev; }
    TKLabel* LbJmeno() const { return FLbJmeno; }

protected:
    void NastavParametry() override;

private:
    QString FIdObjct;
    QString FRutina;
    TKLabel* FLbNazev;
    TKLabel* FLbJmeno;
};

// Shows the history of one field of an object.
class THistFieldDialog : public TComponent {
    Q_OBJECT
public:
    explicit THistFieldDialog(TComponent* owner = nullptr);
    ~THistFieldDialog() override;

    const TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(const TCustomImageList* value) { FImageList = value; }
    QString NazevFieldu() const { return FNazevFieldu; }
    void SetNazevFieldu(const QString& value) { FNazevFieldu = value; }
    QString IdObjct() const { return FIdObjct; }
    void SetIdObjct(const QString& value) { FIdObjct = value; }

    bool Execute();
    // The number of logged changes, without opening the window; 0 without
    // a field or an object.
    int GetPocetZaznamu();
    TFormHistFielduObjektu* Form() const { return FForm; }

private:
    const TCustomImageList* FImageList = nullptr;
    QString FNazevFieldu;
    QString FIdObjct;
    QPointer<TFormHistFielduObjektu> FForm;
};

// Shows the history of one process property of an object.
class THistProcVlDialog : public TComponent {
    Q_OBJECT
public:
    explicit THistProcVlDialog(TComponent* owner = nullptr);
    ~THistProcVlDialog() override;

    const TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(const TCustomImageList* value) { FImageList = value; }
    QString IdObjct() const { return FIdObjct; }
    void SetIdObjct(const QString& value) { FIdObjct = value; }
    QString KodVlastnosti() const { return FKodVlastnosti; }
    void SetKodVlastnosti(const QString& value) { FKodVlastnosti = value; }

    bool Execute();
    TFormHistProcVlDialog* Form() const { return FForm; }

private:
    const TCustomImageList* FImageList = nullptr;
    QString FIdObjct;
    QString FKodVlastnosti;
    QPointer<TFormHistProcVlDialog> FForm;
};
