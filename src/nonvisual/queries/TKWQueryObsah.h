#pragma once

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/Currency.h"

#include <QChar>
#include <QString>
#include <memory>

class TKDatObjekt;

// The list of all content rows of one accounting document (TDOKOB with
// their items in TDOKOV) as the content grid, the batch transfer window and
// the content frames show them, over the content tables of the data class
// of KodTridy and the head object's document (parameter IdHlava). With a target class it also shows, beside each row, what the
// server proposes to transfer into a document of that class (TDOKXX). The
// list only reads and deletes rows; rows are made and edited through the
// row query.
class TKWQueryObsah : public TKWQuery {
    Q_OBJECT
public:
    explicit TKWQueryObsah(TComponent* owner = nullptr);
    ~TKWQueryObsah() override;

    QString GetKodTridy() override { return FKodTridy; }
    void SetKodTridy(const QString& value) override;
    void SetFilterVybPole(const QString& value) override;
    QString TridaCilDokl() const { return FTridaCilDokl; }
    void SetTridaCilDokl(const QString& value);

    // The text of the primary key of the current row; writing locates it.
    QString GetIdRadku() const;
    void SetIdRadku(const QString& id);
    QString GetIdDokov() const;
    QString GetNazevRadku() const;

    // The document whose content is listed.
    TKDatObjekt* Hlava() const { return FHlava.get(); }
    // Transfer mode: 0 quantities and prices, 1 valuation, 2 distribution.
    qint8 Rezim = 0;
    // The amount distributed in mode 2.
    Currency Castka;
    // "C" distributes by money, "M" by quantity.
    QChar MetodaRozdel = QLatin1Char('C');

    // Builds the statement once per class, filter, target and document;
    // whether it is settled.
    bool PozadujRefr();
    QString GetIdObjektu() override;
    void SetIdObjektu(const QString& value) override;
    // Recomputes the transfer proposals of all rows or of the current one.
    void RefreshDokXX(bool vsechnyRadky, bool natvrdo, bool oddelDoNakladu, bool pouzeVystavene);

    bool JeDodaciList() const;
    bool JeZakazka() const;
    bool JeSkladovyProdukt();
    Currency DejMnozUser();
    Currency DejCenuUserBezDph();
    Currency DejDphCenyUser();
    bool JeRadekVybran();
    QChar DejRezimZnak() const;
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
    void Loaded() override;
    void DoBeforeInsert() override;
    void DoBeforeDelete() override;
    void DoJoinedDelete() override;
    bool HasJoinedInsert() const override { return true; }
    bool HasJoinedDelete() const override { return true; }

private:
    void ZmenNastaveni(QString& ulozena, const QString& value);
    bool NavazTridu();
    QString TextObsahu() const;
    QString SestavPrikaz();
    void SynchronizujDokXX(const QString& idDokladu, const QString& idDokov, bool natvrdo, bool oddelDoNakladu,
                           bool pouzeVystavene);
    void TypujParametryFiltru();
    void NastavKlicARazeni();
    TParam* ParIdHlava();
    bool MaCenuUser();
    bool CenaVcetneDph();

    QString FKodTridy;
    QString FTridaCilDokl;
    std::unique_ptr<TKDatObjekt> FHlava;
    TField* FldNazevDokov = nullptr;
    TField* FldKlic = nullptr;
};
