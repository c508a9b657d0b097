#pragma once

#include "visual/controls/TKDataControl.h"

#include <QObject>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class TDbZakl;
class TKDatObjekt;
class TKalkDialog;
class TPrelozFieldDialog;

// The object a tool acts on: its id and class, with the id of its actor
// when one is known.
struct TCilNastroje {
    QString IdObjektu;
    QString IdActor;
};

// The global tools that act on whatever control has the focus in the active
// window: the calculator into the focused edit, the refresh of the focused
// data source and its information window, the dictionary viewer of the
// focused field, the user information views of the focused object, the
// field translation, the client log level and the rewrite of the stored
// class queries. One for the run, kept in the process context; its actions
// carry the names the action catalogue lists them by.
class TNastrojePrvku : public QObject {
    Q_OBJECT
public:
    explicit TNastrojePrvku(TDbZakl& dbZakl);
    ~TNastrojePrvku() override;

    // The current context's tools, or null.
    static TNastrojePrvku* Find();

    QAction* ActKalkulator() const { return FActKalkulator; }
    QAction* ActQueRefresh() const { return FActQueRefresh; }
    QAction* ActVlastnostiTabulky() const { return FActVlastnostiTabulky; }
    QAction* ActViewField() const { return FActViewField; }
    QAction* ItMenuKonfigHintTechNaz() const { return FItMenuKonfigHintTechNaz; }
    QAction* ActUserInfoObjView() const { return FActUserInfoObjView; }
    QAction* ActUserInfoObjViewAkter() const { return FActUserInfoObjViewAkter; }
    QAction* ActCfgDbgClientLevel() const { return FActCfgDbgClientLevel; }
    QAction* ActRefrDotazyDatTrid() const { return FActRefrDotazyDatTrid; }
    // The field translation popup of the data controls, "Přeložit" its item.
    QMenu* PopMnPrelozField() const { return FPopMnPrelozField; }
    QAction* KXItemPrelozField() const { return FKXItemPrelozField; }
    TKalkDialog& KalkDialog() const { return *FKalk; }
    TPrelozFieldDialog& PrelozFieldDialog() const { return *FPreloz; }

    // What the focused control shows: a data control's binding, else a
    // grid's dataset and selected column.
    static TKVazbaDat DejAktivniObjekt();
    // The same of the given control (or a grid around it).
    static TKVazbaDat DejObjektPrvku(QWidget* prvek);
    // The dictionary's entry of the binding: its own, else the one of its
    // field's name; null when the dictionary does not know it.
    const TWbField* DejPoleSlovniku(const TKVazbaDat& vazba) const;
    // The number the calculator starts from: the selected text of an edit
    // or memo, 0 when it is none or not a number.
    static double PocatecniHodnota(QWidget* prvek);
    // Puts the text in place of the control's selection when the control
    // takes it: an edit, memo or rich edit that is not read-only, a data
    // control only while its dataset edits or inserts. False when refused.
    static bool VlozDoPrvku(QWidget* prvek, const QString& text);

    void ActKalkulatorExecute();
    void ActQueRefreshExecute();
    // AltGr held (the modifiers of the key that triggered it) types a
    // backslash into the focused control instead.
    void ActVlastnostiTabulkyExecute(Qt::KeyboardModifiers modifikatory);
    void ActViewFieldExecute();
    void ItMenuKonfigHintTechNazClick();
    // After login: the hint switch checked for developers, the field
    // viewer's short-cut as the rule says.
    void PoPrihlaseni();
    void ActUserInfoObjViewExecute(bool akter);
    // The procedure of the class or of its nearest parent, empty when none;
    // raises when the catalogue answers a name that is no identifier.
    static QString DejProceduruInfo(TDbZakl& dbZakl, const QString& kodTridy);
    // "Přeložit" over the focused control.
    void PopMnPrelozFieldPopup();
    // "Přeložit" over the control whose context menu opens: enabled for a
    // translatable field of an object, the dialog given both.
    void PripravPreklad(QWidget* prvek);
    void KXItemPrelozFieldClick();
    void ActCfgDbgClientLevelExecute();
    void ActRefrDotazyDatTridExecute();
    // Whether the field viewer may be used without the developer right:
    // the hints show technical names and the global setting
    // "PROHLIZEC_FIELDU_VSEM" of "LUMRAVIA" allows it on this installation.
    bool ProhlizecFielduPovolen() const;

private:
    QAction* Akce(const QString& jmeno, const QString& text, const QKeySequence& klavesa);
    // The focused object and actor; empty when none is known.
    TCilNastroje NajdiCil() const;
    void NastavKlavesuProhlizece();

    TDbZakl& FDbZakl;
    std::unique_ptr<TKalkDialog> FKalk;
    std::unique_ptr<TPrelozFieldDialog> FPreloz;
    QAction* FActKalkulator = nullptr;
    QAction* FActQueRefresh = nullptr;
    QAction* FActVlastnostiTabulky = nullptr;
    QAction* FActViewField = nullptr;
    QAction* FItMenuKonfigHintTechNaz = nullptr;
    QAction* FActUserInfoObjView = nullptr;
    QAction* FActUserInfoObjViewAkter = nullptr;
    QAction* FActCfgDbgClientLevel = nullptr;
    QAction* FActRefrDotazyDatTrid = nullptr;
    QMenu* FPopMnPrelozField = nullptr;
    QAction* FKXItemPrelozField = nullptr;
};
