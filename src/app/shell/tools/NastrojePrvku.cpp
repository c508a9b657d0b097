/*
 * Builds the global actions and the translation popup, then runs each tool against what is focused
 * when it triggers. Handlers that need data resolve the focused widget to a TKVazbaDat, then take
 * from it a dataset, an object id or a dictionary entry. Object tools fall back to the active
 * viewer window or module when the focus gives no id. The dictionary's technical-name flag is
 * shared state: the hint item's check mark and the field viewer's short-cut are both derived from
 * it, so they are recomputed after login and after each switch. The translation dialog has to be
 * filled by PripravPreklad before its menu item opens it.
 */
#include "app/shell/tools/NastrojePrvku.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/KVlastniciVlastnosti.h"
#include "app/shell/tools/FrmPrelozField.h"
#include "dbkit/TSQLQuovaStoredProc.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/IObcerstveniPrvku.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/dialogs/TKalkDialog.h"
#include "visual/dialogs/TMemoTiskDialog.h"
#include "visual/forms/IViewObjct.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/FrmTiskManazer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>

namespace {


// The selected text of an edit or memo; null for any other control.
QString VybranyText(QWidget* prvek)
{
    if (auto* edit = qobject_cast<QLineEdit*>(prvek))
        return edit->selectedText();
    // A text cursor separates the lines of a selection with U+2029 instead of a newline, so text
    // selected across two lines does not parse as a number in PocatecniHodnota.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(prvek))
        return memo->textCursor().selectedText();
    if (auto* rich = qobject_cast<QTextEdit*>(prvek))
        return rich->textCursor().selectedText();
    return {};
}

// Any control that is not one of the three editor types counts as read-only. VlozDoPrvku relies on
// this to refuse buttons, grids and the like before it reaches its insert branches.
bool JenCteni(QWidget* prvek)
{
    if (auto* edit = qobject_cast<QLineEdit*>(prvek))
        return edit->isReadOnly();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(prvek))
        return memo->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(prvek))
        return rich->isReadOnly();
    return true;
}

// A control without a data source, or with a source that has no dataset, counts as not editing, so
// nothing is inserted into it.
bool DatasetEdituje(const TKDataControl& control)
{
    const TDataSource* zdroj = control.DataSource();
    const TDataSet* data = zdroj ? zdroj->DataSet() : nullptr;
    return data && (data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert);
}

// The current object of a query of the system: an object list or class
// query knows it, any other query names it by its ID_OBJCT column.
QString IdObjektuDotazu(TKWQuery& query)
{
    // Without an open query and a row in it there is no current object, so the id columns are not
    // touched.
    if (!query.Active() || query.IsEmpty())
        return {};
    const QString id = query.GetIdObjektu();
    if (!id.isEmpty())
        return id;
    const TField* pole = query.FindField(QStringLiteral("ID_OBJCT"));
    return pole ? pole->AsString() : QString();
}

// Null while no window of the application is active; the dynamic_casts made on the result then
// give null as well.
QWidget* AktivniOkno()
{
    return QApplication::activeWindow();
}

IViewObjct* AktivniProhlizec()
{
    return dynamic_cast<IViewObjct*>(AktivniOkno());
}

} // namespace

// The actions belong to this object through Akce, and the two dialogs are created once and reused
// by every call. The menu gets no parent, because a QMenu accepts only a widget as parent and this
// class is a plain QObject; the destructor therefore deletes it.
TNastrojePrvku::TNastrojePrvku(TDbZakl& dbZakl)
    : FDbZakl(dbZakl), FKalk(std::make_unique<TKalkDialog>()), FPreloz(std::make_unique<TPrelozFieldDialog>())
{
    FActKalkulator = Akce(QStringLiteral("ActKalkulator"), QStringLiteral("Kalkulátor"), QKeySequence(QStringLiteral("Ctrl+O")));
    connect(FActKalkulator, &QAction::triggered, this, &TNastrojePrvku::ActKalkulatorExecute);
    FActQueRefresh = Akce(QStringLiteral("ActQueRefresh"), QStringLiteral("Obnovit"), QKeySequence(Qt::Key_F5));
    connect(FActQueRefresh, &QAction::triggered, this, &TNastrojePrvku::ActQueRefreshExecute);
    FActVlastnostiTabulky = Akce(QStringLiteral("ActVlastnostiTabulky"), QStringLiteral("Vlastnosti datového zdroje"),
                                 QKeySequence(QStringLiteral("Ctrl+Alt+Q")));
    // The triggered signal does not carry the modifiers, so they are read at the moment it fires;
    // the handler needs them to recognise AltGr.
    connect(FActVlastnostiTabulky, &QAction::triggered, this,
            [this] { ActVlastnostiTabulkyExecute(QGuiApplication::keyboardModifiers()); });
    // Created without a short-cut: NastavKlavesuProhlizece assigns or removes Shift+F1 according
    // to the user's rights.
    FActViewField = Akce(QStringLiteral("ActViewField"), QStringLiteral("Prohlížeč fieldu"), {});
    connect(FActViewField, &QAction::triggered, this, &TNastrojePrvku::ActViewFieldExecute);
    FItMenuKonfigHintTechNaz =
        Akce(QStringLiteral("ItMenuKonfigHintTechNaz"), QStringLiteral("Řádková nápověda včetně FieldName"), {});
    // Qt flips the check mark itself before it emits triggered. The handler then flips the
    // dictionary's flag and sets the mark again from that flag, so the flag decides what is shown.
    FItMenuKonfigHintTechNaz->setCheckable(true);
    connect(FItMenuKonfigHintTechNaz, &QAction::triggered, this, &TNastrojePrvku::ItMenuKonfigHintTechNazClick);
    FActUserInfoObjView = Akce(QStringLiteral("ActUserInfoObjView"), QStringLiteral("Zobrazit uživ.info o objektu"),
                               QKeySequence(QStringLiteral("Ctrl+I")));
    // Both information actions share one handler; the argument chooses between the object itself
    // and its actor.
    connect(FActUserInfoObjView, &QAction::triggered, this, [this] { ActUserInfoObjViewExecute(false); });
    FActUserInfoObjViewAkter = Akce(QStringLiteral("ActUserInfoObjViewAkter"),
                                    QStringLiteral("Zobrazit uživ.info o aktérovi objektu"),
                                    QKeySequence(QStringLiteral("Shift+Ctrl+I")));
    connect(FActUserInfoObjViewAkter, &QAction::triggered, this, [this] { ActUserInfoObjViewExecute(true); });
    FActCfgDbgClientLevel =
        Akce(QStringLiteral("ActCfgDbgClientLevel"), QStringLiteral("Úroveň DbgLogWriteClientLevel"), {});
    connect(FActCfgDbgClientLevel, &QAction::triggered, this, &TNastrojePrvku::ActCfgDbgClientLevelExecute);
    FActRefrDotazyDatTrid = Akce(QStringLiteral("ActRefrDotazyDatTrid"),
                                 QStringLiteral("Přepis SQL dotazů všech tříd v TSMTRI"), {});
    connect(FActRefrDotazyDatTrid, &QAction::triggered, this, &TNastrojePrvku::ActRefrDotazyDatTridExecute);

    FPopMnPrelozField = new QMenu();
    FPopMnPrelozField->setObjectName(QStringLiteral("PopMnPrelozField"));
    FKXItemPrelozField = FPopMnPrelozField->addAction(QStringLiteral("Přeložit"));
    FKXItemPrelozField->setObjectName(QStringLiteral("KXItemPrelozField"));
    // aboutToShow fires before the menu appears, so the item is already enabled or disabled for
    // the current control when the user sees it.
    connect(FPopMnPrelozField, &QMenu::aboutToShow, this, &TNastrojePrvku::PopMnPrelozFieldPopup);
    connect(FKXItemPrelozField, &QAction::triggered, this, &TNastrojePrvku::KXItemPrelozFieldClick);
}

TNastrojePrvku::~TNastrojePrvku()
{
    // Deletes the "Přeložit" item too, since addAction made the menu its owner.
    delete FPopMnPrelozField;
}

TNastrojePrvku* TNastrojePrvku::Find()
{
    return TAppContext::Current().Find<TNastrojePrvku>();
}

// The new action is a child of this object and is freed with it. An empty key sequence leaves it
// without a short-cut.
QAction* TNastrojePrvku::Akce(const QString& jmeno, const QString& text, const QKeySequence& klavesa)
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(jmeno);
    akce->setShortcut(klavesa);
    // The tools act on the focused control of whichever window is active.
    akce->setShortcutContext(Qt::ApplicationShortcut);
    return akce;
}

// ---- The focused control -----------------------------------------------------------

TKVazbaDat TNastrojePrvku::DejAktivniObjekt()
{
    return DejObjektPrvku(QApplication::focusWidget());
}

// A data control answers for itself. Otherwise the walk goes up through the parents, because the
// focus inside a grid can sit on one of its child widgets. The nearest grid ends the search: when
// it has no dataset the result is an empty binding, and grids further out are not tried.
TKVazbaDat TNastrojePrvku::DejObjektPrvku(QWidget* prvek)
{
    if (const TKDataControl* control = TKDataControl::Z(prvek))
        return control->DejDataset();
    for (QWidget* w = prvek; w; w = w->parentWidget())
        if (auto* mrizka = qobject_cast<TKDBGrid*>(w)) {
            TKVazbaDat vazba;
            if (TDataSource* zdroj = mrizka->DataSource(); zdroj && zdroj->DataSet()) {
                vazba.Druh = 1;
                vazba.DataSet = zdroj->DataSet();
                vazba.Field = mrizka->SelectedField();
            }
            return vazba;
        }
    return {};
}

// The binding's own entry wins. The first test also covers a binding with neither entry nor field,
// where returning WbField means returning null; only a binding with a field alone reaches the
// lookup by name.
const TWbField* TNastrojePrvku::DejPoleSlovniku(const TKVazbaDat& vazba) const
{
    if (vazba.WbField || !vazba.Field)
        return vazba.WbField;
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&FDbZakl.WDbLumravia());
    return slovnik ? slovnik->DejField(vazba.Field->FieldName()) : nullptr;
}

// Accepts a decimal comma as well as a point: " 12,5 " is trimmed, becomes "12.5" and gives 12.5.
// Thousands separators are not understood: "1.234,5" turns into "1.234.5", fails to parse and
// gives 0.
double TNastrojePrvku::PocatecniHodnota(QWidget* prvek)
{
    bool cislo = false;
    const double hodnota = VybranyText(prvek).trimmed().replace(u',', u'.').toDouble(&cislo);
    return cislo ? hodnota : 0;
}

// The refusals run from the widget to the data: first the editor's own read-only state, then the
// ReadOnly of the data-bound edit or memo, and last the state of the dataset. A control that is
// not data-bound skips the later tests.
bool TNastrojePrvku::VlozDoPrvku(QWidget* prvek, const QString& text)
{
    if (!prvek || JenCteni(prvek))
        return false;
    if (auto* dbEdit = qobject_cast<TKDBEdit*>(prvek); dbEdit && dbEdit->ReadOnly())
        return false;
    if (auto* dbMemo = dynamic_cast<TKDBMemo*>(prvek); dbMemo && dbMemo->ReadOnly())
        return false;
    // Text put into a data control while its dataset only browses would not belong to any edit of
    // the record.
    if (const TKDataControl* control = TKDataControl::Z(prvek); control && !DatasetEdituje(*control))
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(prvek))
        edit->insert(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(prvek))
        memo->insertPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(prvek))
        rich->insertPlainText(text);
    // One of the three branches has surely run by now, because JenCteni turned away every other
    // type of control.
    return true;
}

// Tries the sources of an id in a fixed order: the focused query, then an active viewer window,
// then the active module. When a viewer is active the module is not asked, even if the viewer's id
// is empty. The result may have both ids empty, so callers test IdObjektu first.
TCilNastroje TNastrojePrvku::NajdiCil() const
{
    TCilNastroje cil;
    const TKVazbaDat vazba = DejAktivniObjekt();
    // The cast gives null both for no dataset and for a dataset of another kind; either way the id
    // stays empty and the fallbacks below take over.
    if (auto* query = dynamic_cast<TKWQuery*>(vazba.DataSet))
        cil.IdObjektu = IdObjektuDotazu(*query);
    if (cil.IdObjektu.isEmpty()) {
        if (IViewObjct* prohlizec = AktivniProhlizec())
            cil.IdObjektu = prohlizec->GetAktObj()->GetIdObjektu();
        else if (auto* modul = dynamic_cast<TFormModulCW*>(FDbZakl.AktivniModul()); modul && modul->AktObjekt())
            cil.IdObjektu = modul->AktObjekt()->GetIdObjektu();
    }
    if (!cil.IdObjektu.isEmpty()) {
        TKDatObjekt objekt;
        // If the object cannot be loaded, its id is still returned and only the actor stays empty.
        if (objekt.Stabilizuj(cil.IdObjektu, {}, false))
            cil.IdActor = objekt.DejIdActor();
    }
    return cil;
}

// ---- Calculator ------------------------------------------------------------------

void TNastrojePrvku::ActKalkulatorExecute()
{
    // Remembered before the dialog opens, because the dialog takes the focus and focusWidget()
    // would no longer name the edit the number is meant for.
    QWidget* cil = QApplication::focusWidget();
    FKalk->SetNumber(PocatecniHodnota(cil));
    // Cancelling leaves the control untouched. The answer of VlozDoPrvku is ignored, so over a
    // read-only control the calculator still works but writes nothing back.
    if (FKalk->Execute())
        VlozDoPrvku(cil, FloatToStr(FKalk->Number()));
}

// ---- Refresh and the data source -----------------------------------------------------

void TNastrojePrvku::ActQueRefreshExecute()
{
    // A control that knows how to refresh itself takes precedence. Its answer is shown as the
    // message and the dataset and viewer steps below are skipped.
    if (auto* prvek = dynamic_cast<IObcerstveniPrvku*>(QApplication::focusWidget())) {
        FDbZakl.ZpravaInfo(prvek->ObcerstviPrvek());
        return;
    }
    const TKVazbaDat vazba = DejAktivniObjekt();
    if (!vazba.DataSet) {
        // A module window with folders refreshes its current folder view itself.
        if (auto* modul = dynamic_cast<TFormModulCW*>(AktivniOkno())) {
            modul->CMRefreshObsah();
            return;
        }
        FDbZakl.ZpravaInfo(QStringLiteral("Zaměřený prvek není datově orientovaný.\rNelze tedy určit zdroj, který "
                                          "se má občerstvit.\rTaké pokyn k občerstvení prvek sám ignoroval"));
        return;
    }
    TDataSet& data = *vazba.DataSet;
    // A closed dataset ends the action here, so the viewer at the end is not reloaded either.
    if (!data.Active()) {
        FDbZakl.ZpravaInfo(QStringLiteral("Nelze provést občerstvení, datový zdroj NENÍ v režimu Active"));
        return;
    }
    // Only a browsing dataset is read again, so that a record being edited or inserted is not
    // disturbed. This branch shows its message without returning, and the viewer step below still
    // runs.
    if (data.State() != TDataSetState::dsBrowse) {
        FDbZakl.ZpravaInfo(QStringLiteral("Nelze provést občerstvení, datový zdroj je zřejmě v editačním režimu"));
    } else {
        try {
            data.Refresh();
            // Reached only when Refresh came back without an exception, so a failed refresh stays
            // silent.
            PrehrajZvukUdalosti(7);
        } catch (const std::exception&) {
            // A list that cannot be read again keeps what it showed.
        }
    }
    // An active object viewer reloads its own data besides the focused dataset; this also happens
    // after a refresh that failed.
    if (IViewObjct* prohlizec = AktivniProhlizec())
        prohlizec->NactiDataPoZmeneObjektu();
}

void TNastrojePrvku::ActVlastnostiTabulkyExecute(Qt::KeyboardModifiers modifikatory)
{
    // AltGr+Q types the backslash on many keyboards and collides with the short-cut.
    if (modifikatory.testFlag(Qt::GroupSwitchModifier)) {
        if (QWidget* fokus = QApplication::focusWidget()) {
            // Carries no modifier, so the control receives a plain backslash instead of another
            // AltGr combination. sendEvent delivers it before returning, which is why the event
            // can live on the stack.
            QKeyEvent stisk(QEvent::KeyPress, Qt::Key_Backslash, Qt::NoModifier, QStringLiteral("\\"));
            QApplication::sendEvent(fokus, &stisk);
        }
        return;
    }
    // Null for a missing binding and also for a dataset of another class, so both cases end in the
    // same warning.
    auto* data = dynamic_cast<TSQLQuovaDataSet*>(DejAktivniObjekt().DataSet);
    if (!data) {
        FDbZakl.ZpravaVarovani(QStringLiteral("Prvek není datově orientovaný - není co zobrazit"));
        return;
    }
    try {
        // The monitor is looked up in the process context and its Zobraz may be unset; without
        // either, the action ends with no window and no message.
        if (auto* monitor = TAppContext::Current().Find<TMonitorTiskovehoDatasetu>(); monitor && monitor->Zobraz)
            monitor->Zobraz(*data, AktivniOkno());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActVlastnostiTabulkyExecute"));
    }
}

// ---- Field viewer --------------------------------------------------------------------

bool TNastrojePrvku::ProhlizecFielduPovolen() const
{
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&FDbZakl.WDbLumravia());
    // The global setting is read only when the dictionary exists and its technical-name hints are
    // on, so switching the hints off withdraws the viewer from users who are not developers.
    return slovnik && slovnik->HintVcetneTechNaz()
           && FDbZakl.GlobInfo().DejPromennouBool(AplikaceLumravia, QStringLiteral("PROHLIZEC_FIELDU_VSEM"), false);
}

void TNastrojePrvku::ActViewFieldExecute()
{
    // The right is tested here as well as for the short-cut, because the action can also be
    // triggered without its key, for instance from a menu.
    if (!FDbZakl.UserLumra().GetVyvojar() && !ProhlizecFielduPovolen())
        return;
    const TWbField* pole = DejPoleSlovniku(DejAktivniObjekt());
    // An entry whose IdObjct is 0 has no object to open, and the action then does nothing.
    if (pole && pole->IdObjct != 0)
        TGlobAkce::Current().OtevriProhlizecId(QString::number(pole->IdObjct), FDbZakl.HlavniOkno(), true);
}

// Flips the dictionary's flag whatever the check mark shows. With the flag off, a click turns it
// on, checks the item and may give the viewer its key. Without a dictionary the mark falls back to
// unchecked.
void TNastrojePrvku::ItMenuKonfigHintTechNazClick()
{
    if (TKDatovySlovnik* slovnik = DejDatovySlovnik(&FDbZakl.WDbLumravia()))
        slovnik->SetHintVcetneTechNaz(!slovnik->HintVcetneTechNaz());
    NastavKlavesuProhlizece();
}

// The flag has to be set before the call at the end, which reads it. For other users the
// dictionary keeps the value it already has.
void TNastrojePrvku::PoPrihlaseni()
{
    if (FDbZakl.UserLumra().GetVyvojar())
        if (TKDatovySlovnik* slovnik = DejDatovySlovnik(&FDbZakl.WDbLumravia()))
            slovnik->SetHintVcetneTechNaz(true);
    NastavKlavesuProhlizece();
}

// Has to run after every change of the user or of the technical-name flag. setChecked emits no
// triggered signal, so the click handler is not entered again from here.
void TNastrojePrvku::NastavKlavesuProhlizece()
{
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&FDbZakl.WDbLumravia());
    FItMenuKonfigHintTechNaz->setChecked(slovnik && slovnik->HintVcetneTechNaz());
    const bool klavesa = FDbZakl.UserLumra().GetVyvojar() || ProhlizecFielduPovolen();
    // An empty sequence takes away a short-cut assigned earlier, for example after the hints were
    // switched off.
    FActViewField->setShortcut(klavesa ? QKeySequence(QStringLiteral("Shift+F1")) : QKeySequence());
}

// ---- User information views ------------------------------------------------------------

QString TNastrojePrvku::DejProceduruInfo(TDbZakl& dbZakl, const QString& kodTridy)
{
    // The name is handed over as a procedure name, not as a bound value, so its form is checked
    // first. "U_Info_1" passes, while "1Info", "a b" and "a.b" raise. An empty name skips the test
    // and means that there is no procedure.
    static const QRegularExpression identifikator(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString jmeno = dbZakl.WDbLumravia().DejUExtInfo(kodTridy);
    if (!jmeno.isEmpty() && !identifikator.match(jmeno).hasMatch())
        throw ExceptLumravia(QStringLiteral("Jméno zobrazovací procedury \"%1\" není platný identifikátor.").arg(jmeno));
    return jmeno;
}

void TNastrojePrvku::ActUserInfoObjViewExecute(bool akter)
{
    // Stricter than NajdiCil, which would also accept the active module while some unrelated
    // window is in front. The action goes on only with a focused dataset, an object viewer or a
    // module window.
    if (!DejAktivniObjekt().DataSet && !AktivniProhlizec() && !dynamic_cast<TFormModulCW*>(AktivniOkno())) {
        FDbZakl.ZpravaVarovani(QStringLiteral("Není zaměřen datově orientovaný prvek, ani funkce\rnení spuštěna z "
                                              "nějakého prohlížeče objektu.\rAkci proto nelze provést, není jasné co "
                                              "by se mělo zobrazit"));
        return;
    }
    try {
        TCilNastroje cil = NajdiCil();
        if (cil.IdObjektu.isEmpty()) {
            FDbZakl.ZpravaVarovani(QStringLiteral("Není zjištěna vazba na datový objekt - akci nelze provést"));
            return;
        }
        TKDatObjekt objekt;
        objekt.Stabilizuj(cil.IdObjektu);
        if (akter) {
            // Both an empty id and "0" mean that the object has no actor.
            if (cil.IdActor.isEmpty() || cil.IdActor == QLatin1String("0")) {
                FDbZakl.ZpravaVarovani(QStringLiteral("Pro tento objekt není určen aktér"), objekt.GetIdObjektu(),
                                       objekt.Nazev());
                return;
            }
            TKDatObjekt objektAktera;
            if (!objektAktera.Stabilizuj(cil.IdActor, {}, false)) {
                FDbZakl.ZpravaVarovani(QStringLiteral("Nepodařilo se načíst data aktéra Id=") + cil.IdActor);
                return;
            }
            // From here on the actor is the target and has no actor of its own. For object 100
            // with actor 25, the procedure gets 25 as IdObjct and a null IdActor.
            cil = {objektAktera.GetIdObjektu(), {}};
            // Loaded again so that the class code, which selects the procedure, and the title in
            // the caption are those of the actor.
            objekt.Stabilizuj(cil.IdObjektu);
        }
        const QString procedura = DejProceduruInfo(FDbZakl, objekt.KodTridy());
        if (procedura.isEmpty()) {
            FDbZakl.ZpravaVarovani(QStringLiteral("Pro druh \"%1\" neexistuje zobrazovací procedura (U_Ext_Info_XX)\r\n"
                                                  "Akci proto nelze provést")
                                       .arg(FDbZakl.WDbLumravia().DejNazevTridy(objekt.KodTridy(), 1)));
            return;
        }
        // A helper procedure obtained from the connection, not created here. Its name is set
        // before the parameters are looked up, as they belong to the named procedure.
        TSQLQuovaStoredProc& proc = *FDbZakl.WDbLumravia().StProcPomocny();
        proc.SetProcName(procedura);
        proc.ParamByName(QStringLiteral("IdObjct"))->SetValue(objekt.GetIdObjektu());
        // Optional, unlike IdObjct: a procedure that does not declare IdActor is run without it.
        // An unknown actor is passed as null, not as empty text.
        if (TParam* idActor = proc.Params()->FindParam(QStringLiteral("IdActor")))
            idActor->SetValue(cil.IdActor.isEmpty() ? QVariant() : QVariant(cil.IdActor));
        proc.Execute();
        TMemoTiskDialog dialog;
        dialog.SetReadOnly(true);
        dialog.SetCaption(QStringLiteral("Uživatelský náhled na objekt: \"%1\"").arg(objekt.Nazev()));
        dialog.SetKodProFormProp(QStringLiteral("UserObjInfo-") + objekt.KodTridy());
        dialog.SetDfltClientWidth(750);
        dialog.SetDfltClientHeight(350);
        dialog.SetHelpKeyWord(QStringLiteral("FormDialogUzivNahledNaObj_H"));
        // The text is the procedure's result parameter, so it can be read only after Execute; a
        // procedure without one shows an empty window.
        dialog.SetText(proc.ResultParam() ? proc.ResultParam()->AsString() : QString());
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUserInfoObjViewExecute"));
    }
}

// ---- Field translation -------------------------------------------------------------

void TNastrojePrvku::PopMnPrelozFieldPopup()
{
    PripravPreklad(QApplication::focusWidget());
}

void TNastrojePrvku::PripravPreklad(QWidget* prvek)
{
    // Disabled first, so that the early return below cannot leave the item enabled from the
    // previous control.
    FKXItemPrelozField->setEnabled(false);
    const TKVazbaDat vazba = DejObjektPrvku(prvek);
    auto* query = dynamic_cast<TKWQuery*>(vazba.DataSet);
    const TWbField* pole = DejPoleSlovniku(vazba);
    const QString id = query ? IdObjektuDotazu(*query) : QString();
    if (!pole)
        return;
    // Needs both a known object and the fwPrekladat bit in the field's flags. The dialog gets the
    // field and id even when the item stays disabled.
    FKXItemPrelozField->setEnabled(!id.isEmpty() && (pole->Priznaky & fwPrekladat));
    FPreloz->SetNazevFieldu(pole->NazevTech);
    FPreloz->SetIdObjektu(id);
}

// Works with the field and object that PripravPreklad stored in the dialog when the menu opened;
// it does not look at the focus again.
void TNastrojePrvku::KXItemPrelozFieldClick()
{
    FPreloz->Execute(FDbZakl.WDbLumravia(), false);
}

// ---- Developer tools --------------------------------------------------------------

void TNastrojePrvku::ActCfgDbgClientLevelExecute()
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    const int puvodni = session.DejSQLInt(QStringLiteral("SET :Result = DbgLogWriteClientLevel"), 2);
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Úroveň DbgLogWriteClientLevel"));
    // Each item is its label and its value, split by "|". The value is what the selection is set
    // by and read back as, so choosing the last item gives "3" and then level 3.
    dialog.SetItems({QStringLiteral("Detailní informace v průběhu SQL rutin|1"),
                     QStringLiteral("Vstupy/výstupy do/z SQL rutin|2"), QStringLiteral("Pouze chybová hlášení|3")});
    dialog.SetSelectedItem(QString::number(puvodni));
    if (!dialog.Execute())
        return;
    const int uroven = dialog.SelectedItem().toInt();
    // Choosing the level already in force sends no statement to the server.
    if (uroven != puvodni)
        session.ProvedSQL(QStringLiteral("SET DbgLogWriteClientLevel = :<Uroven"),
                          {SQLArgInt(QStringLiteral("Uroven"), uroven)});
}

void TNastrojePrvku::ActRefrDotazyDatTridExecute()
{
    try {
        TKSQLConnection& session = FDbZakl.WDbLumravia();
        // The joins keep only classes whose id is present in all three tables.
        TKCteni cteni(&session, QStringLiteral("SELECT ID_SMTRI, KOD_TRIDY_SMTRI from TOBJCT, TSMKOM, TSMTRI where "
                                               "ID_SMKOM = ID_OBJCT and ID_SMTRI = ID_OBJCT"));
        TSQLQuovaDataSet& tridy = cteni.Data();
        for (tridy.First(); !tridy.Eof(); tridy.Next()) {
            TKDatovaTrida* trida = FDbZakl.UserLumra().DatoveTridy()->DejTriduPodleKodu(
                tridy.FieldByName(QStringLiteral("KOD_TRIDY_SMTRI"))->AsString(), false);
            // A row whose code the loaded class model does not know is skipped and keeps its
            // stored queries.
            if (!trida)
                continue;
            // All six texts come from the class model in memory and replace the stored ones. They
            // travel as bound arguments, so quotes inside the SQL texts need no escaping.
            session.ProvedSQL(QStringLiteral("UPDATE TSMTRI SET SQL_ONE_SMTRI = :<SqlOne, SQL_LIST_SMTRI = :<SqlList, "
                                             "W_SEZNAM_FIELDU_SMTRI = :<WSeznam, W_TITLE_FIELDU_SMTRI = :<WTitle, "
                                             "W_SEZNAM_FLD_EXT_SMTRI = :<WSeznamExt, W_TITLE_FLD_EXT_SMTRI = :<WTitleExt "
                                             "where ID_SMTRI = :<Id"),
                              {SQLArgText(QStringLiteral("SqlOne"), trida->SqlOne()),
                               SQLArgText(QStringLiteral("SqlList"), trida->SqlList()),
                               SQLArgText(QStringLiteral("WSeznam"), trida->DejWSeznamFieldu()),
                               SQLArgText(QStringLiteral("WTitle"), trida->DejWTitleFieldu()),
                               SQLArgText(QStringLiteral("WSeznamExt"), trida->DejWSeznamFldExt()),
                               SQLArgText(QStringLiteral("WTitleExt"), trida->DejWTitleFldExt()),
                               SQLArgId(QStringLiteral("Id"), tridy.FieldByName(QStringLiteral("ID_SMTRI"))->AsString())});
        }
        // Cleared only after the whole loop. An exception in any row skips this line and the
        // message, so the flag keeps its value.
        FDbZakl.GlobInfo().ZapisPromennouBool(AplikaceLumravia, QStringLiteral("ZMENA_STD_SEZNAMU_FIELDU"), false);
        FDbZakl.ZpravaInfo(QStringLiteral("SQL dotazy všech tříd v TSMTRI byly přepsány."));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActRefrDotazyDatTridExecute"));
    }
}
