#pragma once

#include "app/viewers/base/FmeView.h"

#include <QString>

class TKWQueryTrida;

// What the viewers of letters, calls and questionnaires share: a new one
// takes its counterparty (a contact master other than the logged-in user),
// its link to the communication it answers (role 174) or its related
// object (any other master) from the object it was made from, and a
// counterparty that is also the related object is asked about before a save.
class TFmViewKomunikace : public TFmView {
    Q_OBJECT
public:
    // poleProtistrany: the kind table's counterparty column.
    TFmViewKomunikace(QWidget* owner, const QString& kodTridy, const QString& poleProtistrany);

    void PredvyplnNovyObjekt() override;

protected:
    // Makes the query the viewer's object query: its child, on the branch,
    // for the viewer's class (an unknown class is reported and the viewer
    // is made all the same).
    void PripojDotaz(TKWQueryTrida* query, const QString& jmeno);
    // The question when the counterparty is the related object: "%1" the
    // class name in the sixth case; anything but Yes aborts the save.
    void OverShodnouSouvislost(const QString& dotaz);

private:
    QString FKodTridy;
    QString FPoleProtistrany;
};
