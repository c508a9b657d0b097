#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QWidget;
class TDataSet;
class TKDatObjekt;
class TKIniFile;

// One tab of a viewer whose frame is made the first time the tab is shown
// and kept until the window closes. The frame holds its own copy of the
// object: when the tab is shown for another object (by id) the frame gets
// it, for the same one it refreshes itself only when the tab was marked
// for a refresh.
class TKZalozkaProhlizece {
public:
    // Makes the frame on the tab's page.
    using TVytvor = std::function<QWidget*(QWidget* stranka)>;
    // Hands the frame an object; refreshes it.
    using TNastav = std::function<void(const TKDatObjekt& objekt)>;
    using TObnov = std::function<void()>;

    TKZalozkaProhlizece(QTabWidget* zalozky, const QString& jmeno, const QString& titulek, TVytvor vytvor,
                        TNastav nastav, TObnov obnov);

    // Events given after the constructor (for events that need the tab).
    void SetUdalosti(TNastav nastav, TObnov obnov);

    QWidget* Stranka() const { return FStranka; }
    // Null before the tab was first shown.
    QWidget* Ramec() const { return FRamec; }
    // The tab is shown for the object (a new object without an id too).
    void Zobraz(const TKDatObjekt& objekt);
    // The next showing for the same object refreshes the frame.
    void OznacKObnove() { FObnovit = true; }

private:
    QWidget* FStranka = nullptr;
    QWidget* FRamec = nullptr;
    TVytvor FVytvor;
    TNastav FNastav;
    TObnov FObnov;
    QString FIdObjektu;
    bool FMaObjekt = false;
    bool FObnovit = false;
};

// A tab that an agenda gives a viewer (or a frame) of a lower agenda, such
// as accounting's "Bližší určení" of an organisation or the products'
// "Produkty" of a contact, registered before login under the host's key:
// the viewer's class code ("OBSU" for all contacts, "OBSLPS") or a frame's
// name. The host makes the frame on the tab's first showing with its
// per-user settings, hands it its object as its own tabs do, and lets it
// save its settings before the host closes. A frame that keeps data of the
// object implements IFrameEditace and so follows the viewer's edit and save.
struct TKZalozkaAgendy {
    QString Jmeno;
    QString Titulek;
    std::function<QWidget*(QWidget* stranka, TKIniFile* nastaveni)> Vytvor;
    std::function<void(QWidget* ramec, const TKDatObjekt& objekt)> Nastav;
    std::function<void(QWidget* ramec)> Obnov;
    std::function<void(QWidget* ramec, TKIniFile* nastaveni)> Uloz;
    // Whether the tab shows for the host's object and its row (the viewer's
    // object query, null for a host without one); shown always when null.
    std::function<bool(const TKDatObjekt& objekt, TDataSet* radek)> Zobrazit;
    // Shows the contact's current customer order items (the recapitulation
    // asks for them); null when the tab has none.
    std::function<void(QWidget* ramec)> UkazPolozkyObjednavek;
    // A host over a range of part periods hands it on; true when the range
    // changed (the frame then reads itself again).
    std::function<bool(QWidget* ramec, int idiOd, int idiDo)> NastavObdobi;
    // The frame takes only the range's end: the host disables its start
    // while the tab is shown.
    bool JenKonecObdobi = false;
    // Before the viewer leaves the tab or its object: the frame saves what
    // is pending; false (the user told why) keeps the object. Null lets go.
    std::function<bool(QWidget* ramec)> LzeOpustit;
};

// Registers the tab for the host's key; the hosts show their tabs in the
// order of registration.
void RegistrujZalozkuAgendy(const QString& hostitel, TKZalozkaAgendy zalozka);
// The tabs registered in the current context for the host.
std::vector<const TKZalozkaAgendy*> ZalozkyAgendy(const QString& hostitel);

// The registered tabs of one viewer, made on its page control when the
// viewer is built. The viewer tells them its object's reload and the tab
// change; they keep their frames as TKZalozkaProhlizece does.
class TKZalozkyAgend {
public:
    // `nastaveni` gives the viewer's per-user settings when a frame is made.
    TKZalozkyAgend(QTabWidget* zalozky, const QString& hostitel, std::function<TKIniFile*()> nastaveni);
    ~TKZalozkyAgend();

    const std::vector<std::unique_ptr<TKZalozkaProhlizece>>& Zalozky() const { return FZalozky; }
    // The tab of the name; null for none.
    TKZalozkaProhlizece* Zalozka(const QString& jmeno) const;
    // Shows or hides each tab by its condition; no object hides those with one.
    void NastavViditelnost(const TKDatObjekt* objekt, TDataSet* radek);
    void OznacKObnove();
    // The page control's current tab, when it is one of these, is shown
    // for the object.
    void ZobrazAktualni(const TKDatObjekt& objekt);
    void Uloz(TKIniFile* nastaveni) const;
    // The made frames, but that of the page `zustava` (the one the user
    // stays on, null for none), are asked before they are left; false when
    // one of them keeps its object.
    bool LzeOpustit(const QWidget* zustava = nullptr) const;
    // The first tab that shows order items is made current and shows
    // them; false without such a tab.
    bool UkazPolozkyObjednavek();

private:
    QTabWidget* FStranky;
    std::vector<const TKZalozkaAgendy*> FPopisy;
    std::vector<std::unique_ptr<TKZalozkaProhlizece>> FZalozky;
};
