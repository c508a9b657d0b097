#pragma once

#include "nonvisual/support/ProduktFixture.h"

#include <QStringList>
#include <deque>

// The user's dialog of the item tests: records the information messages,
// errors and yes/no questions (each text with its object ID) and answers
// the questions from a list, No when the list is empty.
class TPolozkyDialog : public TKBaseDialog {
public:
    qint16 MsgInfo(const QString& zprava, const QString& idObjct, qint32, qint32, kve_Vaznost vaznost,
                   const QString&) override;
    qint16 MsgError(const QString& zprava, const QString& idObjct, qint32, kve_Vaznost vaznost,
                    const QString&) override;
    qint16 MsgConfirm(const QString& zprava, const QString& idObjct, qint32, qint32, kve_Vaznost vaznost,
                      const QString&) override;

    // "kind|object|severity|text", kind "I", "E" or "Q".
    QStringList Zpravy;
    std::deque<qint16> Odpovedi;
};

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

    TPolozkyDialog* zpravy = nullptr;
    QString zakaznik;
    QString dodaciList;
    QString papir;
    QString servis;
};
