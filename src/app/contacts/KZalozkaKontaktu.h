#pragma once

#include <QString>
#include <functional>
#include <vector>

class QTabWidget;
class QWidget;
class TKDatObjekt;
class TKIniFile;

// One tab of the contact viewer whose frame is made the first time the tab
// is shown and kept until the window closes. The frame holds its own copy
// of the contact: when the tab is shown for another contact (by id) the
// frame gets it, for the same one it refreshes itself only when the tab
// was marked for a refresh.
class TKZalozkaKontaktu {
public:
    // Makes the frame on the tab's page.
    using TVytvor = std::function<QWidget*(QWidget* stranka)>;
    // Hands the frame a contact; refreshes it.
    using TNastav = std::function<void(const TKDatObjekt& kontakt)>;
    using TObnov = std::function<void()>;

    TKZalozkaKontaktu(QTabWidget* zalozky, const QString& jmeno, const QString& titulek, TVytvor vytvor,
                      TNastav nastav, TObnov obnov);

    // Events given after the constructor (for events that need the tab).
    void SetUdalosti(TNastav nastav, TObnov obnov);

    QWidget* Stranka() const { return FStranka; }
    // Null before the tab was first shown.
    QWidget* Ramec() const { return FRamec; }
    // The tab is shown for the contact (a new contact without an id too).
    void Zobraz(const TKDatObjekt& kontakt);
    // The next showing for the same contact refreshes the frame.
    void OznacKObnove() { FObnovit = true; }

private:
    QWidget* FStranka = nullptr;
    QWidget* FRamec = nullptr;
    TVytvor FVytvor;
    TNastav FNastav;
    TObnov FObnov;
    QString FIdKontaktu;
    bool FMaKontakt = false;
    bool FObnovit = false;
};

// A tab that an agenda above the contacts gives the contact viewer (such
// as the products' "Produkty"), registered before login. The viewer makes
// the frame on the tab's first showing with its per-user settings, hands it
// the contact as its own tabs do, and lets it save its settings before the
// viewer closes.
struct TKZalozkaAgendy {
    QString Jmeno;
    QString Titulek;
    std::function<QWidget*(QWidget* stranka, TKIniFile* nastaveni)> Vytvor;
    std::function<void(QWidget* ramec, const TKDatObjekt& kontakt)> Nastav;
    std::function<void(QWidget* ramec)> Obnov;
    std::function<void(QWidget* ramec, TKIniFile* nastaveni)> Uloz;
    // Shows the contact's current customer order items (the recapitulation
    // asks for them); null when the tab has none.
    std::function<void(QWidget* ramec)> UkazPolozkyObjednavek;
};

// The tabs registered in the current context, in the order of registration.
void RegistrujZalozkuKontaktu(TKZalozkaAgendy zalozka);
const std::vector<TKZalozkaAgendy>& ZalozkyAgend();
