#pragma once

#include "nonvisual/queries/TKWQuerySeznamObsahu.h"

// The rows (TDOKOV) of one job (OBPCZA) with what they went on to: settled
// (partly, wholly), the recommendation, the product's sale price, the
// amounts in stock, invoiced and priced, the product's stock and its kind;
// keyed by ID_DOKOV and ordered by the product's kind. The rows are read,
// inserted, edited and deleted through this query (one table), under the
// job's rights.
class TKWQueryObsahZakazka : public TKWQuerySeznamObsahu {
    Q_OBJECT
public:
    static inline const QString KodZakazky = QStringLiteral("OBPCZA");

    explicit TKWQueryObsahZakazka(TComponent* owner = nullptr);

    // The statement of the rows of the job in IdHlava.
    static QString Prikaz();

    bool PozadujRefr() override;
    bool Stabilizuj() override { return PozadujRefr(); }
    // The job's id (the parameter IdHlava).
    QString GetIdObjektu() override;
    // Nothing for the job already set; otherwise the job is loaded (none
    // for an empty id or "0") and the rows read again when they were open.
    void SetIdObjektu(const QString& value) override;

    // No transfers from a job's rows.
    Currency DejMnozUser() const override { return {}; }
    Currency DejCenuUserBezDph() const override { return {}; }

protected:
    // A new row belongs to the job.
    void DoOnNewRecord() override;

private:
    void NastavIdHlava();

    QString FIdHlava;
};
