#pragma once

#include "nonvisual/queries/TKWQueryRadekObsahu.h"

#include <functional>

// The id of the paired document chosen among several open documents with
// the variable symbol; empty for none.
using TOnViceVarSymboluEvent = std::function<QString(qint64 varSymbol)>;

// A content row of a money document (cash document, bank statement). The
// row pays or settles a paired document found by its variable symbol; the
// paired document's currency and rate (TPEDOB) turn the row's price model
// into a currency converter: the quantity is the amount in the money
// document's currency, the unit price without VAT the conversion ratio and
// the total without VAT the amount in the paired document's currency.
class TKWQueryRadekObsahuPenDokl : public TKWQueryRadekObsahu {
    Q_OBJECT
public:
    explicit TKWQueryRadekObsahuPenDokl(TComponent* owner = nullptr);
    ~TKWQueryRadekObsahuPenDokl() override;

    // Asked when several open documents carry the row's variable symbol.
    TOnViceVarSymboluEvent OnViceVarSymbolu;

    // MENA_PEDOB of an open row; else the home currency.
    QString GetMenaPedob();
    void SetMenaPedob(const QString& mena);
    // The document's rate over the row's rate; 1 when the money document's
    // currency is the row's.
    double DejPomerKursu();

    void ChangeVarSymbol(TField* field);
    void ChangeMenaPedob(TField* field);
    void ChangeKursPedob(TField* field);
    void IdPardoChange(TField* field) override;
    Currency DejCastkuNM() override;
    void PripojFieldy(bool init) override;

protected:
    // The row's statement (PAR_ID the row): the content row, its item and
    // its payment row; a kind of money document may join its own part.
    virtual QString SqlRadku() const;
    void DoBeforeOpen() override;
    void DoOnNewRecord() override;
    void DoJoinedInsert(QString& condition) override;
    // The ID of a joined part's row (pole): the content row's, which a new
    // row takes in its insert block.
    void ZapisIdRadku(const QString& pole);
    // The payment row follows the content row's block.
    bool PostsInOneStatement() const override { return false; }

private:
    TKWQueryTridaDokla* Doklad() const;
    QString DomaciMena() const;
    QString MenaPedok() const;
    void NastavSql();
    QString NajdiParovanyDoklad(const QString& varSymbol);
    void PrepoctiPomer();

    TField* FldVarsPedob = nullptr;
    TField* FldMenaPedob = nullptr;
    TField* FldKursPedob = nullptr;
    TField* FldKursJednPedob = nullptr;
};
