#pragma once

#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "platform/TPersistent.h"
#include "visual/forms/IModulLumra.h"
#include "visual/forms/IViewObjct.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class IFolderView;
class TKForm;

// A window class of a registry: makes a window owned by the given widget
// and, for module windows, says whether one may open now; for viewers the
// class-level check of a request before any window exists (false: none is
// made; unset accepts).
struct TKTridaOkna {
    std::function<TKForm*(QWidget* vlastnik)> Vytvor;
    std::function<bool()> LzeOtevrit;
    std::function<bool(TKBaseZadostOprohlizec& zadost)> ZpracujZadost;
    explicit operator bool() const { return static_cast<bool>(Vytvor); }
};

// What every registry entry has: its code, the class of its window and
// that class's name (each at most 20 characters, the name in upper case).
class TKPopiskaTridy : public TPersistent {
public:
    QString Kod() const { return FKod; }
    void SetKod(const QString& value) { FKod = value.left(20); }
    const TKTridaOkna& TridaOkna() const { return FTridaOkna; }
    void SetTridaOkna(TKTridaOkna value) { FTridaOkna = std::move(value); }
    QString NazevTridyOkna() const { return FNazevTridyOkna; }
    void SetNazevTridyOkna(const QString& value) { FNazevTridyOkna = value.left(20).toUpper(); }

    // Copies the code and the window class.
    void AssignTo(TPersistent* dest) const override;

private:
    QString FKod;
    TKTridaOkna FTridaOkna;
    QString FNazevTridyOkna;
};

// A window registry entry: its name besides the code and window class, and
// its one open window, which it opens or brings back. The window's going
// clears Okno.
class TKPopiskaOkna : public TKPopiskaTridy {
public:
    TKPopiskaOkna();
    ~TKPopiskaOkna() override;

    QString Nazev() const { return FNazev; }
    void SetNazev(const QString& value) { FNazev = value; }
    TKForm* Okno() const;

    // Creates the window when none is open (its owner the given widget, the
    // application when null), restores a minimised one and shows it;
    // refused while the server is down.
    virtual bool OtevriOkno(QWidget* vlastnik = nullptr);

    // Copies the code, the window class and the name.
    void AssignTo(TPersistent* dest) const override;
    QString ClassName() const override;

protected:
    // The server is reported down: the message and false.
    bool ServerOdpojen() const;

private:
    QString FNazev;
    QPointer<TKForm> FOkno;
};

// Opens the descriptor's window; false with the message when there is none.
bool OtevriOkno(TKPopiskaOkna* popiska, QWidget* vlastnik = nullptr);

// A module window: also refused while its class refuses (a server backup).
class TKPopiskaModulu : public TKPopiskaOkna {
public:
    QString IdObjektu() const { return FIdObjektu; }
    void SetIdObjektu(const QString& value) { FIdObjektu = value; }
    bool Povolen() const { return FPovolen; }
    void SetPovolen(bool value) { FPovolen = value; }

    bool OtevriOkno(QWidget* vlastnik = nullptr) override;
    QString ClassName() const override;

private:
    QString FIdObjektu;
    bool FPovolen = false;
};

// Whether a module window may open now: not while the server backs up.
bool ModulLzeOtevrit();

// An object viewer's entry.
class TKPopiskaProhlizece : public TKPopiskaOkna {
public:
    QString NazevDruhu() const { return FNazevDruhu; }
    void SetNazevDruhu(const QString& value) { FNazevDruhu = value; }
    quint8 Rezim() const { return FRezim; }
    void SetRezim(quint8 value) { FRezim = value; }
    bool Vychozi() const { return FVychozi; }
    void SetVychozi(bool value) { FVychozi = value; }

    QString ClassName() const override;

private:
    QString FNazevDruhu = QStringLiteral("Běžný prohlížeč");
    quint8 FRezim = 0;
    bool FVychozi = false;
};

// A folder view's entry: a class code or "*" for the default one. Its
// class makes a frame, not a window: the module windows show it.
class TKPopiskaFolderView : public TKPopiskaTridy {
public:
    using TVytvorFrame = std::function<IFolderView*(QWidget* vlastnik)>;

    const TVytvorFrame& VytvorFrame() const { return FVytvorFrame; }
    void SetVytvorFrame(TVytvorFrame value) { FVytvorFrame = std::move(value); }

    // Copies the code, the frame class and its name.
    void AssignTo(TPersistent* dest) const override;
    QString ClassName() const override;

private:
    TVytvorFrame FVytvorFrame;
};

// The request to open a viewer with what a module window or a list adds.
// Clearing keeps the template filter and the close-after-save flag.
class TKZadostOprohlizec : public TKBaseZadostOprohlizec {
public:
    TKZadostOprohlizec();

    // The module window that asks; not owned.
    IModulLumra* Modul() const { return FModul; }
    void SetModul(IModulLumra* value) { FModul = value; }
    QWidget* DockHost() const { return FDockHost; }
    void SetDockHost(QWidget* value) { FDockHost = value; }
    bool JakoSablonu() const { return FJakoSablonu; }
    void SetJakoSablonu(bool value) { FJakoSablonu = value; }
    QString Zalozka() const { return FZalozka; }
    void SetZalozka(const QString& value) { FZalozka = value; }
    QString FiltrProVolbuSablony() const { return FFiltrProVolbuSablony; }
    void SetFiltrProVolbuSablony(const QString& value) { FFiltrProVolbuSablony = value; }
    bool ZavritPoUlozeni() const { return FZavritPoUlozeni; }
    void SetZavritPoUlozeni(bool value) { FZavritPoUlozeni = value; }

    std::unique_ptr<TKBaseZadostOprohlizec> NovaTehozTypu() const override;
    void Vycistit() override;
    void AssignTo(TPersistent* dest) const override;
    QString ClassName() const override;

private:
    IModulLumra* FModul = nullptr;
    QPointer<QWidget> FDockHost;
    bool FJakoSablonu = false;
    QString FZalozka;
    QString FFiltrProVolbuSablony;
    bool FZavritPoUlozeni = false;
};

// The "Objekty" menu's item of an open viewer, through which the viewer
// opener finds the viewer again.
class TTBXItemProhlizec : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;

    QString IdObjektu() const { return FIdObjektu; }
    // KodTridy then comes from the server when first read (empty for an
    // empty id), unless SetObjekt gives it before.
    void SetIdObjektu(const QString& value);
    // The object with the class its window knows: nothing is asked.
    void SetObjekt(const QString& idObjektu, const QString& kodTridy);
    QString KodTridy() const;
    QWidget* Okno() const { return FOkno; }
    void SetOkno(QWidget* value) { FOkno = value; }
    // The viewer the item stands for; not owned.
    IViewObjct* Viewer() const { return FViewer; }
    void SetViewer(IViewObjct* value) { FViewer = value; }
    QString IdVazby() const { return FIdVazby; }
    void SetIdVazby(const QString& value) { FIdVazby = value; }

    // The item's caption, hint, state and the viewer's fields.
    void AssignTo(TTBXItemProhlizec& cil) const;

private:
    QString FIdObjektu;
    mutable QString FKodTridy;
    // FKodTridy is to be asked for FIdObjektu.
    mutable bool FZjistitTridu = false;
    QPointer<QWidget> FOkno;
    IViewObjct* FViewer = nullptr;
    QString FIdVazby;
};
