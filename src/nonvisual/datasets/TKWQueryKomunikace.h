#pragma once

#include "nonvisual/datasets/TKWQueryTrida.h"

// The class query of communications (letters, questionnaires, calls,
// e-mails): keeps who handles the communication, its deadline and the date
// it was handled in step with the handling relation (role 180 from the
// handler to the communication), which it creates when the communication
// is first given to someone.
class TKWQueryKomunikace : public TKWQueryTrida {
    Q_OBJECT
public:
    explicit TKWQueryKomunikace(TComponent* owner = nullptr);

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;

    // Loads the handling data of the current row.
    void NactiVyrizeni();
    // Open, being edited and without a known handling relation.
    bool MuzeMenitVyrizeni();
    bool JeVyrizovano();
    QString GetIdObchod();
    // Gives the communication to the logged-in user with a deadline a week
    // from today, or takes it away with its deadline.
    void SetVyrizovat(bool ano);
    void SetDtLimitVyrizeni(TDateTime value);
    void SetDtVyrizeni(TDateTime value);

    // The OnChange of ID_OBCHOD_KOMUN.
    virtual void ObchodnikChange(TField* field);

    TField* FldObchodKomun = nullptr;
    bool Vyrizovat = false;
    TDateTime DtLimitVyrizeni = 0;
    TDateTime DtVyrizeni = 0;
    QString IdVazbyVyrizeni;
    bool VyrizeniZmeneno = false;

protected:
    void DoAfterScroll() override;
    void DoAfterRefresh() override;
    void DoBeforeEdit() override;
    void DoOnNewRecord() override;
    void DoPostDependent() override;
    void DoAfterPost() override;
    void DoRollback() override;

private:
    // The handling relation of the handler and this communication; 0 none.
    qint64 NajdiVazbuVyrizeni(const QString& obchodnik);
    void UlozVyrizeni();

    // The relation was created by the post under way (gone on rollback).
    bool FVazbaVytvorena = false;
};

// Questionnaires: communications with no rules of their own.
class TKWQueryDotaznik : public TKWQueryKomunikace {
    Q_OBJECT
public:
    explicit TKWQueryDotaznik(TComponent* owner = nullptr);

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBKODO"); }
};
