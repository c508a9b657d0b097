#pragma once

#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "platform/TPersistent.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class TKForm;

// A module window as the requester of a viewer; handed on to the viewer.
class IModulLumra {
public:
    virtual ~IModulLumra();
};

// An open object viewer: what the viewer opener returns and the open-viewer
// item keeps.
class IViewObjct {
public:
    virtual ~IViewObjct();
};

// A quick row editor of the document agendas.
class IQuickRadek {
public:
    virtual ~IQuickRadek();
};

// A window class of a registry: makes a window owned by the given widget
// and, for module windows, says whether one may open now.
struct TKTridaOkna {
    std::function<TKForm*(QWidget* vlastnik)> Vytvor;
    std::function<bool()> LzeOtevrit;
    explicit operator bool() const { return static_cast<bool>(Vytvor); }
};

// A window registry entry: its code, name and window class, and its one open
// window, which it opens or brings back. The window's going clears Okno.
class TKPopiskaOkna : public TPersistent {
public:
    TKPopiskaOkna();
    ~TKPopiskaOkna() override;

    // At most 20 characters.
    QString Kod() const { return FKod; }
    void SetKod(const QString& value) { FKod = value.left(20); }
    QString Nazev;
    TKTridaOkna TridaOkna;
    QString NazevTridyOkna() const { return FNazevTridyOkna; }
    void SetNazevTridyOkna(const QString& value) { FNazevTridyOkna = value.left(20).toUpper(); }
    TKForm* Okno() const;

    // Creates the window when none is open (its owner the given widget, the
    // application when null), restores a minimised one and shows it;
    // refused while the server is down.
    virtual bool OtevriOkno(QWidget* vlastnik = nullptr);

    void AssignTo(TPersistent* dest) const override;
    QString ClassName() const override;

protected:
    // The server is reported down: the message and false.
    bool ServerOdpojen() const;

private:
    QString FKod;
    QString FNazevTridyOkna;
    QPointer<TKForm> FOkno;
};

// Opens the descriptor's window; false with the message when there is none.
bool OtevriOkno(TKPopiskaOkna* popiska, QWidget* vlastnik = nullptr);

// A module window: also refused while its class refuses (a server backup).
class TKPopiskaModulu : public TKPopiskaOkna {
public:
    QString IdObjektu;
    bool Povolen = false;

    bool OtevriOkno(QWidget* vlastnik = nullptr) override;
    QString ClassName() const override;
};

// Whether a module window may open now: not while the server backs up.
bool ModulLzeOtevrit();

// An object viewer's entry.
class TKPopiskaProhlizece : public TKPopiskaOkna {
public:
    QString NazevDruhu = QStringLiteral("Běžný prohlížeč");
    quint8 Rezim = 0;
    bool Vychozi = false;

    QString ClassName() const override;
};

// A folder view's entry: a class code or "*" for the default one.
class TKPopiskaFolderView : public TPersistent {
public:
    QString Kod() const { return FKod; }
    void SetKod(const QString& value) { FKod = value.left(20); }
    TKTridaOkna TridaOkna;
    QString NazevTridyOkna() const { return FNazevTridyOkna; }
    void SetNazevTridyOkna(const QString& value) { FNazevTridyOkna = value.left(20).toUpper(); }

    void AssignTo(TPersistent* dest) const override;
    QString ClassName() const override;

private:
    QString FKod;
    QString FNazevTridyOkna;
};

// The request to open a viewer with what a module window or a list adds.
// Clearing keeps the template filter and the close-after-save flag.
class TKZadostOprohlizec : public TKBaseZadostOprohlizec {
public:
    TKZadostOprohlizec();

    IModulLumra* Modul = nullptr;
    QPointer<QWidget> DockHost;
    bool JakoSablonu = false;
    QString Zalozka;
    QString FiltrProVolbuSablony;
    bool ZavritPoUlozeni = false;

    std::unique_ptr<TKBaseZadostOprohlizec> NovaTehozTypu() const override;
    void Vycistit() override;
    void AssignTo(TPersistent* dest) const override;
    QString ClassName() const override;
};

// The "Objekty" menu's item of an open viewer, through which the viewer
// opener finds the viewer again.
class TTBXItemProhlizec : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;

    QString IdObjektu() const { return FIdObjektu; }
    // Also sets KodTridy from the server (empty for an empty id).
    void SetIdObjektu(const QString& value);
    QPointer<QWidget> Okno;
    IViewObjct* Viewer = nullptr;
    QString IdVazby;
    QString KodTridy() const { return FKodTridy; }

    // The item's caption, hint, state and the viewer's fields.
    void AssignTo(TTBXItemProhlizec& cil) const;

private:
    QString FIdObjektu;
    QString FKodTridy;
};
