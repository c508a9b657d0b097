#pragma once

#include "nonvisual/mail/TAdresatZasilky.h"
#include "visual/forms/TKForm.h"

#include <vector>

class QListWidget;
class TKDatObjekt;
class TKSQLConnection;
class TSeznamAdresatu;

// "Seznam adresátů": the default mail addresses of the contacts whose
// viewers are open, offered to a new mail that has no addressee yet.
class TFormDialogAdresatiCheck : public TKForm {
    Q_OBJECT
public:
    TFormDialogAdresatiCheck(QWidget* owner, TKSQLConnection& session);
    ~TFormDialogAdresatiCheck() override;

    void Clear();
    // The contacts of the open viewers (not distribution lists) that have
    // a default mail address.
    void InicializujPodleProhlizecu();
    // The same over the given objects (the viewers' current objects).
    void Inicializuj(const std::vector<const TKDatObjekt*>& objekty);
    int DejPocet() const { return static_cast<int>(FKandidati.size()); }
    const TAdresatZasilky& Kandidat(int index) const { return FKandidati.at(index); }
    // Where confirmed addressees go.
    TSeznamAdresatu* Cil = nullptr;
    // Every candidate checked, then the dialog; on OK the checked ones go
    // to the target list. False without candidates (with a message) or
    // when cancelled.
    bool Execute();

    QListWidget* Seznam() const { return FSeznam; }

private:
    void Zaskrtni(bool vse);

    TKSQLConnection& FSession;
    std::vector<TAdresatZasilky> FKandidati;
    QListWidget* FSeznam;
};
