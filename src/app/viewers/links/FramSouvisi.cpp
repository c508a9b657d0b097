/*
 * Shows the objects linked to the host's current object as a list, with a class tree on the left
 * that narrows it. A host binds the card through Inicializuj or NastavObjekt, which hand the
 * master object to the list query; a click in the tree sets the class and reopens the list if it
 * was open. The chosen class and the host's query together decide in RefrEnabAkce which actions
 * are usable. Actions over the whole list walk it through ProjdiSeznam, while mail and letters
 * pass the list's class, urgency, link type and filters on in a viewer request.
 */
#include "app/viewers/links/FramSouvisi.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/base/TKActCinnostObjct.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/RtfNaHtml.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKXItem.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// This section and key are read once in the constructor and written when the user clicks the tree
// action, so both places have to use the same pair.
const QString SekcePreferenci = QStringLiteral("PROB");
const QString KlicStromu = QStringLiteral("ZOBRAZIT_STROM_TRID");
const QString PoleTypuVazby = QStringLiteral("NAZEV_TYPU_VAZBY");

// The overview's row of one object: an HTML mail gives its plain text.
const QString SqlPrehledu = QStringLiteral(
    "SELECT CASE WHEN TEXT_FORM_OBJCT = \"H\" and TRIDA_OBJCT .= \"OBKOEM\" THEN (SELECT PLAIN_TXT_EMAIL from TEMAIL "
    "where ID_EMAIL = ID_OBJCT) ELSE TEXT_OBJCT END as TEXT_OBJCT, DAT_CREATE_OBJCT, DAT_MODIF_OBJCT, TRIDA_OBJCT, "
    "TEXT_FORM_OBJCT from TOBJCT where ID_OBJCT = :<PAR_ID");
// The dictionary field bound to a link type: every row of a list of that
// type shares its value.
const QString SqlPoleTypu = QStringLiteral(
    "SET :Result = (SELECT NAZEV_TECH_SMKOM from TSMFLD, TSMKOM where ID_ROLES_SMFLD = :<Typ and ID_SMKOM = "
    "ID_SMFLD LIMIT 1)");
// Serves twice in NovaZasilka: it restricts the count of templates and then the choice offered
// from them.
const QString PodminkaSablonDopisu = QStringLiteral("(SELECT DO_POSTA from TPOSTA where ID_SABLO = ID_POSTA)= Chr(79)");

const QString TextNovehoObjektu = QStringLiteral(
    "\r\n  Vytváříte nový objekt a dosud jste jej neuložil(a).\r\n"
    "  Proto s ním zatím nelze propojovat jiné objekty.\r\n"
    "  Až provedete uložení dat (např. Ctrl+S), pak program\r\n"
    "  - automaticky vytvoří některá potřebná propojení\r\n"
    "  - umožní vám pracovat s kartou Souvisí.\r\n");

// May give null, so callers test the pointer before reading or writing.
TKMemIniData* Preference()
{
    return TDbZakl::Current().UserLumra().Preference();
}

// Builds the query that the base class takes over in the constructor call, before any member of
// this card exists. The key is the link and not the object, so one object can stand in several
// rows when several links lead to it.
std::unique_ptr<TKWQuerySezDO> SeznamSouvisejicich()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&Session());
    seznam->SetPrimaryKey(QStringLiteral("ID_VAZBY"));
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetSeznamKomplet(false);
    seznam->SetVyhlSlozkaObsah(false);
    seznam->SetOrder(QStringLiteral("NAZEV_OBJCT"));
    return seznam;
}

// An object's stored text as a fragment: rich text keeps its formatting.
QString CasText(const TField* pole)
{
    // Day, month and hour carry no leading zero, minutes and seconds do: a time shows as 9:07:03,
    // not 09:07:03.
    return pole->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"));
}

QTextDocumentFragment FragmentTextu(const QString& text)
{
    // Only the leading "{\rtf" decides. Such text goes through HTML to keep its formatting;
    // anything else is inserted literally, so markup inside it stays visible as characters.
    if (text.startsWith(QLatin1String("{\\rtf")))
        return QTextDocumentFragment::fromHtml(RtfNaHtml(text.toUtf8(), true));
    return QTextDocumentFragment::fromPlainText(text);
}

} // namespace

// The order of the steps matters: Rozvrhni creates the left panel and the tree, VytvorAkce creates
// actions that refer to that panel, and DoplnMenu puts those actions into the popup menu.
// RefrEnabAkce comes last, when all of them exist.
TFrameSouvisi::TFrameSouvisi(QWidget* owner)
    : TFmManyView(owner, QStringLiteral("FrameSouvisi"), QStringLiteral("OB"), SeznamSouvisejicich())
{
    setProperty("HelpKeyword", QStringLiteral("FrameSouvisi_H"));
    PanelPropojeni()->hide();
    PanelPlocha()->hide();
    VisToggleNahled()->setVisible(false);
    Rozvrhni();
    VytvorAkce();
    DoplnMenu();
    const TKMemIniData* pref = Preference();
    // Without preferences the tree is shown, the same as when the key was never stored.
    const bool strom = !pref || pref->ReadBool(SekcePreferenci, KlicStromu, true);
    FActStrom->setChecked(strom);
    // Needed besides setChecked: a new action starts unchecked, so setChecked(false) changes
    // nothing, emits no toggled signal and would leave the panel visible.
    FPanelLevy->setVisible(strom);
    RefrEnabAkce();
}

TFrameSouvisi::~TFrameSouvisi()
{
    // The tree is a child widget and is destroyed only by the QWidget base, after this class's
    // part is gone. Its callback captures this, so a change reported during that teardown would
    // call into a destroyed card.
    FTree->OnChange = nullptr;
    // The activities still hold the row object given to them in PredPopupem; it is taken away
    // before the list that supplied it goes.
    for (TKActCinnost* cinnost : FCinnosti)
        cinnost->SetAktObjekt(nullptr);
}

// ---- Building -------------------------------------------------------------------------

// The class tree goes left of the whole list, toolbars included.
void TFrameSouvisi::Rozvrhni()
{
    // The cast is unchecked, so the base class must keep a QBoxLayout as its top layout.
    auto* hlavni = static_cast<QBoxLayout*>(layout());
    auto* pravy = new QWidget(this);
    pravy->setObjectName(QStringLiteral("PanelPravy"));
    auto* rozvrhPraveho = new QVBoxLayout(pravy);
    rozvrhPraveho->setContentsMargins(0, 0, 0, 0);
    rozvrhPraveho->setSpacing(0);
    // takeAt shortens the layout, so index 0 is always the next item and the loop ends on null.
    // Adding a widget to the new layout reparents it to the right panel; deleting the item frees
    // only the layout's wrapper, not the widget. The splitter gets stretch 1 and thus the spare
    // height, toolbars keep theirs.
    while (QLayoutItem* polozka = hlavni->takeAt(0)) {
        if (QWidget* prvek = polozka->widget())
            rozvrhPraveho->addWidget(prvek, qobject_cast<QSplitter*>(prvek) ? 1 : 0);
        delete polozka;
    }

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("SplitterSouvisi"));
    FPanelLevy = new QWidget(splitter);
    FPanelLevy->setObjectName(QStringLiteral("PanelLevy"));
    FPanelLevy->setMinimumWidth(50);
    auto* rozvrhLeveho = new QVBoxLayout(FPanelLevy);
    rozvrhLeveho->setContentsMargins(0, 0, 0, 0);
    auto* nadpis = new QLabel(QStringLiteral("Druh souvisejícího objektu"), FPanelLevy);
    nadpis->setObjectName(QStringLiteral("StTextDruhObj"));
    rozvrhLeveho->addWidget(nadpis);
    FTree = new TKTreeVsechnyTridy(FPanelLevy);
    FTree->setObjectName(QStringLiteral("TreeVsechnyTridy"));
    FTree->setRootIsDecorated(false);
    FTree->SetUserLumra(&TDbZakl::Current().UserLumra());
    FTree->SetTridaRoot(QStringLiteral("OB"));
    FTree->Loaded();
    // Set only after Loaded, so that filling the tree does not reach the handler while the actions
    // are not yet created.
    FTree->OnChange = [this](TKTreeNodePopisTridy* uzel) { TreeVsechnyTridyChange(uzel); };
    rozvrhLeveho->addWidget(FTree);
    splitter->addWidget(FPanelLevy);
    splitter->addWidget(pravy);
    splitter->setSizes({169, 600});
    // Extra width goes to the list side; the tree keeps its width when the window grows.
    splitter->setStretchFactor(1, 1);
    hlavni->addWidget(splitter);

    FStTxtInfo = new QLabel(TextNovehoObjektu, DBGrid()->parentWidget());
    FStTxtInfo->setObjectName(QStringLiteral("StTxtInfo"));
    FStTxtInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FStTxtInfo->setAutoFillBackground(true);
    FStTxtInfo->setStyleSheet(QStringLiteral("background-color: #FFFBF0;"));
    FStTxtInfo->hide();
    // The notice shares the layout with the grid. NastavObjekt shows exactly one of the two, so
    // the notice takes the grid's place.
    DBGrid()->parentWidget()->layout()->addWidget(FStTxtInfo);
}

// The member pointer is copied into the lambda, and this is both the action's parent and the
// connection's context, so neither the action nor its handler outlives the card.
QAction* TFrameSouvisi::Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                             void (TFrameSouvisi::*obsluha)())
{
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda);
    akce->setStatusTip(napoveda);
    connect(akce, &QAction::triggered, this, [this, obsluha] { (this->*obsluha)(); });
    return akce;
}

void TFrameSouvisi::VytvorAkce()
{
    FActPreview = Akce("ActGenerujPreview", QStringLiteral("Přehledný text"), QStringLiteral("Tvorba přehledného textu"),
                       &TFrameSouvisi::ActGenerujPreviewExecute);
    FActVseDoSchranky = Akce("ActVseDoSchranky", QStringLiteral("Vše vložit do L-schránky"),
                             QStringLiteral("Vše vložit do L-schránky"), &TFrameSouvisi::ActVseDoSchrankyExecute);
    FActZasilka = Akce("ActZasilkaKontaktum", QStringLiteral("Odeslat zásilku kontaktům"),
                       QStringLiteral("Odeslat zásilku všem kontaktům"), &TFrameSouvisi::ActZasilkaKontaktumExecute);
    FActDopis = Akce("ActDopisKontaktum", QStringLiteral("Odeslat dopis (papírový) kontaktům"),
                     QStringLiteral("Odeslat dopis (papírový) kontaktům"), &TFrameSouvisi::ActDopisKontaktumExecute);
    FActVyhlSlozka = Akce("ActVytvorVyhlSlozku", QStringLiteral("Vytvořit vyhledávací složku"),
                          QStringLiteral("Vytvořit vyhledávací složku"), &TFrameSouvisi::ActVytvorVyhlSlozkuExecute);
    FActStrom = new QAction(QStringLiteral("Strom druhů"), this);
    FActStrom->setObjectName(QStringLiteral("TBXVisibilityTreeView"));
    FActStrom->setCheckable(true);
    // Reacts to toggled, which also fires when code changes the check state; storing the
    // preference hangs on triggered, which setChecked does not emit. Restoring the state in the
    // constructor therefore writes nothing back.
    connect(FActStrom, &QAction::toggled, this, [this](bool zobrazit) { FPanelLevy->setVisible(zobrazit); });
    // The user's choice is kept at once: it outlives the card.
    connect(FActStrom, &QAction::triggered, this, [](bool zobrazit) {
        if (TKMemIniData* pref = Preference())
            pref->WriteBool(SekcePreferenci, KlicStromu, zobrazit);
    });
    KXToolBarZaklad()->addAction(FActPreview);
    // The card's own "Propojit s objektem": objects already joined by the
    // chosen type are left out.
    disconnect(SubMnObjekty(), &QMenu::aboutToShow, this, nullptr);
    // The disconnect above removes every aboutToShow connection with this card as receiver, so it
    // has to run before this connect, or the card's own handler would go as well.
    connect(SubMnObjekty(), &QMenu::aboutToShow, this, [this] { NaplnSubMnObjekty(); });
}

void TFrameSouvisi::DoplnMenu()
{
    QMenu* popup = KXPopMnSeznam();
    // The current row's object activities follow the viewer item.
    QAction* zaProhlizecem = popup->actions().value(2);
    // If the popup has fewer than three items, the position found above is null and insertAction
    // then appends at the end.
    FCinnosti = {new TKActCinnostHistorieObjct, new TKActCinnostSpravceProcesu, new TKActCinnostAvizovatObjct,
                 new TKActCinnostVlastnObjct};
    const char* jmena[] = {"ItMnHistorieObjektu", "ItMnSpravceProcesu", "ItMnAvizovat", "ItMnVlastnosti"};
    // The names pair with the activities by index, so a new activity needs a name at the same
    // position. Each item goes in before the same action, which keeps them in array order.
    for (std::size_t i = 0; i < FCinnosti.size(); ++i) {
        auto* polozka = new TKPolozkaCinnosti(popup);
        polozka->setObjectName(QLatin1String(jmena[i]));
        polozka->SetAkce(FCinnosti[i], true);
        popup->insertAction(zaProhlizecem, polozka);
    }
    // Submenus are recognised by the object name of their menu action, not by caption. Only direct
    // children of the popup are searched, and a name that does not match simply gets no addition.
    for (QMenu* podmenu : popup->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString jmeno = podmenu->menuAction()->objectName();
        if (jmeno == QLatin1String("ItMnPropojeni"))
            podmenu->addAction(FActVseDoSchranky);
        else if (jmeno == QLatin1String("ItMnFiltry"))
            podmenu->addAction(FActVyhlSlozka);
    }
    // Mail and letter go just above the filter submenu. The loop runs over a copy of the action
    // list, and the break ends it after the single insertion.
    for (QAction* akce : popup->actions()) {
        if (akce->menu() && akce->objectName() == QLatin1String("ItMnFiltry")) {
            popup->insertActions(akce, {FActZasilka, FActDopis});
            break;
        }
    }
    popup->addAction(FActStrom);
    connect(popup, &QMenu::aboutToShow, this, [this] { PredPopupem(); });
}

// ---- Hosts ---------------------------------------------------------------------------

void TFrameSouvisi::Inicializuj(TKWQuery* queObjekt)
{
    if (!queObjekt)
        return;
    // Picks the first class only if none is selected, so a repeated call with another object keeps
    // the user's class.
    if (!FTree->VybranyUzel() && FTree->TopCount() > 0)
        FTree->SetSelected(FTree->TopItem(0));
    NastavObjekt(queObjekt);
    // Writes the combo's present value into the query, so that the list and the combo agree from
    // the start.
    SetNalehavost(CoCisNalehavost()->Hodnota());
}

// A record still being inserted cannot be linked: the grid gives way to the notice and the list
// gets no master object. A null or closed query also clears the master, but the grid stays
// visible.
void TFrameSouvisi::NastavObjekt(TKWQuery* queObjekt)
{
    // Has to be set before RefrEnabAkce below, which counts the card as bound only when this
    // pointer is not null.
    FQueObjekt = queObjekt;
    const bool novy = queObjekt && queObjekt->State() == TDataSetState::dsInsert;
    DBGrid()->setVisible(!novy);
    FStTxtInfo->setVisible(novy);
    SetMasterObjekt(queObjekt && !novy && queObjekt->Active() ? queObjekt->AktObjekt : nullptr);
    RefrEnabAkce();
}

void TFrameSouvisi::RefreshSeznam()
{
    TFmManyView::RefreshSeznam();
}

void TFrameSouvisi::Zavri()
{
    SetMasterObjekt(nullptr);
}

void TFrameSouvisi::SetNalehavost(const QString& kod)
{
    // An empty code leaves the current urgency alone; it also protects at(0) below, which needs at
    // least one character.
    if (kod.isEmpty())
        return;
    CoCisNalehavost()->SetHodnota(kod);
    GetQueSeznamDO()->SetMasterNalehavost(kod.at(0));
}

QString TFrameSouvisi::DejNalehavost() const
{
    // Unlike at(0), left(1) is allowed on an empty value and gives an empty string.
    return CoCisNalehavost()->Hodnota().left(1);
}

void TFrameSouvisi::SetTypVazby(int typ)
{
    TFmManyView::SetTypVazby(typ);
}

void TFrameSouvisi::VyberTridu(const QString& kodTridy)
{
    FTree->SelectKodTridy(kodTridy);
}

// ---- The class tree and the list --------------------------------------------------------

void TFrameSouvisi::TreeVsechnyTridyChange(TKTreeNodePopisTridy* uzel)
{
    if (!uzel || !uzel->DatovaTrida())
        return;
    FVybranaTrida = uzel->DatovaTrida();
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    // Remembered before the class is set, because setting it can close the list. The list is then
    // reopened only if it was open, so choosing a class never opens a list that was closed before.
    const bool otevreny = seznam->Active();
    SetKodTridyAktual(FVybranaTrida->KodTridy());
    try {
        if (otevreny && !seznam->Active())
            seznam->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TreeVsechnyTridyChange"));
    }
    RefrEnabAkce();
}

void TFrameSouvisi::RefrEnabAkce()
{
    TFmManyView::RefrEnabAkce();
    // Stops after the base part as long as the card's own actions have not been created.
    if (!FActPreview)
        return;
    const TKWQuerySezDO* seznam = GetQueSeznamDO();
    const bool vazan = FVybranaTrida && FQueObjekt;
    // A bound card, an open list and at least one row. The preview needs all three; the basket and
    // search folder actions are enabled for an empty list too.
    const bool neprazdny = vazan && seznam->Active() && !seznam->IsEmpty();
    // Nothing works before a class is chosen and a host has bound the card.
    if (!vazan)
        for (QAction* akce : {KActQueView(), KActQueEdtSouvisi(), KActQueDelSouvisi(), KActQueInsSouvisi(),
                              KActQueInsLSchranka(), KActQueInsObjekt(), ActNewObjekt()})
            akce->setEnabled(false);
    FActPreview->setEnabled(neprazdny);
    FActVseDoSchranky->setEnabled(vazan && seznam->Active());
    FActVyhlSlozka->setEnabled(vazan && seznam->Active());
    // Reads back the state of the submenu, so this line can only narrow it, never enable what was
    // disabled. The test of vazan comes first, so the master's id is not asked for on an unbound
    // card.
    SubMnNovy()->setEnabled(vazan && !MasterObjekt()->Id().isEmpty() && SubMnNovy()->isEnabled());
    // A prefix test: "OBSU" itself and every code that begins with it show both actions, which are
    // otherwise hidden rather than greyed.
    const bool kontakty = FVybranaTrida && FVybranaTrida->KodTridy().startsWith(QLatin1String("OBSU"));
    FActZasilka->setVisible(kontakty);
    FActDopis->setVisible(kontakty);
}

// With a link type chosen its name is every row's: the column goes, and so
// does the dictionary field bound to the type.
void TFrameSouvisi::QueSeznamDOAfterOpen()
{
    TFmManyView::QueSeznamDOAfterOpen();
    TKDBGrid* grid = DBGrid();
    const int typ = GetQueSeznamDO()->MasterTypVazby();
    const int sloupec = grid->ColumnByFieldName(PoleTypuVazby);
    if (sloupec < 0)
        return;
    GetQueSeznamDO()->FieldByName(PoleTypuVazby)->SetDisplayLabel(QStringLiteral("Typ propojení"));
    // moveSection counts in visual positions while the column number is logical, hence the
    // conversion. The link type column ends up first even if the user has moved columns.
    grid->horizontalHeader()->moveSection(grid->horizontalHeader()->visualIndex(sloupec), 0);
    grid->SetSirkaSloupce(PoleTypuVazby, 150);
    // A type of 0 or less means no particular type is chosen; rows may then differ and the column
    // stays.
    grid->SetColumnVisible(PoleTypuVazby, typ <= 0);
    if (typ <= 0)
        return;
    try {
        // An empty result means the type has no dictionary field, and nothing more is hidden. A
        // failed query is reported by the handler below and the list stays open.
        const QString pole = Session().DejSQLStr(SqlPoleTypu, QString(), {SQLArgInt(QStringLiteral("Typ"), typ)});
        if (!pole.isEmpty() && grid->ColumnByFieldName(pole.toUpper()) >= 0)
            grid->SetColumnVisible(pole.toUpper(), false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueSeznamDOAfterOpen"));
    }
}

// Runs before each opening of the popup, because the current row may have changed since the last
// one. With a closed or empty list the activities get null for both the object and the link.
void TFrameSouvisi::PredPopupem()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    const TKDatObjekt* objekt = seznam->Active() && !seznam->IsEmpty() ? GetAktObj() : nullptr;
    for (TKActCinnost* cinnost : FCinnosti) {
        cinnost->SetAktObjekt(objekt);
        cinnost->SetAktProtiObj(MasterObjekt());
        cinnost->SetAktVazba(objekt ? GetVazba() : nullptr);
    }
}

// ---- Linking with an open viewer ----------------------------------------------------------

void TFrameSouvisi::NaplnSubMnObjekty()
{
    // Built anew at each opening, as viewers come and go. clear also deletes the copies added last
    // time, since the menu owns them.
    QMenu* menu = SubMnObjekty();
    menu->clear();
    const QString kodObsahu = FVybranaTrida ? FVybranaTrida->KodTridy() : KodTridyZaklad();
    const QString idMastera = MasterObjekt()->Id();
    const int typ = TypVazby();
    for (const TTBXItemProhlizec* polozka : TGlobAkce::Current().PolozkyObjektu()) {
        const QString id = polozka->IdObjektu();
        // The class is matched by prefix, so a chosen "OB" accepts a viewer of "OBKOEM". The
        // master itself is left out, as is a viewer without an object id.
        if (id.isEmpty() || id == idMastera || !polozka->KodTridy().startsWith(kodObsahu, Qt::CaseInsensitive))
            continue;
        // A link can be stored in either direction, so both are asked for. With no type chosen
        // this test is skipped and objects already linked are offered as well.
        if (typ >= 1 && (Session().ExistujeVazba(id, idMastera, typ) || Session().ExistujeVazba(idMastera, id, typ)))
            continue;
        QAction* kopie = menu->addAction(polozka->text());
        kopie->setToolTip(polozka->toolTip());
        // The id is captured by value; the viewer item may be gone by the time the user clicks.
        connect(kopie, &QAction::triggered, this, [this, id] { PropojSObjektem(id); });
    }
}

// ---- The whole list ---------------------------------------------------------------------

void TFrameSouvisi::ProjdiSeznam(const std::function<void()>& radek)
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    if (!seznam->Active())
        return;
    const TBookmark zpet = seznam->Bookmark();
    seznam->DisableControls();
    // Runs on both the normal and the failing path, since each DisableControls needs its
    // EnableControls or the grid would stop following the data. The bookmark is checked first, as
    // its row may have vanished meanwhile.
    const auto obnov = [&] {
        if (seznam->BookmarkValid(zpet))
            seznam->GotoBookmark(zpet);
        seznam->EnableControls();
    };
    try {
        for (seznam->First(); !seznam->Eof(); seznam->Next())
            radek();
    } catch (...) {
        obnov();
        throw;
    }
    obnov();
}

void TFrameSouvisi::SestavPrehlednyText(QTextDocument& dokument)
{
    QTextCursor kurzor(&dokument);
    kurzor.movePosition(QTextCursor::End);
    QTextCharFormat obycejny;
    QTextCharFormat tucny;
    tucny.setFontWeight(QFont::Bold);
    QTextCharFormat nazev = tucny;
    nazev.setForeground(Qt::red);
    // The name is 5 points larger than the document's default font: 9 points give 14.
    nazev.setFontPointSize(dokument.defaultFont().pointSizeF() + 5);
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    ProjdiSeznam([&] {
        const QString id = seznam->FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        TKCteni cteni(&Session(), SqlPrehledu, {SQLArgId(QStringLiteral("PAR_ID"), id)});
        // An object with no row in the table is left out entirely, without even a heading.
        if (cteni.Data().Eof())
            return;
        TSQLQuovaDataSet& data = cteni.Data();
        // The first object starts in the empty document's own block; later ones open a new block,
        // so no blank line stands at the top.
        if (!kurzor.atStart())
            kurzor.insertBlock();
        kurzor.insertText(seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), nazev);
        kurzor.insertBlock();
        kurzor.insertText(QStringLiteral("Vznik objektu: "), obycejny);
        kurzor.insertText(CasText(data.FieldByName(QStringLiteral("DAT_CREATE_OBJCT"))), tucny);
        kurzor.insertText(QStringLiteral(" Poslední modifikace objektu: "), obycejny);
        kurzor.insertText(CasText(data.FieldByName(QStringLiteral("DAT_MODIF_OBJCT"))), tucny);
        const QString text = data.FieldByName(QStringLiteral("TEXT_OBJCT"))->AsString();
        kurzor.insertBlock();
        // The cursor still carries the bold format of the date above, which plain text would
        // otherwise take over.
        kurzor.setCharFormat(obycejny);
        if (!text.isEmpty())
            kurzor.insertFragment(FragmentTextu(text));
    });
}

void TFrameSouvisi::ActGenerujPreviewExecute()
{
    // The window lives on the stack and owns the editor and the layout, so everything is freed on
    // return; the display call below therefore has to last until the window is closed.
    TKForm okno(window());
    okno.setObjectName(QStringLiteral("FormPrehlednyText"));
    okno.setWindowTitle(QStringLiteral("Přehledný text"));
    okno.resize(640, 480);
    auto* edit = new QTextEdit(&okno);
    edit->setObjectName(QStringLiteral("RichEditPrehled"));
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* rozvrh = new QVBoxLayout(&okno);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(edit);
    try {
        SestavPrehlednyText(*edit->document());
        edit->setReadOnly(true);
        // Filling the document leaves the cursor behind the last text; this brings the view back
        // to the top.
        edit->moveCursor(QTextCursor::Start);
        ZobrazFormular(&okno, true);
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
    }
}

void TFrameSouvisi::ActVseDoSchrankyExecute()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    if (!seznam->Active() || seznam->IsEmpty()) {
        ZobrazZpravu(QStringLiteral("Není co vkládat"));
        return;
    }
    TKLumraObjBasket* kos = TDbZakl::Current().GlobInfo().DejObjBasket();
    if (!kos)
        return;
    // The question is asked only if the basket holds something. Any answer but Yes keeps the old
    // content and adds the new objects to it.
    if (kos->Count() > 0 &&
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("Schránka není prázdná. Přejete si ji před vložením nových objektů vyprázdnit?"),
            TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        kos->Vymaz();
    ProjdiSeznam([&] {
        // GetAktObj is asked again on every row, as its result follows the query's position. Rows
        // without an object id are passed over.
        if (const TKDatObjekt* objekt = GetAktObj(); objekt && !objekt->Id().isEmpty())
            kos->PridejObjekt(*objekt, false);
    });
    kos->DejPopisSchranky(&Session());
}

void TFrameSouvisi::ActVytvorVyhlSlozkuExecute()
{
    TGlobAkce::Current().VytvorVyhledavaciSlozku(GetQueSeznamDO(), window());
}

// ---- Mail and letters to the related contacts ---------------------------------------------

void TFrameSouvisi::PridejParamSouvisejicich(TKBaseZadostOprohlizec& zadost)
{
    TParams& params = *zadost.DejParams();
    params.CreateParam(TFieldType::ftBoolean, QStringLiteral("SouvisejicimKontaktum"), TParamType::ptInput)
        ->SetAsBoolean(true);
    params.CreateParam(TFieldType::ftString, QStringLiteral("AktKodTridyObsah"), TParamType::ptInput)
        ->SetAsString(FVybranaTrida ? FVybranaTrida->KodTridy() : QString());
    params.CreateParam(TFieldType::ftString, QStringLiteral("MasterNalehavost"), TParamType::ptInput)
        ->SetAsString(QString(GetQueSeznamDO()->MasterNalehavost()));
    params.CreateParam(TFieldType::ftInteger, QStringLiteral("MasterTypVazby"), TParamType::ptInput)
        ->SetAsInteger(TypVazby());
    const TKWQuerySezDO* seznam = GetQueSeznamDO();
    QStringList vyrazy;
    const TKFilter* const filtry[] = {seznam->FilterFullTxt.get(), seznam->FilterKontext.get(), seznam->FilterPanel.get(),
                                      seznam->FilterDalsi.get(),   seznam->FilterUziv.get(),    seznam->FilterVyhlSlozky.get()};
    for (const TKFilter* filtr : filtry)
        if (filtr && !filtr->Vyraz().isEmpty())
            vyrazy << filtr->Vyraz();
    if (!seznam->FilterVybPole.isEmpty())
        vyrazy << seznam->FilterVybPole;
    // Only filters in use contribute: two expressions A and B become "A and B", and with none the
    // parameter is not created at all.
    if (!vyrazy.isEmpty())
        params.CreateParam(TFieldType::ftString, QStringLiteral("Filtr"), TParamType::ptInput)
            ->SetAsString(vyrazy.join(QStringLiteral(" and ")));
}

void TFrameSouvisi::NovaZasilka(const QString& kodTridy, const QString& podminkaSablon)
{
    try {
        const QString uzivatel = TDbZakl::Current().UserLumra().IdUzivatele();
        // With fewer than two templates a new item opens directly; from two up the user picks one.
        // The same condition limits both the count and the choice, so a count of 1 opens a new
        // item even if other templates exist outside the condition.
        const int sablon = podminkaSablon.isEmpty() ? Session().DejPocetSablon(uzivatel, kodTridy)
                                                    : Session().DejPocetSablon(uzivatel, kodTridy, podminkaSablon);
        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(kodTridy);
        zadost.SetMasterObjekt(MasterObjekt());
        zadost.SetRezim(sablon < 2 ? kzp_Novy : kzp_ZeSablony);
        if (!podminkaSablon.isEmpty())
            zadost.SetFiltrProVolbuSablony(podminkaSablon);
        PridejParamSouvisejicich(zadost);
        TGlobAkce::Current().OtevriProhlizec(zadost, nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NovaZasilka"));
    }
}

void TFrameSouvisi::ActZasilkaKontaktumExecute()
{
    if (!FVybranaTrida) {
        ZobrazVarovani(QStringLiteral("Nová zásilka kontaktům nelze vytvořit - není zvolen druh."));
        return;
    }
    // The empty condition makes NovaZasilka count all templates of the class and leaves the choice
    // unfiltered.
    NovaZasilka(QStringLiteral("OBKOEM"), QString());
}

void TFrameSouvisi::ActDopisKontaktumExecute()
{
    if (FVybranaTrida)
        NovaZasilka(QStringLiteral("OBKOBP"), PodminkaSablonDopisu);
}
