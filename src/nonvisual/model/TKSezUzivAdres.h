#pragma once

#include "platform/TObject.h"

#include <QString>
#include <QStringList>
#include <vector>

// Kinds of the user's sender addresses.
enum TKDruhAdresy {
    kda_Organizace = 1, // an e-mail address of an organisation the user belongs to
    kda_Vlastni = 2,    // the user's own e-mail address
    kda_DistList = 3,   // an e-mail address of a distribution list
    kda_DatovaSchranka = 4, // a data-box address of a distribution list
};

// The addresses the user may send from, with their kinds and the texts
// shown for them, the default one and the one currently chosen.
class TKSezUzivAdres : public TObject {
public:
    TKSezUzivAdres();
    ~TKSezUzivAdres() override;

    int Count() const { return static_cast<int>(FPolozky.size()); }
    QString Adresa(int index) const { return FPolozky.at(index).Adresa; }
    TKDruhAdresy Druh(int index) const { return FPolozky.at(index).Druh; }
    QString Zobrazeni(int index) const { return FPolozky.at(index).Zobrazeni; }
    QStringList Adresy() const;
    // The display texts in the order of the addresses.
    QStringList SeznamZobrazeni() const;
    // The first position of the address (exact comparison), -1 when missing.
    int IndexOf(const QString& adresa) const;

    // -1 when the list is empty or no address was chosen.
    int VychoziIndex() const { return FVychozi; }
    void SetVychoziIndex(int value) { FVychozi = value; }
    int AktualniIndex() const { return FAktualni; }
    void SetAktualniIndex(int value) { FAktualni = value; }
    // The address at the position; empty outside the list.
    QString AdresaNa(int index) const;

    // An organisation's address shows alone; the others after the owner's name.
    int Pridej(const QString& adresa, TKDruhAdresy druh, const QString& jmenoVlastnika);
    // Empties the list; both positions become -1.
    virtual void Clear();

private:
    struct TPolozka {
        QString Adresa;
        TKDruhAdresy Druh;
        QString Zobrazeni;
    };

    std::vector<TPolozka> FPolozky;
    int FVychozi = -1;
    int FAktualni = -1;
};
