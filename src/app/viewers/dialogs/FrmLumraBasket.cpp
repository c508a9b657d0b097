/*
 * Shows the objects collected in the basket and runs batch commands over them: linking, posting,
 * printing, export, deletion. NaplnSeznam is the centre: it takes the list, derives the common
 * class from it, and from that class sets the visible commands, the report menu and one side of
 * the link-type combo. Commands work on the list behind FSeznam, not on the rows, so those that
 * may change it call NaplnSeznam again. Most batch SQL goes through DoThemAll, which removes each
 * object once its statement has succeeded. Callers that want linking set a master or a journal,
 * which reveals the bottom panel.
 */
#include "app/viewers/dialogs/FrmLumraBasket.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/dialogs/FrmExportOpisem.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/report/FrmDialogTiskDavkovy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const SekceFormulare = "TFormLumraBasket";

} // namespace

// Picks the Czech preposition for "with" by the first letter, in either case: "smlouvou" gets "se
// ", "fakturou" gets "s ". An empty word gets "s ".
QString PredlozkaS(const QString& slovo)
{
    const QChar prvni = slovo.isEmpty() ? QChar() : slovo.front().toUpper();
    return prvni == u'S' || prvni == u'Z' ? QStringLiteral("se ") : QStringLiteral("s ");
}

// Tells whether the master belongs on side A of a link; false puts it on side B. Only a class code
// of A longer than that of B lets the class tests decide: with A "OB" and B "OBPD" the answer is
// false at once, with A "OBPD" and B "OB" the master's and the basket's classes are compared.
bool MasterNaStraneA(const QString& tridaA, const QString& tridaB, const QString& tridaMastera,
                     const QString& tridaSchranky)
{
    if (tridaB.size() >= tridaA.size())
        return false;
    return ZacinaNa(tridaA, tridaMastera) || ZacinaNa(tridaB, tridaSchranky);
}

// Surrounding spaces are accepted; empty text, "1.5" and numbers beyond the range of int give
// nullopt, which callers must tell apart from a valid 0.
std::optional<int> CeleCislo(const QString& text)
{
    bool ok = false;
    const int cislo = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(cislo) : std::nullopt;
}

// Takes a decimal comma as well as a point: "1,25" gives 1.25. There are no thousands separators,
// so "1,000" is 1 and "1.000,5" becomes "1.000.5" and is refused.
std::optional<double> DesetinneCislo(const QString& text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double cislo = t.toDouble(&ok);
    return ok ? std::optional<double>(cislo) : std::nullopt;
}

TFormLumraBasket::TFormLumraBasket(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormLumraBasket"));
    setWindowTitle(QStringLiteral("Obsah L-schránky"));
    SetPosition(TPosition::poOwnerFormCenter);
    resize(900, 460);
    // Comes first because it creates FBar, which the layout takes on the next lines.
    VytvorAkce();
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FBar);
    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("ListViewBasket"));
    FList->setRootIsDecorated(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setHeaderLabels({QStringLiteral("Druh"), QStringLiteral("Název"), QStringLiteral("Číslo"), QStringLiteral("Id")});
    FList->setColumnWidth(0, 37);
    FList->setColumnWidth(1, 300);
    FList->setColumnWidth(2, 100);
    // The hidden column carries the object's id; VybranyObjekt and OdeberVybrany read it from
    // there to get from a row back to the list.
    FList->setColumnHidden(3, true);
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { Akce("ActViewObjct")->trigger(); });
    rozvrh->addWidget(FList, 1);
    FPnlPropoj = new QWidget(this);
    FPnlPropoj->setObjectName(QStringLiteral("PnlPropoj"));
    auto* propoj = new QHBoxLayout(FPnlPropoj);
    FLbMaster = new QLabel(QStringLiteral("Propojit s objektem"), FPnlPropoj);
    FLbMaster->setObjectName(QStringLiteral("LbMaster"));
    FLbDruhPropojeni = new QLabel(QStringLiteral("Druh propojení"), FPnlPropoj);
    FCombo = new TKComboTypyVazeb(FPnlPropoj);
    FCombo->setObjectName(QStringLiteral("ComboTypyVazeb"));
    FCombo->SetVcetnePotomku(false);
    FCombo->OnChange = [this](QObject*) { RefrAkce(); };
    FBtnPropojit = new QPushButton(QStringLiteral("Propojit"), FPnlPropoj);
    FBtnPropojit->setObjectName(QStringLiteral("BtnPropojit"));
    // A journal statement left by NastavUcetniDenik takes precedence over creating links; the
    // window closes with mrOk after either.
    connect(FBtnPropojit, &QPushButton::clicked, this, [this] {
        if (FDenikSql.isEmpty())
            ActPropojitExecute();
        else
            DoThemAll(QStringLiteral("Propojit všechny objekty s účetním deníkem?"), FDenikSql);
        done(mrOk);
    });
    auto* storno = new QPushButton(QStringLiteral("Storno"), FPnlPropoj);
    storno->setObjectName(QStringLiteral("BtnCancel"));
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
    propoj->addWidget(FLbMaster, 1);
    propoj->addWidget(FLbDruhPropojeni);
    propoj->addWidget(FCombo);
    propoj->addWidget(FBtnPropojit);
    propoj->addWidget(storno);
    FPnlPropoj->hide();
    rozvrh->addWidget(FPnlPropoj);
    // Has to wait until the actions and menus exist. No master is set yet, so the link button
    // isn't touched here.
    RefrAkce();
}

TFormLumraBasket::~TFormLumraBasket() = default;

// Creates an action owned by the window and registered under jmeno, the name by which Akce finds
// it. The handler is wrapped because an exception must not pass through Qt's signal delivery:
// EAbort ends the command silently, others are reported under the name plus "Execute". Only the
// pointer jmeno is captured, so it must outlive the action, as a string literal does.
QAction* TFormLumraBasket::NovaAkce(const char* jmeno, const QString& text, const QString& napoveda,
                                     const std::function<void()>& obsluha)
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda.isEmpty() ? text : napoveda);
    connect(akce, &QAction::triggered, this, [obsluha, jmeno] {
        try {
            obsluha();
        } catch (EAbort&) {
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QLatin1String(jmeno) + QStringLiteral("Execute"));
        }
    });
    // Adding the action to the window itself lets its shortcut work without depending on the
    // toolbar.
    addAction(akce);
    return akce;
}

// Gives null for an unknown name, and callers use the result without a test. Renaming an action
// therefore means changing the names in RefrAkce, NaplnSeznam and the key and double-click
// handlers too.
QAction* TFormLumraBasket::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno));
}

void TFormLumraBasket::VytvorAkce()
{
    FBar = new QToolBar(this);
    FBar->setObjectName(QStringLiteral("KXBarLumraBasket"));
    QAction* prohlizec = NovaAkce("ActViewObjct", QStringLiteral("Prohlížeč objektu"),
                                  QStringLiteral("Otevřít prohlížeč objektu"), [this] {
                                      if (TKDatObjekt* objekt = VybranyObjekt())
                                          TGlobAkce::Current().OtevriProhlizecId(objekt->Id(), this, true);
                                  });
    prohlizec->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    FBar->addAction(prohlizec);
    FBar->addAction(NovaAkce("ActRemoveObjct", QStringLiteral("Vyjmout objekt z L-schránky"), QString(),
                             [this] { OdeberVybrany(); }));
    FBar->addAction(NovaAkce("ActRemoveAll", QStringLiteral("Vypráznit L-schránku"), QStringLiteral("Vyprázdnit L-schránku"),
                             [this] {
                                 if (MaObjekty()) {
                                     FSeznam->Vymaz();
                                     NaplnSeznam(FSeznam);
                                 }
                             }));
    FBar->addAction(NovaAkce("ActExport", QStringLiteral("Exportovat objekty"),
                             QStringLiteral("Exportovat objekty do souboru"), [this] { ActExportExecute(); }));
    FSubMnTisk = new QMenu(QStringLiteral("Tisk"), this);
    FSubMnTisk->setObjectName(QStringLiteral("SubMnTisk"));
    // This action and the separator after it must stay the first two entries of the menu;
    // NaplnTiskoveSestavy deletes everything from index 2 on.
    FSubMnTisk->addAction(NovaAkce("ActTiskZakladni", QStringLiteral("Dávkový tisk základní sestavy"), QString(),
                                   [this] { TiskniDavku(QString()); }));
    FSubMnTisk->addSeparator();
    FItemTisk = FSubMnTisk->menuAction();
    FBar->addAction(FItemTisk);
    FSubMnUcto = new QMenu(QStringLiteral("Účtování"), this);
    FSubMnUcto->setObjectName(QStringLiteral("KXSubMnUcto"));
    // Un-posting has its own question: the posting one would not say what happens.
    FSubMnUcto->addAction(NovaAkce("ActZauctuj", QStringLiteral("Zaúčtovat doklady"),
                                   QStringLiteral("Provést zaúčtování všech dokladů"), [this] {
                                       DoThemAll(QStringLiteral("Provést hromadné zaúčtování všech objektů ve schránce?"),
                                                 QStringLiteral("CALL PAN_ZAUCTOVAN_DOKLA(:<Id, true, true)"));
                                   }));
    FSubMnUcto->addAction(NovaAkce("ActOdUctuj", QStringLiteral("Odúčtovat doklady"),
                                   QStringLiteral("Provést odúčtování všech dokladů"), [this] {
                                       DoThemAll(QStringLiteral("Provést hromadné odúčtování všech objektů ve schránce?"),
                                                 QStringLiteral("CALL PAN_ZAUCTOVAN_DOKLA(:<Id, false, true)"));
                                   }));
    FItemUcto = FSubMnUcto->menuAction();
    FBar->addAction(FItemUcto);
    FBar->addAction(NovaAkce("ActDelAll", QStringLiteral("Odstranit objekty"),
                             QStringLiteral("Odstranit všechny zde uvedené objekty z Lumravie"), [this] {
                                 DoThemAll(QStringLiteral("Objekty budou smazány nejen ze schránky, ale i z Lumravie! "
                                                          "Opravdu si přejete objekty smazat?"),
                                           QStringLiteral("CALL Delete_Objct(:<Id)"));
                             }));
    FBar->addAction(NovaAkce("ActNastavHraniceMnozProdu", QStringLiteral("Přepočet limitů"),
                             QStringLiteral("Dávkové přehodnocení limitů (min/opt/max) pro všechny produkty"),
                             [this] { ActNastavHraniceMnozProduExecute(); }));
    FBar->addAction(NovaAkce("ActPostaNastavOdeslano", QStringLiteral("Odesláno/přijato dnes"), QString(), [this] {
        // The statement skips templates and letters that already have a date, yet these leave the
        // basket too, because DoThemAll removes each object whose statement ran without an
        // exception.
        DoThemAll(QStringLiteral("Opravdu nastavit datum odeslání/příjmu pro všechny dopisy,\r\nkteré ještě nemají datum "
                                 "nastaveno?"),
                  QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = CURRENT_TIMESTAMP WHERE ID_OBJCT = :<Id AND "
                                 "DAT_VZNIK_OBJCT IS NULL AND NOT SABLONA_OBJCT"));
    }));
    QAction* vyvojar = NovaAkce("ActVyvojar", QStringLiteral("Vývojářská U_Temp_Proc_Develop"),
                                QStringLiteral("Vývojářská U_Temp_Proc_Develop - co si tam dáš, to tam máš :-))"),
                                [this] { ActVyvojarExecute(); });
    vyvojar->setIconText(QStringLiteral("U_Temp_Proc_Develop"));
    vyvojar->setVisible(Uzivatel().GetVyvojar());
    FBar->addAction(vyvojar);
    FLblCount = new QLabel(QStringLiteral("  Objektů ve schránce:"), FBar);
    FLblCount->setObjectName(QStringLiteral("LblCount"));
    FBar->addWidget(FLblCount);
}

bool TFormLumraBasket::UkazObsahSchranky(QWidget* owner, const TKDatObjekt* master)
{
    TFormLumraBasket okno(owner);
    // The master comes before the list, so the panel and side B of the combo are ready when
    // NaplnSeznam sets side A and refreshes the commands.
    okno.SetMasterObjekt(master);
    okno.NaplnSeznam(TDbZakl::Current().GlobInfo().DejObjBasket());
    TKModalRunner::Current().Spust(okno);
    return false;
}

// Sets the object that the basket's content will be linked to and shows the link panel. Null or an
// object without an id clears the master and hides the panel again.
void TFormLumraBasket::SetMasterObjekt(const TKDatObjekt* master)
{
    if (!master || master->Id().isEmpty()) {
        FMaster.reset();
        FPnlPropoj->hide();
        FCombo->SetTridaB(QString());
        RefrAkce();
        return;
    }
    // The window fills an object of its own and doesn't keep the caller's pointer.
    FMaster = std::make_unique<TKDatObjekt>();
    FMaster->Assign(master);
    FPnlPropoj->show();
    FCombo->SetTridaB(master->KodTridy());
    QString trida = Session().DejNazevTridy(master->KodTridy(), 7);
    // Keeps the label a whole sentence when the class has no name: it then reads "Propojit s
    // objektem" and the object's name.
    if (trida.isEmpty())
        trida = QStringLiteral("objektem");
    FLbMaster->setText(QStringLiteral("Propojit ") + PredlozkaS(trida) + trida + QStringLiteral(" \"") +
                       master->Nazev() + u'"');
    RefrAkce();
}

// Rebuilds all that depends on the basket's content. The list is neither copied nor deleted here:
// FSeznam keeps pointing to it, so it must outlive its use by the window, and removals act on the
// caller's list. Null is allowed and gives the class "OB" and an empty view.
void TFormLumraBasket::NaplnSeznam(TKDatObjList* seznam)
{
    FSeznam = seznam;
    FKodTridy = seznam ? seznam->DejKodTridy() : QStringLiteral("OB");
    // Destroys the rows, so QTreeWidgetItem pointers taken before a call to NaplnSeznam are
    // invalid after it.
    FList->clear();
    // NastavTypVazby disables the combo once the link type is fixed. Its classes then come from
    // that type and a refill must not replace them with the basket's common class.
    const bool comboMeni = FCombo->isEnabled();
    if (MaObjekty()) {
        FLblCount->setText(QStringLiteral("  Objektů v L-schránce: ") + QString::number(FSeznam->Count()));
        if (comboMeni)
            FCombo->SetTridaA(FKodTridy);
        const TKTBImageList* ikony = ImageListGlobal();
        for (int i = 0; i < FSeznam->Count(); ++i) {
            const TKBaseDatObjekt* objekt = FSeznam->Objekt(i);
            auto* radek = new QTreeWidgetItem(FList, {QString(), objekt->Nazev(), objekt->Cislo(), objekt->Id()});
            if (ikony && objekt->Typ() > 0)
                radek->setIcon(0, ikony->Icon(objekt->Typ()));
        }
        FList->setCurrentItem(FList->topLevelItem(0));
    } else {
        if (comboMeni)
            FCombo->SetTridaA(QString());
        FLblCount->setText(QStringLiteral("  L-schránka je prázdná!"));
    }
    // Decided from the common class of the whole basket, so one object of another kind can hide a
    // command that suits the rest.
    FItemUcto->setVisible(ZacinaNa(QStringLiteral("OBDO"), FKodTridy));
    Akce("ActNastavHraniceMnozProdu")->setVisible(ZacinaNa(QStringLiteral("OBPD"), FKodTridy));
    Akce("ActPostaNastavOdeslano")->setVisible(ZacinaNa(QStringLiteral("OBKOBP"), FKodTridy));
    FLblCount->setToolTip(Uzivatel().GetVyvojar()
                              ? QStringLiteral("Společný kód třídy: ") + FKodTridy
                              : QStringLiteral("Společný druh: ") + Session().DejNazevTridy(FKodTridy, 1));
    NaplnTiskoveSestavy(FKodTridy);
    RefrAkce();
}

// The report definitions of the class and of its ancestors, the most
// specific first, a separator between classes.
void TFormLumraBasket::NaplnTiskoveSestavy(const QString& kodTridy)
{
    // Entries 0 and 1 are the fixed print action and its separator from VytvorAkce; later ones
    // belong to the previous class. Deleting a QAction also takes it out of the menu, and the loop
    // runs over a separate list, so the indexes don't shift.
    const QList<QAction*> polozky = FSubMnTisk->actions();
    for (int i = 2; i < polozky.size(); ++i)
        delete polozky[i];
    TKWQuery sestavy;
    sestavy.SetConnection(&Session());
    // An ancestor's class code is a prefix of its descendant's. For "OBKOBP" the condition accepts
    // definitions of "OBKOBP", "OBKO" and "OB" but not of "OBDO", and the descending length puts
    // them in that order.
    sestavy.SetCommandText(QStringLiteral(
        "SELECT ID_DEFPR, NAZEV_DEFPR, KOD_TRIDY_DEFPR FROM TDEFPR WHERE TYP_DEFPR = 4 AND ENABLED_DEFPR AND "
        "QVNM_POHLED_DEFPR IS NOT NULL AND starts_with(:KodTridy, KOD_TRIDY_DEFPR) "
        "ORDER BY length(KOD_TRIDY_DEFPR) DESC, KOD_TRIDY_DEFPR, NAZEV_DEFPR"));
    sestavy.ParamByName(QStringLiteral("KodTridy"))->SetAsString(kodTridy);
    sestavy.Open();
    QString trida;
    for (bool prvni = true; !sestavy.Eof(); sestavy.Next(), prvni = false) {
        const QString kod = sestavy.FieldByName(QStringLiteral("KOD_TRIDY_DEFPR"))->AsString();
        // The fixed separator already precedes the first definition, so only a later change of
        // class adds another.
        if (!prvni && kod != trida)
            FSubMnTisk->addSeparator();
        trida = kod;
        const QString id = sestavy.FieldByName(QStringLiteral("ID_DEFPR"))->AsString();
        QAction* polozka = FSubMnTisk->addAction(sestavy.FieldByName(QStringLiteral("NAZEV_DEFPR"))->AsString());
        polozka->setToolTip(id);
        // The id is captured by value because the query it was read from ends with this method.
        connect(polozka, &QAction::triggered, this, [this, id] { TiskniDavku(id); });
    }
}

// An empty idDefpr means the basic report: the dialog is then given no definition. The dialog
// works with the basket's own list, so the view is filled again once it closes.
void TFormLumraBasket::TiskniDavku(const QString& idDefpr)
{
    if (!MaObjekty())
        return;
    TFormDialogTiskDavkovy dialog(this);
    dialog.SetSeznam(FSeznam);
    if (!idDefpr.isEmpty())
        dialog.SetIdDefpr(idDefpr);
    TKModalRunner::Current().Spust(dialog);
    NaplnSeznam(FSeznam);
}

bool TFormLumraBasket::MaObjekty() const
{
    return FSeznam && FSeznam->Count() > 0;
}

// Brings the commands into line with the content, the user's rights and the chosen link. It runs
// after each refill and each change in the combo, and needs all the actions named here to exist.
void TFormLumraBasket::RefrAkce()
{
    const bool objekty = MaObjekty();
    for (const char* jmeno : {"ActViewObjct", "ActRemoveObjct", "ActRemoveAll", "ActZauctuj", "ActOdUctuj", "ActDelAll",
                              "ActExport", "ActTiskZakladni"})
        Akce(jmeno)->setEnabled(objekty);
    FItemTisk->setEnabled(objekty);
    // Deleting is the server's right (Delete_Objct checks each object);
    // the command is the administrators'.
    Akce("ActDelAll")->setVisible(Uzivatel().GetTopAdmin());
    // With a master the button needs objects and either a journal statement or a chosen link type;
    // the type's id must be above 0.
    if (FMaster)
        FBtnPropojit->setEnabled(objekty && (!FDenikSql.isEmpty() || FCombo->IdTypuVazby() > 0));
}

// Makes sure that the basket holds only objects fitting kodTridy, and asks before removing others.
// True means the caller may go on; false comes from a missing list, a refusal, or a basket left
// empty by the removal. The refusal leaves the basket as it was.
bool TFormLumraBasket::OmezNaTridu(const QString& kodTridy)
{
    if (!FSeznam)
        return false;
    if (ZacinaNa(kodTridy, FSeznam->DejKodTridy()))
        return true;
    if (TDbZakl::Current().DotazAnoNe(
            QStringLiteral("V L-schránce jsou objekty nežádoucích druhů. Vyjmout je ze schránky a pokračovat?")) != 6)
        return false;
    // Goes from the end because a removal shifts only the objects behind it, which have been
    // tested already.
    for (int i = FSeznam->Count() - 1; i >= 0; --i) {
        const TKBaseDatObjekt* objekt = FSeznam->Objekt(i);
        if (!ZacinaNa(kodTridy, objekt->KodTridy()))
            FSeznam->OdeberPodleId(objekt->Id());
    }
    NaplnSeznam(FSeznam);
    if (!MaObjekty()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Po odstranění objektů jiných druhů v L-schránce nic nezbylo"));
        return false;
    }
    return true;
}

// Fixes the link type in advance and limits the basket to the class of its side A. The list must
// be set before, since OmezNaTridu returns false without one. An unknown type restricts nothing
// and returns true. SetMasterObjekt also writes side B of the combo, so it belongs before this
// call.
bool TFormLumraBasket::NastavTypVazby(int idTypVazby)
{
    TKVazba vazba(&Session());
    vazba.SetIdTypu(idTypVazby);
    const TKTypVazby* typ = vazba.DejTypVazby();
    if (!typ)
        return true;
    FCombo->SetTridaA(typ->TridaA);
    FCombo->SetTridaB(typ->TridaB);
    // The types are loaded for the two classes just set, and only then can one of them be
    // selected.
    FCombo->NaplnTypy();
    FCombo->SetIdTypuVazby(idTypVazby);
    // Must precede OmezNaTridu: its refill checks this state to decide whether it may overwrite
    // side A.
    FCombo->setEnabled(false);
    return OmezNaTridu(typ->TridaA);
}

// Switches the panel from linking objects to entering them in an accounting journal. The statement
// kept in FDenikSql leaves :<Id open for DoThemAll, and its presence changes both the button's
// condition and what a click does.
void TFormLumraBasket::NastavUcetniDenik(const QString& idDeniku)
{
    FPnlPropoj->show();
    FLbDruhPropojeni->hide();
    FCombo->hide();
    FLbMaster->setText(QStringLiteral("Propojit s účetním deníkem"));
    // The journal's id is bound like the object's, never spliced in.
    FDenikSql = QStringLiteral("INSERT INTO TUDENO (ID_UDENI_UDENO, ID_OBJCT_UDENO) VALUES (%1, :<Id)")
                    .arg(QString::number(idDeniku.toLongLong()));
    // RefrAkce handles the link button only when a master exists. An empty one is enough here,
    // because the journal branch doesn't read it.
    if (!FMaster)
        FMaster = std::make_unique<TKDatObjekt>();
    RefrAkce();
}

// Loads the shared basket first, so that the class test works on its present content; the result
// has the meaning given by OmezNaTridu.
bool TFormLumraBasket::PrijmeTridu(const QString& kodTridy)
{
    NaplnSeznam(TDbZakl::Current().GlobInfo().DejObjBasket());
    return OmezNaTridu(kodTridy);
}

void TFormLumraBasket::ZobrazModalne()
{
    TKModalRunner::Current().Spust(*this);
}

// Gives null when no row is current, no list is set, or the entry found isn't a TKDatObjekt, so
// callers have to test the result.
TKDatObjekt* TFormLumraBasket::VybranyObjekt() const
{
    const QTreeWidgetItem* radek = FList->currentItem();
    return radek && FSeznam ? dynamic_cast<TKDatObjekt*>(FSeznam->DejObjekt(radek->text(3))) : nullptr;
}

// Removes the current object from the basket only and keeps the selection near the same place.
void TFormLumraBasket::OdeberVybrany()
{
    const QTreeWidgetItem* radek = FList->currentItem();
    if (!radek || !FSeznam)
        return;
    // Taken before the refill, which destroys the row. Removing index 4 of five rows then selects
    // min(4, 3) = 3, the new last row; removing index 1 selects the row that moved up.
    const int index = FList->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(radek));
    FSeznam->OdeberPodleId(radek->text(3));
    NaplnSeznam(FSeznam);
    if (FList->topLevelItemCount())
        FList->setCurrentItem(FList->topLevelItem(std::min(index, FList->topLevelItemCount() - 1)));
}

// Delete counts as a command only while the list has the focus and no modifier is held, so other
// controls and key combinations keep their usual handling.
void TFormLumraBasket::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && FList->hasFocus()) {
        Akce("ActRemoveObjct")->trigger();
        return;
    }
    TKForm::keyPressEvent(event);
}

// Runs one SQL pattern for each object, with :<Id bound to the object's id. An empty question
// skips the confirmation; otherwise only the answer 6 goes on. The first error is reported and
// ends the run: the failed object and those after it stay in the basket, while the finished ones
// are gone, so a repeated run continues where this one stopped.
void TFormLumraBasket::DoThemAll(const QString& otazka, const QString& vzor)
{
    if (!FSeznam)
        return;
    if (!otazka.isEmpty() && TDbZakl::Current().DotazAnoNe(otazka) != 6)
        return;
    try {
        const TWaitCursor kurzor(crHourGlass);
        // Always takes the first object, so the loop ends only because each pass removes the one
        // it has processed. Removal has to stay after the statement, or a failed object would be
        // lost from the basket.
        while (FSeznam->Count() > 0) {
            const QString id = FSeznam->Objekt(0)->Id();
            Session().ProvedSQL(vzor, {SQLArgId(QStringLiteral("Id"), id)});
            FSeznam->OdeberPodleId(id);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoThemAll"));
    }
    NaplnSeznam(FSeznam);
}

// Returns "1" to stop the linking or "0" to continue without the failed link. The caller keeps
// ptatSe and posledni for the length of one run: once the user clears the check box, later errors
// get the remembered answer without a dialog.
QString TFormLumraBasket::OdpovedNaChybu(const QString& nazev, const QString& zprava, bool& ptatSe, QString& posledni)
{
    if (!ptatSe)
        return posledni;
    if (!FChybovyDialog) {
        FChybovyDialog = std::make_unique<TKRadioButtonDialog>();
        FChybovyDialog->SetTitle(QStringLiteral("Chyba při vytváření propojení"));
        FChybovyDialog->SetCheckCaption(QStringLiteral("Pri príští chybě se opět dotázat"));
        FChybovyDialog->SetItems(
            {QStringLiteral("Přerušit akci|1"), QStringLiteral("Pokračovat dál bez tohoto propojení|0")});
    }
    // The dialog is reused, so the check box, the choice and the text are set anew for each error.
    FChybovyDialog->SetCheckValue(Qt::Checked);
    FChybovyDialog->SetSelectedItem(QStringLiteral("1"));
    FChybovyDialog->SetInfoText(QStringLiteral("Pri vytváření propojení s objektem ") + nazev +
                                QStringLiteral(" nastala chyba:\r\n") + zprava);
    // Closing the dialog without confirming counts as a stop and leaves ptatSe and posledni
    // untouched.
    if (!FChybovyDialog->Execute())
        return QStringLiteral("1");
    posledni = FChybovyDialog->SelectedItem();
    ptatSe = FChybovyDialog->CheckValue() == Qt::Checked;
    return posledni;
}

// Each object that got its link leaves the basket; an interrupted run keeps the rest.
void TFormLumraBasket::ActPropojitExecute()
{
    if (!FMaster || !MaObjekty())
        return;
    // Type and classes are read once from the combo and hold for the whole run.
    const int typ = FCombo->IdTypuVazby();
    const QString a = FCombo->TridaA();
    const QString b = FCombo->TridaB();
    bool masterA = MasterNaStraneA(a, b, FMaster->KodTridy(), FKodTridy);
    // With equal classes on both sides the class codes can't tell where the master belongs, so the
    // user decides, except for type 1. The first object of the basket serves as the sample and the
    // choice applies to all of them. Cancelling returns before any link is made.
    if (typ != 1 && a.compare(b, Qt::CaseInsensitive) == 0) {
        TFormSearchStranaVazby strana(this);
        strana.SetIdTypVazby(typ);
        strana.SetPrvniObjekt(FMaster.get());
        strana.SetDruhyObjekt(FSeznam->Objekt(0));
        bool druha = false;
        if (!strana.Vyber(druha))
            return;
        // druha true puts the master on side B and the basket's objects on side A.
        masterA = !druha;
    }
    bool ptatSe = true;
    QString posledni;
    try {
        const TWaitCursor kurzor(crSQLWait);
        // Runs backwards so that removing the current object doesn't move those still waiting. The
        // upper bound guards the index in case the list becomes shorter by more than one.
        for (int i = FSeznam->Count() - 1; i >= 0 && i < FSeznam->Count(); --i) {
            const TKBaseDatObjekt* objekt = FSeznam->Objekt(i);
            const QString id = objekt->Id();
            TKVazba vazba(&Session());
            vazba.SetIdTypu(typ);
            vazba.SetIdA(masterA ? FMaster->Id() : id);
            vazba.SetIdB(masterA ? id : FMaster->Id());
            try {
                vazba.Vytvorit();
            } catch (std::exception& e) {
                // Anything but "0" leaves the loop before the removal below, so this object and
                // the unprocessed ones remain in the basket.
                if (OdpovedNaChybu(objekt->Nazev(), QString::fromUtf8(e.what()), ptatSe, posledni) !=
                    QLatin1String("0"))
                    break;
            }
            FSeznam->OdeberPodleId(id);
        }
    } catch (...) {
        // Objects may already have left the list, so the rows are rebuilt before the exception
        // goes on.
        NaplnSeznam(FSeznam);
        throw;
    }
    NaplnSeznam(FSeznam);
}

// The export reads the basket through a session-private temporary table,
// dropped whatever happens.
void TFormLumraBasket::ActExportExecute()
{
    if (!MaObjekty())
        return;
    TKSQLConnection& session = Session();
    FTmpTabulka = session.DejJmenoTmpTabulky(QStringLiteral("EXPORT"));
    try {
        session.ProvedSQL(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS %1 (ID_OBJ BIGINT)").arg(FTmpTabulka));
        // One row per object; the query below uses this table as its first subquery and so is
        // limited to the basket's content.
        for (int i = 0; i < FSeznam->Count(); ++i)
            session.ProvedSQL(QStringLiteral("INSERT INTO %1 (ID_OBJ) VALUES (:<Id)").arg(FTmpTabulka),
                              {SQLArgId(QStringLiteral("Id"), FSeznam->Objekt(i)->Id())});
        TKWQuerySezDO seznam;
        seznam.SetConnection(&session);
        seznam.SetKodTridy(FKodTridy);
        seznam.NastavPrvniPoddotaz(QStringLiteral("SELECT ID_OBJ AS ID_FIRST_OBJCT FROM %1").arg(FTmpTabulka));
        seznam.Open();
        // Declared after the dataset it uses, hence destroyed before it. Both are gone when the
        // try block is left, ahead of either DROP TABLE.
        TFormExportOpisem dialog(this);
        dialog.setWindowTitle(QStringLiteral("Export tabulky"));
        dialog.SetDataSet(&seznam);
        TKModalRunner::Current().Spust(dialog);
    } catch (...) {
        session.ProvedSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(FTmpTabulka));
        throw;
    }
    session.ProvedSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(FTmpTabulka));
}

// Asks for two parameters and then runs the procedure for each product through DoThemAll. The
// procedure's existence is checked first, so the user isn't questioned in vain. Cancelling or an
// invalid number ends the command before anything is stored or run.
void TFormLumraBasket::ActNastavHraniceMnozProduExecute()
{
    if (!Session().ExistujeWbObjekt(QStringLiteral("U_Reset_Produkt_Limity"), 16)) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Nelze spustit, protože neexistuje SQL proc U_Reset_Produkt_Limity."));
        return;
    }
    TKIniFile* ini = GetFormProperty();
    const QString sekce = QLatin1String(SekceFormulare);
    QString dni = ini ? ini->ReadString(sekce, QStringLiteral("LimitProdPocetDni"), QStringLiteral("30"))
                      : QStringLiteral("30");
    TUserInteraction& ui = TAppContext::Current().UserInteraction();
    if (!ui.InputQuery(QStringLiteral("Určení parametru"), QStringLiteral("Počet dní pro stanovení obratu"), dni))
        return;
    const std::optional<int> pocetDni = CeleCislo(dni);
    if (!pocetDni) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("\"%1\" není celé číslo.").arg(dni));
        return;
    }
    QString koef = ini ? ini->ReadString(sekce, QStringLiteral("LimitProdKoeficient"), QStringLiteral("1.00"))
                       : QStringLiteral("1.00");
    if (!ui.InputQuery(QStringLiteral("Určení parametru"), QStringLiteral("Koeficient pro výpočet limitu"), koef))
        return;
    const std::optional<double> koeficient = DesetinneCislo(koef);
    if (!koeficient) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("\"%1\" není číslo.").arg(koef));
        return;
    }
    // Stored only after both values have parsed, so a refused text never becomes the next default.
    // They are kept as typed, "1,25" included, and remain stored even when the question in
    // DoThemAll is declined.
    if (ini) {
        ini->WriteString(sekce, QStringLiteral("LimitProdPocetDni"), dni);
        ini->WriteString(sekce, QStringLiteral("LimitProdKoeficient"), koef);
    }
    // Only parsed numbers enter the SQL text. Entering "30" and "1,25" gives CALL
    // U_Reset_Produkt_Limity(:<Id, 30, 1.250000): QString::number writes a point whatever the
    // locale, as a comma would split the argument in two.
    DoThemAll(QStringLiteral("Provést hromadný přepis limitů u produktů?"),
              QStringLiteral("CALL U_Reset_Produkt_Limity(:<Id, %1, %2)")
                  .arg(*pocetDni)
                  .arg(QString::number(*koeficient, 'f', 6)));
}

void TFormLumraBasket::ActVyvojarExecute()
{
    // Tested in advance, so that a missing procedure gives a plain message rather than an SQL
    // error at the first object.
    if (!Session().ExistujeWbObjekt(QStringLiteral("U_Temp_Proc_Develop"), 16)) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Co blbneš?\r\nProceduru U_Temp_Proc_Develop sis nevyrobil, tak co chceš pouštět?"));
        return;
    }
    DoThemAll(QStringLiteral("Opravdu spustit proceduru U_Temp_Proc_Develop nad všemu objekty ve schránce?"),
              QStringLiteral("CALL U_Temp_Proc_Develop(:<Id)"));
}
