#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class TKDatObjekt;
class TKVazba;
class TKWQuery;

// The link frame of the related-objects piece: one link of TVAZBY with its
// kind-specific detail, shown and edited inside "Informace o propojení".
class IFrameVazba {
public:
    virtual ~IFrameVazba();
    virtual QWidget* Ramec() = 0;
    // Shows the link; a link that no longer exists is told by the frame.
    virtual void ZobrazVazbu(const QString& idVazby) = 0;
    // What the frame finishes once its window is shown.
    virtual void PriZobrazeni() = 0;
    // Saves or cancels a pending edit; false keeps the window open.
    virtual bool LzeZavrit() = 0;
    // Frees the detail and closes the link.
    virtual void ZavriVazbu() = 0;
    // The detailed data of the link.
    virtual void ActDataObjektu() = 0;
    // The reduced frame of an address box: the header, the pages "Základní"
    // and "Doplňující" and the edit and save buttons hidden, the link shown
    // on its page "Výchozí adresy".
    virtual void ZobrazVychoziAdresy(const QString& idVazby) = 0;

    // The next and the previous link of the list the window was opened from.
    std::function<void()> OnDalsi;
    std::function<void()> OnPredchozi;
};

// The frame of one task-list or calendar link (types 172 and 182).
class IFrameVazbaUkol {
public:
    virtual ~IFrameVazbaUkol();
    virtual QWidget* Ramec() = 0;
    virtual void SetVazba(const TKVazba& vazba) = 0;
    virtual void NovaVazba() = 0;
    virtual void NovaVazbaKalendar(const QString& idA, const QString& idB, const QDateTime& start) = 0;
    virtual void NovaVazbaUkol(const QString& idA, const QString& idB, const QDate& datum) = 0;
    // The time the user clicked in a calendar: the default start of a new link.
    virtual void SetCasKliknuti(const QDateTime& cas) = 0;
    // Edit or new mode.
    virtual bool JeEditace() const = 0;
    // The user changed something in edit or new mode that is not saved yet.
    virtual bool MaZmeny() const = 0;
    // The start and the planned end as the pickers show them (invalid when
    // not given).
    virtual QDateTime Zacatek() const = 0;
    virtual QDateTime Konec() const = 0;
    // The logged-in user is side B of the link or its author.
    virtual bool LzeEditovat() const = 0;
    virtual void Edituj() = 0;
    virtual void Zrus() = 0;
    // Saves the link; a failure is told by the frame and leaves it in its mode.
    virtual void Uloz() = 0;
    // Saves the link of the object just posted: a new link takes the object
    // as its side B.
    virtual void UlozVazbu(const QString& idObjektu) = 0;
    // Reads the shown link again (after a save, in view mode).
    virtual void NactiVazbu() = 0;
    virtual void Tiskni() = 0;
    // Deletes the link; false when it failed (told by the frame).
    virtual bool Smaz() = 0;
    // Empty for a new link not yet saved.
    virtual QString IdVazby() const = 0;
};

// The related-objects frame: every object linked with one object, the
// "Souvisí" card of the viewers and module windows. The host binds it once
// with its object query, rebinds it when its current object changed and
// refreshes it otherwise; it closes it when it closes its data.
class IFrameSouvisi {
public:
    virtual ~IFrameSouvisi();
    virtual QWidget* Ramec() = 0;
    // The first binding; null does nothing.
    virtual void Inicializuj(TKWQuery* queObjekt) = 0;
    // The master is the query's current object; while the query inserts a
    // new record nothing can be linked with it.
    virtual void NastavObjekt(TKWQuery* queObjekt) = 0;
    virtual void RefreshSeznam() = 0;
    virtual void Zavri() = 0;
    // The urgency letter of the list (the first letter of NALEH_VAZBY's value).
    virtual void SetNalehavost(const QString& kod) = 0;
    virtual QString DejNalehavost() const = 0;
    virtual void SetTypVazby(int typ) = 0;
    // The list narrowed to the objects of the class (a code prefix).
    virtual void VyberTridu(const QString& kodTridy) = 0;
};

// The basket window that links the objects in the user's basket with a master.
class IFormLumraBasket {
public:
    virtual ~IFormLumraBasket();
    virtual void SetMaster(const TKDatObjekt& master) = 0;
    // Whether the basket holds objects fit for the class, and for the type.
    virtual bool PrijmeTridu(const QString& kodTridy) = 0;
    virtual bool PrijmeTypVazby(int idTypVazby) = 0;
    virtual void ZobrazModalne() = 0;
};

// The XML preview of one object (an empty id shows a blank page).
class IFrameNahledXML {
public:
    virtual ~IFrameNahledXML();
    virtual QWidget* Ramec() = 0;
    virtual void ZobrazObjekt(const QString& idObjektu) = 0;
};

// The recapitulation of one contact (the contacts' agenda): its order
// figures and what is current and urgent among its links, receivables and
// payables. The flags say what the user may see; they count from the next
// refresh on.
class IFrameKontaktRekapitulace {
public:
    virtual ~IFrameKontaktRekapitulace();
    virtual QWidget* Ramec() = 0;
    // Shows the contact: a copy is kept and every figure counted.
    virtual void SetKontakt(const TKDatObjekt& kontakt) = 0;
    virtual void RefreshData() = 0;
    virtual void SetInfoProdej(bool info) = 0;
    virtual void SetInfoNakup(bool info) = 0;
    virtual void SetInfoEkonom(bool info) = 0;

    // A figure asks for its list: the linked objects of the class, the
    // urgency key '1' for the current ones, '0' for the urgent ones.
    std::function<void(const QString& kodTridy, QChar nalehavost)> OnZobrazSeznam;
    // The count of current order items asks for the items.
    std::function<void()> OnZobrazPolozkyObjednavek;
};

// Where the link windows and the list frames get the frames of other
// pieces: their makers register here (tests give their own). A window
// whose frame has no maker cannot be opened (RamecVazeb raises).
struct TKRamceVazeb {
    static TKRamceVazeb& Current();

    std::function<std::unique_ptr<IFrameVazba>(QWidget* rodic)> FrameVazba;
    std::function<std::unique_ptr<IFrameVazbaUkol>(QWidget* rodic)> FrameVazbaUkol;
    std::function<std::unique_ptr<IFrameSouvisi>(QWidget* rodic)> FrameSouvisi;
    std::function<std::unique_ptr<IFormLumraBasket>(QWidget* vlastnik)> LumraBasket;
    std::function<std::unique_ptr<IFrameNahledXML>(QWidget* rodic)> NahledXML;
    std::function<std::unique_ptr<IFrameKontaktRekapitulace>(QWidget* rodic)> KontaktRekapitulace;
};

[[noreturn]] void NeniRamecVazeb(const char* nazev);

// The frame the maker gives; without a maker an ExceptLumravia naming the frame.
template <class T, class Tvurce>
std::unique_ptr<T> RamecVazeb(const Tvurce& tvurce, QWidget* rodic, const char* nazev)
{
    if (!tvurce)
        NeniRamecVazeb(nazev);
    std::unique_ptr<T> ramec = tvurce(rodic);
    if (!ramec)
        NeniRamecVazeb(nazev);
    return ramec;
}
