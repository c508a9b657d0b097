#pragma once

#include "visual/controls/KEdit.h"

class TKSQLConnection;
class TSeznamAdresatu;

// Which recipients the edit accepts: internal users and distribution lists.
enum TDruhPolozekElAdr { dpe_InterUziva };
// Which copy of the mail the recipients get.
enum TDruhKopieZasilky { k_dkOrig };

// The recipients of a mail or notice as one line of names separated by
// ";": leaving the edit turns the names into the attached recipient list
// (users and distribution lists found by their exact name); an unknown
// name is reported and the typed line stays for correcting.
class TKEditElAdr : public TKEdit {
    Q_OBJECT
public:
    explicit TKEditElAdr(QWidget* parent = nullptr);

    TSeznamAdresatu* SeznamAdresatu() const { return FSeznam; }
    // Shows the list (not owned) and edits it from now on.
    void SetSeznamAdresatu(TSeznamAdresatu* seznam);
    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value) { FConnection = value; }
    TDruhPolozekElAdr DruhPolozek() const { return FDruhPolozek; }
    void SetDruhPolozek(TDruhPolozekElAdr value) { FDruhPolozek = value; }
    TDruhKopieZasilky DruhKopieZasilky() const { return FDruhKopie; }
    void SetDruhKopieZasilky(TDruhKopieZasilky value) { FDruhKopie = value; }

    // Shows the list's recipients.
    void ObnovText();
    // Turns the typed names into the list; false (the list unchanged) when
    // a name is unknown.
    bool Prevezmi();

protected:
    bool DoExit() override;

private:
    TSeznamAdresatu* FSeznam = nullptr;
    TKSQLConnection* FConnection = nullptr;
    TDruhPolozekElAdr FDruhPolozek = dpe_InterUziva;
    TDruhKopieZasilky FDruhKopie = k_dkOrig;
};
