#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class TKDatObjekt;
class TKIniFile;
class TKMemIniData;

// How a form keeps its geometry: decided after loading (a sizeable form
// keeps its size, any other nothing), nothing, the client size, or the
// client size and the position.
enum TKMetodaSavePos { k_mpsAuto, k_mpsNone, k_mpsHightWidthOnly, k_mpsHiWiPos };

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
// Only the designed position and the centrings the system's forms use.
enum class TPosition { poDesigned, poScreenCenter, poOwnerFormCenter };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Save mode of the settings at close.
enum TKRezimUkladani : quint8 { k_ruUlozit = 0, k_ruPonechat = 1, k_ruSmazat = 2 };

// The base of every window and dialog of the client. It keeps each user's
// settings of the window (its geometry, and sections of its descendants
// and their toolbars, grids and panels) as ini text in TGLIFK, read when
// the form is loaded and written when it goes; keeps the window on the
// screen's available area; centres a dialog over the window that opened
// it; refuses to close while the program is busy; asks before the last
// independent window closes the program; and derives its help keyword from
// its class name. Descendants build their widgets in their constructor;
// whoever makes a form then calls Loaded() once (what the original did after
// loading the stored form description), which also reads the geometry.
// Modal runs go through the modal runner (ZobrazFormular); the modal result
// is the system's (mrOk 1, mrCancel 2...).
class TKForm : public QDialog {
    Q_OBJECT
public:
    explicit TKForm(QWidget* owner = nullptr, TKMetodaSavePos metoda = k_mpsAuto);
    // A generic window hosting frames (CreateFormProp): the settings name
    // gets the suffix, Escape closes when asked, the title bar shows only
    // the system menu.
    TKForm(QWidget* owner, TKMetodaSavePos metoda, bool zavirejEsc, const QString& kodProFormProp);
    ~TKForm() override;

    // Runs the after-load steps and reads the stored geometry; call once.
    void Loaded();

    // The object a caller hands to the window it opens (not owned; it
    // outlives the window's modal run).
    const TKDatObjekt* KontextovyObjekt() const { return FKontextovyObjekt; }
    void SetKontextovyObjekt(const TKDatObjekt* value) { FKontextovyObjekt = value; }
    int Parametr() const { return FParametr; }
    virtual void NastavParametr(int value) { FParametr = value; }
    quint8 RezimUkladani() const { return FRezimUkladani; }
    void SetRezimUkladani(quint8 value) { FRezimUkladani = value; }
    bool CelaPlocha() const { return FCelaPlocha; }
    void SetCelaPlocha(bool value) { FCelaPlocha = value; }
    TKMetodaSavePos MetodaSavePos() const { return FMetodaSavePos; }
    bool Vycentrovat() const { return FVycentrovat; }
    void SetVycentrovat(bool value) { FVycentrovat = value; }
    QWidget* ReferencniOkno() const { return FReferencniOkno; }
    void SetReferencniOkno(QWidget* value) { FReferencniOkno = value; }
    bool JeSamostatneOkno() const { return FSamostatneOkno; }
    void SetSamostatneOkno(bool value) { FSamostatneOkno = value; }
    bool ZavirejEsc() const { return FZavirejEsc; }
    void SetZavirejEsc(bool value) { FZavirejEsc = value; }
    // The button that Escape clicks when no control took the key (the
    // dialog's cancel button); not owned.
    QAbstractButton* CancelButton() const { return FCancelButton; }
    void SetCancelButton(QAbstractButton* value) { FCancelButton = value; }
    // A stored size was found (callers then skip their own default sizing).
    bool JePoziceNactena() const { return FPoziceNactena; }
    QString KodProFormProp() const { return FKodProFormProp; }
    QString HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const QString& value) { FHelpKeyword = value; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value) { FBorderStyle = value; }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    int ModalResult() const { return result(); }
    // A result other than mrNone closes the form with it.
    void SetModalResult(int value);

    // The class name, or the class name, "-" and KodProFormProp: the key of
    // the settings row and the section of the base's keys.
    QString DejJmenoFormProperty() const;
    // The settings, loaded on first use; null without a session. Read in a
    // constructor, before Loaded(), they are the base class's: descendants
    // read theirs in NactiFormProperty.
    TKIniFile* GetFormProperty();
    // Writes (save mode 0) or deletes (mode 2, or an empty ini) the row.
    void SaveIniToField();
    void VycentrujOkno();
    // Moves the window's frame corner to the point. A hidden window that
    // keeps its native window (a kept viewer) stands by its client area,
    // Qt knowing no frame of it while it is unmapped: it moves by the
    // learned frame further.
    void PresunRam(const QPoint& roh);
    // Places the window (its frame) and keeps it on the available area
    // while it is showing or the form itself places it.
    void SetBounds(int left, int top, int width, int height);
    // The window with its frame: the window manager's once it framed the
    // window, else the learned frame round the window.
    QRect RamOkna() const;
    // The frame's margins: the window's own once framed, else the learned.
    QMargins OkrajeOkna() const;

    virtual void NactiFormProperty();
    virtual void UlozFormProperty();
    // The class code the window works with; empty in the base.
    virtual QString DejKodTridy() const;
    // Whether the window may open now; true in the base.
    static bool LzeOtevrit();
    virtual bool ZobrazujeAviza(const QString& kodTridy) const;
    virtual void ZmenaPreferenci(TKMemIniData* preference, const QString& sekce);

    // The form's part of the application-wide key handling; true when the
    // key was taken.
    virtual bool IsShortCut(QKeyEvent* event);

    std::function<void(TKForm* sender, QKeyEvent* event, bool& handled)> OnShortCut;
    std::function<void(TKForm* sender, bool& canClose)> OnCloseQuery;
    std::function<void(TKForm* sender, TCloseAction& action)> OnClose;
    std::function<void(TKForm* sender)> OnActivate;

    // The area a window is kept in: the width and height that fit, the far
    // edge moved back inside, else the near edge moved forward.
    static QRect UmistiDoOblasti(const QRect& okno, const QRect& oblast);
    // The frame the window manager puts round a window (its title bar
    // above all), learned from the last window shown with one; before any,
    // the style's title bar and borders. A window not mapped yet has no
    // frame of its own, and a window kept on the screen without it reached
    // below the screen by its title bar.
    static QMargins OkrajeRamu();
    static void SetOkrajeRamu(const std::optional<QMargins>& okraje);

    void done(int result) override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    // What the original did after loading the stored form description.
    virtual void DoLoaded();
    virtual bool CloseQuery();
    virtual void DoClose(TCloseAction& action);
    virtual void Activate();
    virtual void DoShow();
    // Whether Escape that no control took closes this window when it is no
    // dialog (a viewer that edits nothing); false in the base.
    virtual bool ZaviraEscape() const;

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class TUmistovani;

    void Vytvor();
    void NastavRezimZPreferenci();
    void PridejPrikazyOkna();
    void ZobrazVelikost();
    QWidget* DejReferencniOkno() const;
    QRect OblastPro(const QRect& okno) const;
    void VejdiSeNaPlochu();
    // Once the window manager framed the shown window: learns the frame and
    // moves the window back inside when its frame reaches out.
    void ZkontrolujRam();
    bool PosledniOknoSmiZavrit();
    // Ctrl+W or Ctrl+F4 that no control took closes a window of its own
    // (not a dialog, not the main window) unless one of its actions
    // carries the key.
    bool ZaviraZkratkou(const QKeyEvent* event) const;
    void OznamZanik();

    const TKDatObjekt* FKontextovyObjekt = nullptr;
    int FParametr = 0;
    std::unique_ptr<TKIniFile> FFormProperty;
    quint8 FRezimUkladani = k_ruPonechat;
    bool FCelaPlocha = false;
    TKMetodaSavePos FMetodaSavePos;
    bool FPrikazyOknaDoplneny = false;
    bool FUmistuje = false;
    bool FRamOveren = false;
    bool FVycentrovat = false;
    QPointer<QWidget> FReferencniOkno;
    bool FSamostatneOkno = false;
    bool FZavirejEsc = false;
    QPointer<QAbstractButton> FCancelButton;
    bool FPoziceNactena = false;
    QString FKodProFormProp;
    QString FHelpKeyword;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TPosition FPosition = TPosition::poDesigned;
    bool FHoly = false;
    bool FNacteno = false;
    bool FZavira = false;
    // Kept at Loaded(): the destructor no longer knows the descendant's class.
    QString FJmenoTridy;
    QString FJmenoFormProperty;
    // The name the settings were read or last written under, and their text
    // then: a save of the same text under the same name sends nothing.
    QString FJmenoNactenehoFormProperty;
    QString FUlozenyFormProperty;
    // Whether the server holds settings of this window as last read or
    // written: empty settings delete a row only when there is one.
    bool FFormPropertyNaServeru = false;
};

// Lets the program process pending events while the busy counter is up.
void ZpracujZpravy();
// Shows the form: modally (through the modal runner) when asked or when a
// modal window is active, answering its result; else shows it and answers 0.
int ZobrazFormular(TKForm* form, bool modalne);
// The open forms that are independent windows.
int PocetSamostatnychOken();
