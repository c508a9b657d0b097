#pragma once

#include "nonvisual/datasets/TKWQuery.h"

// The electronic addresses of a contact or of a relation, of the kinds
// given by their letters; appended records are not written.
class TKWQuerySezElAdr : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQuerySezElAdr(TComponent* owner = nullptr);
    ~TKWQuerySezElAdr() override;

    QString IdKontakt() const { return FIdKontakt; }
    void SetIdKontakt(const QString& value);
    QString IdVazby() const { return FIdVazby; }
    void SetIdVazby(const QString& value);
    QString TypyAdres() const { return FTypyAdres; }
    void SetTypyAdres(const QString& value);

    // IDs that are no IDs are refused with ELumraValidValue.
    // Rebuilds the command text from the contact, relation and kinds;
    // without a contact, relation or kind it selects nothing.
    bool Stabilizuj() override;

protected:
    void DoBeforeOpen() override;
    void DoJoinedInsert(QString& condition) override;
    bool HasJoinedInsert() const override { return true; }

private:
    void Zmen(QString& hodnota, const QString& nova);
    QString Podminka() const;

    QString FIdKontakt;
    QString FIdVazby;
    QString FTypyAdres;
};
