#pragma once

#include "app/viewers/base/FmeView.h"

class TKDBEdit;
class TKDBEditObjekt;
class TKWQueryTrida;

// The viewer of a work process ("OBPCPP"): the customer, the contract and
// its subject, pre-filled from the object a new one is made from and from
// the customer's contracts in force; the search windows of the contract
// and the subject look among the customer's.
class TFmViewProvPrace : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewProvPrace(QWidget* owner);

    static void Registruj();

    TKDBEditObjekt* DBEdObjSmlouva() const { return FEdSmlouva; }
    TKDBEditObjekt* DBEdObjPredmet() const { return FEdPredmet; }

    // A new work starts with the priorities and ratings the lists say.
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void PredvyplnNovyObjekt() override;
    void DBEdObjSmlouvaChangeOnExit();

private:
    void VytvorDetail();
    QString Hodnota(const char* pole) const;
    void Nastav(const char* pole, const QString& hodnota);
    // The field the master fills, none for another master.
    const char* PoleZMastera(const TKDatObjekt& master);

    TKWQueryTrida* FQuery = nullptr;
    TKDBEdit* FEdNazev = nullptr;
    TKDBEditObjekt* FEdSmlouva = nullptr;
    TKDBEditObjekt* FEdPredmet = nullptr;
};
