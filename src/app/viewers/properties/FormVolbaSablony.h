#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <QStringList>

class QListWidget;
class TKBaseZadostOprohlizec;
class TKBitBtn;

// "Volba předlohy": the choice of what a new object starts from, the
// templates of its class that the user may read and, when the request
// names one, the object to copy. Priprav answers false when there is
// nothing to choose (and then leaves the request a plain new object, or a
// copy of the only source); Zobraz runs the window and puts the choice
// into the request.
class TFormVolbaSablony : public TKForm {
    Q_OBJECT
public:
    explicit TFormVolbaSablony(QWidget* owner = nullptr);
    ~TFormVolbaSablony() override;

    // A further condition on the templates offered (over "s." of TSABLO and
    // "o." of TOBJCT), with its bound arguments; set before Priprav.
    void SetPodminka(const QString& podminka, const TKSQLArgs& argumenty);
    bool Priprav(TKBaseZadostOprohlizec& zadost);
    // True when the user chose; a cancel clears the request's source.
    bool Zobraz(TKBaseZadostOprohlizec& zadost);

    QListWidget* LbPredlohy() const { return FSeznam; }
    // The ids offered, in the list's order.
    const QStringList& Predlohy() const { return FIds; }

private:
    QListWidget* FSeznam;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
    QStringList FIds;
    QString FIdKopie;
    QString FPodminka;
    TKSQLArgs FArgumenty;
};
