#pragma once

#include "nonvisual/support/ProduktFixture.h"

#include <QStringList>

// A customer, an issued delivery note of his ("DL-0001") and products
// (a stock product and a service); items are written on the server.
class PolozkyFixture : public ProduktFixture {
protected:
    void SetUp() override;

    QString NovaHlava(const QString& kod, const QString& nazev);
    // An item of a header (in its column of the kind, e.g. ID_DOLIS_DOKOV):
    // the product (none for an empty ID), name, sequence, quantity and
    // ordered price, in state N for sale ("PR").
    QString NovaPolozka(const QString& sloupecHlavy, const QString& hlava, const QString& produkt,
                        const QString& nazev, int poradi, int mnozstvi, int cena);

    test::TRecordingDialog* zpravy = nullptr;
    QString zakaznik;
    QString dodaciList;
    QString papir;
    QString servis;
};
