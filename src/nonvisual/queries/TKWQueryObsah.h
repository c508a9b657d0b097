#pragma once

#include "nonvisual/queries/TKWQuerySeznamObsahu.h"

#include <QChar>
#include <QString>

// The list of all content rows of one accounting document (TDOKOB with
// their items in TDOKOV) as the content grid, the batch transfer window and
// the content frames show them, over the content tables of the data class
// of KodTridy and the head object's document (parameter IdHlava). With a target class it also shows, beside each row, what the
// server proposes to transfer into a document of that class (TDOKXX). The
// list only reads and deletes rows; rows are made and edited through the
// row query.
class TKWQueryObsah : public TKWQuerySeznamObsahu {
    Q_OBJECT
public:
    explicit TKWQueryObsah(TComponent* owner = nullptr);

    void SetKodTridy(const QString& value) override;

    // The text of the primary key of the current row; writing locates it.
    QString GetIdRadku() const;
    void SetIdRadku(const QString& id);
    QString GetIdDokov() const;
    QString GetNazevRadku() const;


    bool PozadujRefr() override;
    QString GetIdObjektu() override;
    void SetIdObjektu(const QString& value) override;
    // Recomputes the transfer proposals of all rows or of the current one.
    void RefreshDokXX(bool vsechnyRadky, bool natvrdo, bool oddelDoNakladu, bool pouzeVystavene);

    bool JeDodaciList() const;
    bool JeZakazka() const;
    bool JeSkladovyProdukt();
    Currency DejMnozUser() const override;
    Currency DejCenuUserBezDph() const override;
    Currency DejDphCenyUser();
    QString GetTiskSestNadpis() override;
    QString DejIdProUsrInfo() override;
    QString DejIdActor() const;
    void PripojFieldy(bool init) override;

    // Optional fields the viewers format and show; null when the statement
    // has none.
    TField* FldMnozDokob = nullptr;
    TField* FldMnozUser = nullptr;
    TField* FldCenaUser = nullptr;
    TField* FldDecMnoz = nullptr;
    TField* FldDecCena = nullptr;
    TField* FldJednZakl = nullptr;
    TField* FldJednDph = nullptr;
    TField* FldZpusZdan = nullptr;

protected:
    void DoBeforeInsert() override;
    void DoBeforeDelete() override;
    void DoJoinedDelete() override;
    bool HasJoinedInsert() const override { return true; }
    bool HasJoinedDelete() const override { return true; }

private:
    bool NavazTridu();
    QString TextObsahu() const;
    QString SestavPrikaz();
    void SynchronizujDokXX(const QString& idDokladu, const QString& idDokov, bool natvrdo, bool oddelDoNakladu,
                           bool pouzeVystavene);
    void TypujParametryFiltru();
    void NastavKlicARazeni();
    TParam* ParIdHlava();
    bool MaCenuUser() const;
    bool CenaVcetneDph() const;

    TField* FldNazevDokov = nullptr;
    TField* FldKlic = nullptr;
};
