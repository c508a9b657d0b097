#pragma once

#include "app/orders/model/KCinnostiObjednavek.h"
#include "visual/actions/TKActCinnost.h"

#include <QPointer>

class TSQLQuovaDataSet;

// The activities of orders that the viewers offer for the current order.
// Each decides when it is offered from the order's state words in the
// contract family's class query; for another dataset the confirmations
// are off and the others keep their flag.

// The base of the three row confirmations: the dialog, then the rows'
// confirmation, the number at the counter-party (where the kind has one)
// and the order's change notice in one transaction.
class TKActCinnostPotvrzeniRadku : public TKActCinnost {
    Q_OBJECT
public:
    bool ExecuteCinnost() override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;

protected:
    TKActCinnostPotvrzeniRadku(TComponent* owner, const QString& kodTridy, bool sCislem, bool vzdy);

private:
    bool FSCislem;
    bool FVzdy;
};

// "Označit položky jako potvrzené" of a customer order.
class TKActCinnPotvrPolozOz : public TKActCinnostPotvrzeniRadku {
    Q_OBJECT
public:
    explicit TKActCinnPotvrPolozOz(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

namespace ObjednavkaDodavateli {
// "Označit položky jako potvrzené" of a supplier order.
class TKActCinnPotvrPolozOd : public TKActCinnostPotvrzeniRadku {
    Q_OBJECT
public:
    explicit TKActCinnPotvrPolozOd(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};
} // namespace ObjednavkaDodavateli

namespace ObjednavkaVyroby {
// The same activity code for a production order: always offered, without
// the number at the counter-party.
class TKActCinnPotvrPolozOd : public TKActCinnostPotvrzeniRadku {
    Q_OBJECT
public:
    explicit TKActCinnPotvrPolozOd(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};
} // namespace ObjednavkaVyroby

// "Nastavit ceník.ceny u položek objednávky": the unfinished rows of a
// customer or supplier order get the current price-list prices times a
// coefficient.
class TKActCinnostResCenyCenikObj : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostResCenyCenikObj(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
};

// The cancellation of an order of a kind, and its reversal.
class TKActCinnostStornoObj : public TKActCinnost {
    Q_OBJECT
public:
    bool ExecuteCinnost() override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    TDruhObjednavky Druh() const { return FDruh; }

protected:
    TKActCinnostStornoObj(TComponent* owner, TDruhObjednavky druh);

private:
    TDruhObjednavky FDruh;
};

class TKActCinnostStornoObjZak : public TKActCinnostStornoObj {
    Q_OBJECT
public:
    explicit TKActCinnostStornoObjZak(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

class TKActCinnostStornoObjDod : public TKActCinnostStornoObj {
    Q_OBJECT
public:
    explicit TKActCinnostStornoObjDod(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

class TKActCinnostStornoObjVyr : public TKActCinnostStornoObj {
    Q_OBJECT
public:
    explicit TKActCinnostStornoObjVyr(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
};

// "Likvidace nevypořádaných položek" of an accepted customer order.
class TKActCinnostLikvPolozObjZak : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostLikvPolozObjZak(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
};

// "Export položek do Objednávky výroby": the customer order's rows into a
// new production order (its viewer offers the copy) or a chosen one.
class TKActCinnExportToObjVyrob : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnExportToObjVyrob(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// "Import položek z Objednávky od zákazníka" into this production order.
class TKActCinnImportFromObjZakaz : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnImportFromObjZakaz(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// "Generovat položky pro výr.spotř., polotovary, ...": the consumption rows
// of a production order by its products' bills of material.
class TKActCinnDelejDokovSpotrebu : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnDelejDokovSpotrebu(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// "Zpracování odvolávky": a call-off compared with the customer order.
class TKActCinnostZpracOdvolavku : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostZpracOdvolavku(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};

// The rows of an order into its delivery notes and other targets through
// the batch form: "Zpracování expedice" of a customer order, "Zpracování
// příjmu" of a supplier order, receipt and issue of a production order.
// Offered by the order's state; an order not accepted yet is refused.
// The order's record of the dataset the activity follows stays locked
// while the form is open; a lock refused runs nothing.
class TKActCinnostZapisDavkyObj : public TKActCinnost {
    Q_OBJECT
public:
    TKActCinnostZapisDavkyObj(TComponent* owner, const QString& kodTridy, const QString& kod, const QString& caption,
                              QChar smer, bool prava);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;

private:
    QChar FSmer;
    QPointer<TSQLQuovaDataSet> FDataSet;
};

// Registers every order activity with the application.
// After the first save of a new document with rows: its prices rewritten
// by the price lists as the setting OBPD/RESET_CEN_NOVY_DOKL says ('A'
// always, 'V' after a question, else never); a failure is reported and
// the document stays saved.
void NabidniCenikoveCeny(const QString& idDokladu, int pocetRadku);

void RegistrujCinnostiObjednavek();
