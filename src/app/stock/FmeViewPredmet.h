#pragma once

#include "app/viewers/base/FmeView.h"

#include <memory>

class TFrameProduktVyskyt;
class TKZalozkaProhlizece;
class TKZalozkyAgend;
class TKDBComboCiselnik;
class TKWQueryPredmet;
class TKDBEdit;
class TKDBEditCisObjNew;
class TKDBEditObjekt;
class TFmManyViewObjct;
class TKSpecialDatePicker;

// "Prohlížeč předmětu": an item made after a model product, with its serial
// number, price, production date, manufacturer, its owner with the dates
// of the ownership, where it is located, and where it occurs in the
// documents and accounts.
class TFmViewPredmet : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewPredmet(QWidget* owner);
    ~TFmViewPredmet() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void PredvyplnNovyObjekt() override;

    // "Počátek", "Konec předpokládaný", "Konec skutečný".
    TKSpecialDatePicker* DtVlastnictvi(int i) const { return FDtVlastnictvi[i]; }
    TKDBComboCiselnik* CoTypUmisteni() const { return FCoTypUmisteni; }
    TKDBEditObjekt* EdUmisteni() const { return FEdUmisteni; }
    TKDBEditCisObjNew* EdCislo() const { return FEdCislo; }
    TKDBEdit* EdCena() const { return FEdCena; }
    // "Požadavky" (0) and "Práce" (1) of an item; null for an asset, and the
    // list until its tab first showed.
    QWidget* TabShSeznam(int i) const { return FTabShSeznam[i]; }
    TFmManyViewObjct* Seznam(int i) const { return FSeznamy[i]; }
    QWidget* TabShVyskyt() const { return FTabShVyskyt; }
    // The first tab after the item's own ones: the first tab of another
    // agenda, else the occurrence.
    QWidget* TabShZaDetailem() const;
    // Null until "Výskyt v účetnictví" first showed.
    TFrameProduktVyskyt* FrameVyskyt() const { return FVyskyt; }
    // A tab another agenda gives items (the calendar's "TabShKalendarUkoly"); null for none.
    TKZalozkaProhlizece* ZalozkaAgendy(const QString& jmeno) const;

    // The ownership dates of the owner's relation to the item; empty
    // without one.
    void NactiVlastnictvi();
    // The location's class follows its type; a location of another class
    // is cleared while editing.
    void NastavUmisteni();
    // Leaving a production date of a new item starts its ownership then.
    void DatVyrobyChangeOnExit();

protected:
    // A viewer of a kind of items (a fixed asset) over its class query.
    TFmViewPredmet(QWidget* owner, const QString& kodTridy, TKWQueryPredmet* query);
    // A data-aware control bound to the column of the viewer's record and
    // named after it.
    template <class TPrvek>
    TPrvek* Pole(TPrvek* prvek, const char* sloupec)
    {
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(sloupec));
        prvek->SetDataSource(DsObjekt());
        prvek->SetDataField(QLatin1String(sloupec));
        return prvek;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void DoPostDependent(TDataSet* dataSet) override;
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    void VytvorSeznamy();
    void ObnovZalozku();
    void ObnovSeznam(int i);
    void ObnovVyskyt();
    QString IdVazbyVlastnictvi() const;

    TKSpecialDatePicker* FDtVlastnictvi[3] = {};
    QWidget* FDtVyroby = nullptr;
    TKDBComboCiselnik* FCoTypUmisteni = nullptr;
    TKDBEditObjekt* FEdUmisteni = nullptr;
    TKDBEditCisObjNew* FEdCislo = nullptr;
    TKDBEdit* FEdCena = nullptr;
    QWidget* FTabShSeznam[2] = {};
    TFmManyViewObjct* FSeznamy[2] = {};
    QWidget* FTabShVyskyt = nullptr;
    TFrameProduktVyskyt* FVyskyt = nullptr;
    std::unique_ptr<TKZalozkyAgend> FZalozkyAgend;
    QString FIdVyskyt;
    QMetaObject::Connection FZmenaZalozky;
};
