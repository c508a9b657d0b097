#pragma once

#include <QString>
#include <functional>

class QTabWidget;
class QWidget;
class TKDatObjekt;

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
