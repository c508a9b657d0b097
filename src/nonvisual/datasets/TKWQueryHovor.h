#pragma once

#include "nonvisual/datasets/TKWQueryKomunikace.h"

// The class query of phone calls ("OBKOHV"): while a call is edited, the
// text of its counterparty's phone, fax and mobile numbers follows the
// counterparty and the person spoken to there (the person's numbers on
// relations to the counterparty after a separator line); a change of the
// counterparty clears the person.
class TKWQueryHovor : public TKWQueryKomunikace {
    Q_OBJECT
public:
    explicit TKWQueryHovor(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBKOHV"); }

    void PripojFieldy(bool init) override;

    // Whether the call runs as a workflow process; a failure is told and
    // counts as not.
    bool GetPlanovany();
    // The call is to be saved as planned: StartPrvniEtapy and
    // LimitKonecPrvniEtapy are its window, IdReferenta the connector. A new
    // planned call starts its process in the class's default scenario; a
    // saved one that runs already gets the new window, one that does not
    // is started. A call saved unplanned is marked carried out.
    bool Planovany = false;
    // Rebuilds the numbers text after a change of the field.
    void ZmenaElAdres(TField* field);

    // The lines of one owner's numbers: "Tel:", "Fax:", "Mob:" blocks in
    // that order, each line the address and its note in brackets.
    static QString TextSpoju(const QString& select, TKSQLConnection& session);

    TField* FldProtistrana = nullptr;
    TField* FldOsoba = nullptr;
    TField* FldSpoje = nullptr;

protected:
    void DoPostDependent() override;

private:
    // GetPlanovany that raises what failed: a save must not start a second
    // process because the question of the first one failed.
    bool JeProces();
    qint64 DfltScenarHovoru();
    // A connector other than the stage's referent takes the stage over.
    void PredejEtapu();

    bool FMeniSpoje = false;
};
