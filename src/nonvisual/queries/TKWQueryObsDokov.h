#pragma once

#include "nonvisual/queries/TKWQuerySeznamObsahu.h"

#include <QChar>
#include <QString>
#include <memory>

class TDataSet;
class TSQLQuovaDataSet;
struct TKCenaSDph;

// The items (TDOKOV) of one delivery note, order, contract or job: the
// content grid and the batch transfer window of orders list them. The
// statement is the data class's item list of the head's class code, keyed
// and ordered by the item; with a target class it joins the transfer
// proposals that the server prepares in TDOKXX. Items are edited through
// the item row query, never deleted through the list.
class TKWQueryObsDokov : public TKWQuerySeznamObsahu {
    Q_OBJECT
public:
    explicit TKWQueryObsDokov(TComponent* owner = nullptr);

    // The head's class code; any but the six item-keeping kinds is refused
    // (the user is told, then a silent abort).
    void SetKodTridy(const QString& value) override;
    // The current item's ID; setting it locates the item in an open list.
    QString IdRadku() const;
    void SetIdRadku(const QString& id);
    QString IdDokov() const;
    QString IdProdu() const;
    // The item's name, or its product's as the product field shows it
    // when the user may not rename items.
    QString GetNazevRadku() const;
    // 1 received, 2 issued delivery note, 3 supplier, 4 customer,
    // 5 production order, 6 job; 0 for any other class code.
    int DruhHlavicky() const { return FDruhHlavicky; }

    bool PozadujRefr() override;
    bool Stabilizuj() override { return PozadujRefr(); }
    // The document ID (the parameter IdHlava).
    QString GetIdObjektu() override;
    void SetIdObjektu(const QString& value) override;
    // The document as the caller has read it already, with its actor: the
    // list asks for neither again while it lists that document.
    void SetHlava(const TKDatObjekt& hlava, const QString& idAktera);
    // The columns the list reads, separated by commas (its key and its
    // order's among them); empty for all of the class's. A window that
    // shows a few columns then spares the server the computed ones it
    // never shows.
    void SetSloupce(const QString& sloupce);
    // Every row of the list in its order with only the given columns, read
    // whole in one statement: a pass over all rows (the batch form's plan)
    // then costs none of the computed columns it does not ask for.
    std::unique_ptr<TSQLQuovaDataSet> CtiRadky(const QString& sloupce);
    // Recomputes the transfer proposals of all rows (the caller refreshes)
    // or of the current one (the list is read again on it); errors pass to
    // the caller.
    void RefreshDokXX(bool vsechnyRadky, bool natvrdo);

    bool JeDodaciList() const;
    bool JeZakazka() const;
    bool JeSkladovyProdukt();
    Currency DejMnozUser() const override;
    Currency DejCenuUserBezDph() const override;
    Currency DejDphCenyUser() const;
    Currency DejCenuObjedBezDph() const;
    Currency DejDphCenyObjed() const;
    // The ordered price split as the list splits it, of any row that has the
    // list's ZPUS_ZDAN_PRODU and CENA_OBJED_DOKOV.
    static TKCenaSDph CenaObjedRadku(const TKGlobInfo* glob, const TDataSet& radek);
    // The head's actor, also while the list is closed.
    QString DejIdActor() const;

    // The product of the previous or next item, for the product viewer to
    // step through; null at either end and for an item without a product.
    TKDatObjekt* DejPredchoziObjekt(const QString& fieldName) override;
    TKDatObjekt* DejDalsiObjekt(const QString& fieldName) override;
    QString GetTiskSestNadpis() override;
    QString DejIdProUsrInfo() override;
    void PripojFieldy(bool init) override;

protected:
    void DoJoinedDelete() override;
    bool HasJoinedDelete() const override { return true; }

private:
    void NavazTridu();
    void NastavIdHlava();
    TKDatObjekt* DejSousedniProdukt(bool dalsi);
    TKCenaSDph CenaUser() const;
    TKCenaSDph CenaObjed() const;

    QString FIdHlava;
    QString FSloupce;
    // The actor the caller gave with the header (SetHlava); asked otherwise.
    QString FIdActorHlavy;
    bool FActorZnam = false;
    int FDruhHlavicky = 0;
    TField* FldNazev = nullptr;
    TField* FldIdDokov = nullptr;
    TField* FldIdProdu = nullptr;
    TField* FldMnozUser = nullptr;
    TField* FldCenaUser = nullptr;
    TField* FldZpusZdan = nullptr;
    TField* FldCenaObjed = nullptr;
};
