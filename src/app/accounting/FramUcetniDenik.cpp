/*
 * Shows the accounting journal for an account, a document or a class, with a side panel holding
 * the current entry, its linked objects and the filters. The setters store the choice in
 * FNastaveni, NactiDenik builds the statement from it and from the filter edits, and Filtruj
 * repeats this when a filter changes. FStabilni says that the rows shown are loaded, so NactiDenik
 * does nothing more until it is cleared, as Zavri does. Moving in the journal reloads the linked
 * objects, and their state in turn enables the deletion of a link.
 */
#include "app/accounting/FramUcetniDenik.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/DateUtils.h"
#include "platform/KKalendar.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/dialogs/TFormCiselnikProHodnotu.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace {

// The session's global settings and the user's messages, without the main
// data module (the gallery and tests have none).
TKGlobInfo* GlobDeniku()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

int InfoDeniku(const QString& text, const QString& idObjct = QString(), const QString& nazev = QString())
{
    // With no user object there is nobody to show the text to, and the message counts as
    // confirmed.
    TKBaseUser* user = DejKSQLConnection()->UserLumra();
    return user ? user->MsgInfo(text, idObjct, mbOK, 0, kve_Mala, nazev) : mrOk;
}

int DotazDeniku(const QString& text, const QString& idObjct = QString(), const QString& nazev = QString())
{
    // With no user object the answer is No, so an operation that needs consent does not run.
    TKBaseUser* user = DejKSQLConnection()->UserLumra();
    return user ? user->MsgConfirm(text, idObjct, mbYes | mbNo, 0, kve_Mala, nazev) : mrNo;
}

// The columns the journal may show. NastavSloupce hides any field not named here and decides on
// these by the mode and the settings.
const char* const SloupceDeniku[] = {"TEXT_UDENI",     "CISLO_OBJCT_UDENI", "CASTKA_UDENI",      "DATUM_UCTO_UDENI",
                                     "UCET_MD_UDENI",  "STRED_MD_UDENI",    "UCET_DAL_UDENI",    "STRED_DAL_UDENI",
                                     "NAZEV_ACTOR_UDENI", "NAZEV_OBJCT",    "ID_UDENI"};

TKSQLConnection& SessionDeniku()
{
    return *DejKSQLConnection();
}

bool Strediskova()
{
    return GlobDeniku()->Strediskova;
}

} // namespace

TFrameUcetniDenik::TFrameUcetniDenik(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>()),
      FSouv(std::make_unique<TKWQuery>()), FDsSouv(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameUcetniDenik"));
    FQue->SetName(QStringLiteral("QueDenik"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetReadOnly(true);
    // While controls are disabled the query is being moved by code; NactiDenik then loads the
    // linked objects itself, once, when the move is over.
    FQue->AfterScroll = [this](TDataSet*) {
        if (!FQue->ControlsDisabled())
            NactiSouvisejici();
    };
    FQue->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = NadpisTisku(); };
    FDs->SetDataSet(FQue.get());
    FSouv->SetName(QStringLiteral("QueSouvObj"));
    FSouv->SetConnection(DejKSQLConnection());
    FSouv->SetCommandText(KUcetniDenik::SqlSouvisejicich());
    FSouv->AfterScroll = [this](TDataSet*) { RefrEnabPropoj(); };
    FDsSouv->SetDataSet(FSouv.get());
    VytvorPanel();
    // Without cost centres their two filters disappear, but the edits still exist and FiltrZEditu
    // reads them as empty.
    if (!Strediskova()) {
        for (QWidget* w : {static_cast<QWidget*>(FStredMd), static_cast<QWidget*>(FStredDal)})
            w->setVisible(false);
        // The form layout created these labels and no pointer to them is kept, so they are found
        // by their text. The two captions must stay the same as those given in VytvorPanel.
        for (QLabel* l : findChildren<QLabel*>())
            if (l->text() == QLatin1String("Středisko MD") || l->text() == QLatin1String("Středisko Dal"))
                l->setVisible(false);
    }
    RefrEnabPropoj();
}

TFrameUcetniDenik::~TFrameUcetniDenik()
{
    // The grids are child widgets and outlive the queries and data sources, which go with the
    // members. Both grids and sources are therefore detached here, and the scroll handler, which
    // uses the controls, is removed first.
    FQue->AfterScroll = nullptr;
    FGrid->SetDataSource(nullptr);
    FGridSouv->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
    FDsSouv->SetDataSet(nullptr);
}

void TFrameUcetniDenik::VytvorPanel()
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KXDbBarDenik"));
    rozvrh->addWidget(lista);
    // Makes a toolbar action owned by the frame, so that Akce finds it by name. The slot catches
    // exceptions because they must not pass through Qt's signal delivery, and reports them under
    // the action's name. The name is captured as a bare pointer, so it has to be a string literal.
    const auto akce = [this, lista](const char* jmeno, const QString& text, const QString& napoveda,
                                   const std::function<void()>& obsluha) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        a->setToolTip(napoveda);
        addAction(a);
        lista->addAction(a);
        connect(a, &QAction::triggered, this, [this, jmeno, obsluha] {
            try {
                obsluha();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QLatin1String(jmeno));
            }
        });
        return a;
    };
    akce("KXItemViewDokl", QStringLiteral("Prohlížeč dokladu"), QStringLiteral("Prohlížeč dokladu"),
         [this] { ProhlizecDokladu(); });
    akce("ActTiskOpisem", QStringLiteral("Tisk deníku opisem obrazovky"), QStringLiteral("Tisk deníku opisem obrazovky"),
         [this] { FGrid->ExportOpisem(); });
    // The handler is empty because the work hangs on toggled, which also reacts when the state is
    // set from code.
    QAction* nahled = akce("TBtnQuickView", QStringLiteral("Náhled"),
                           QStringLiteral("Zobrazit / skrýt panel s detailními informacemi"), [] {});
    nahled->setCheckable(true);
    // Checked before toggled is connected: the slot uses FPlocha, which is created further down.
    nahled->setChecked(true);
    connect(nahled, &QAction::toggled, this, [this](bool zapnuto) { FPlocha->setVisible(zapnuto); });

    auto* stred = new QHBoxLayout;
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DbGridDenik"));
    FGrid->SetDataSource(FDs.get());
    // A double click does not pass through the action helper, so it needs its own catch.
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] {
        try {
            DblClick();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActDblClickExecute"));
        }
    });
    stred->addWidget(FGrid, 1);
    FPlocha = new QTabWidget(this);
    FPlocha->setObjectName(QStringLiteral("PgCtrPlocha"));
    FPlocha->setFixedWidth(320);
    stred->addWidget(FPlocha);
    rozvrh->addLayout(stred, 1);

    // "Náhled": the current entry and the objects linked to it.
    auto* nahledStr = new QWidget(FPlocha);
    auto* nahledRozvrh = new QVBoxLayout(nahledStr);
    FDetail = new QLineEdit(nahledStr);
    FDetail->setObjectName(QStringLiteral("EdDetail"));
    FDetail->setReadOnly(true);
    nahledRozvrh->addWidget(FDetail);
    nahledRozvrh->addWidget(new QLabel(QStringLiteral("Související objekty"), nahledStr));
    FGridSouv = new TKDBGrid(nahledStr);
    FGridSouv->setObjectName(QStringLiteral("DbGridSouvObj"));
    FGridSouv->SetDataSource(FDsSouv.get());
    nahledRozvrh->addWidget(FGridSouv, 1);
    auto* vyhledavac = new QAction(QStringLiteral("Vyhledávač"), this);
    vyhledavac->setObjectName(QStringLiteral("ActVyhledavac"));
    vyhledavac->setToolTip(QStringLiteral("Vytvořit nové propojení"));
    // The frame itself makes no links.
    vyhledavac->setEnabled(false);
    addAction(vyhledavac);
    auto* smaz = new QAction(QStringLiteral("Odstranit propojení"), this);
    smaz->setObjectName(QStringLiteral("ActDelPropoj"));
    smaz->setToolTip(QStringLiteral("Odstranit propojení s objektem"));
    addAction(smaz);
    connect(smaz, &QAction::triggered, this, [this] {
        try {
            SmazPropojeni();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActDelPropojExecute"));
        }
    });
    FGridSouv->addAction(vyhledavac);
    FGridSouv->addAction(smaz);
    // With this policy the grid's own actions, the two just added, form its context menu.
    FGridSouv->setContextMenuPolicy(Qt::ActionsContextMenu);
    FPlocha->addTab(nahledStr, QStringLiteral("Náhled"));

    // "Filtry".
    auto* filtry = new QWidget(FPlocha);
    auto* formular = new QFormLayout(filtry);
    // Takes the member pointer by reference, so that creating the edit also fills the field of the
    // frame.
    const auto edit = [this, filtry, formular](QLineEdit*& cil, const char* jmeno, const QString& popis) {
        cil = new QLineEdit(filtry);
        cil->setObjectName(QLatin1String(jmeno));
        formular->addRow(popis, cil);
    };
    edit(FCislo, "EdFCisloDokl", QStringLiteral("Číslo dokladu"));
    edit(FUcet, "EdFUcet", QStringLiteral("Účet"));
    edit(FText, "EdFTextObs", QStringLiteral("Text obsahuje"));
    edit(FCastkaOd, "EdFCastkaOd", QStringLiteral("Částka od"));
    edit(FCastkaDo, "EdFCastkaDo", QStringLiteral("Částka do"));
    FDatumOd = new TKSpecialDatePicker(filtry);
    FDatumOd->setObjectName(QStringLiteral("DtPickOd"));
    formular->addRow(QStringLiteral("Datum od"), FDatumOd);
    FDatumDo = new TKSpecialDatePicker(filtry);
    FDatumDo->setObjectName(QStringLiteral("DtPickDo"));
    formular->addRow(QStringLiteral("Datum do"), FDatumDo);
    edit(FStredMd, "EdFStredMD", QStringLiteral("Středisko MD"));
    edit(FStredDal, "EdFStredDal", QStringLiteral("Středisko Dal"));
    auto* vycistit = new QPushButton(QStringLiteral("Vyčistit filtrovací podmínky"), filtry);
    vycistit->setObjectName(QStringLiteral("BtnFiltrClear"));
    formular->addRow(vycistit);
    FPlocha->addTab(filtry, QStringLiteral("Filtry"));

    // editingFinished comes on Enter and again when the focus leaves. The modified flag lets the
    // first one filter and the second find nothing to do. The two amounts are missing here because
    // they are checked before they filter.
    for (QLineEdit* e : {FCislo, FUcet, FText, FStredMd, FStredDal})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->isModified()) {
                e->setModified(false);
                Filtruj();
            }
        });
    // The code-list choice of an account or a centre; a choice filters.
    const auto volba = [this](QLineEdit* edit, const char* jmeno, const QString& tabulka) {
        QAction* tlacitko = edit->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                            QLineEdit::TrailingPosition);
        tlacitko->setObjectName(QLatin1String(jmeno));
        connect(tlacitko, &QAction::triggered, this, [this, edit, tabulka] {
            QString hodnota = edit->text();
            // setText resets the modified flag, so leaving the edit later would not start the
            // filter; it is called here instead. A cancelled choice changes nothing.
            if (DejCiselnikProHodnotu(tabulka, hodnota, this)) {
                edit->setText(hodnota);
                Filtruj();
            }
        });
    };
    volba(FUcet, "EdFUcetClickButton", QStringLiteral("TUROZA"));
    volba(FStredMd, "EdFStredMDClickButton", QStringLiteral("TSTRED"));
    volba(FStredDal, "EdFStredDalClickButton", QStringLiteral("TSTRED"));
    connect(FCastkaOd, &QLineEdit::editingFinished, this, [this] { CastkaOdExit(); });
    connect(FCastkaDo, &QLineEdit::editingFinished, this, [this] { CastkaDoExit(); });
    for (TKSpecialDatePicker* d : {FDatumOd, FDatumDo})
        d->OnDateChangedByUser = [this](QObject*, TDateTime) { Filtruj(); };
    connect(vycistit, &QPushButton::clicked, this, [this] { VycistiFiltr(); });
}

QAction* TFrameUcetniDenik::Akce(const QString& jmeno) const
{
    // Finds the actions whose parent is the frame. The code-list buttons belong to their edits and
    // are not found this way. An unknown name gives null, and the callers here use the result
    // without a test, so the names must match those in VytvorPanel.
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

// ---- Properties -------------------------------------------------------------------------------------------

void TFrameUcetniDenik::SetUcet(const QString& ucet)
{
    // The value also selects the mode, so of the account, document and class setters the last one
    // called decides. The values of the other two stay stored.
    FNastaveni.Ucet = ucet;
    FNastaveni.Rezim = KUcetniDenik::TRezim::Ucet;
    Zmeneno();
}

void TFrameUcetniDenik::SetDoklad(const QString& cislo)
{
    FNastaveni.Doklad = cislo;
    FNastaveni.Rezim = KUcetniDenik::TRezim::Doklad;
    Zmeneno();
}

void TFrameUcetniDenik::SetTrida(const QString& kodTridy)
{
    FNastaveni.Trida = kodTridy;
    FNastaveni.Rezim = KUcetniDenik::TRezim::Trida;
    Zmeneno();
}

void TFrameUcetniDenik::SetObdobiOd(int idi)
{
    FNastaveni.ObdobiOd = idi;
    Zmeneno();
}

void TFrameUcetniDenik::SetObdobiDo(int idi)
{
    FNastaveni.ObdobiDo = idi;
    Zmeneno();
}

void TFrameUcetniDenik::SetStredisko(const QString& stredisko)
{
    // An unchanged value must not count as a change of the settings.
    if (stredisko == FNastaveni.Stredisko)
        return;
    FNastaveni.Stredisko = stredisko;
    // Centre and section exclude each other, but just a filled value displaces the other. Setting
    // section "B" over centre "A" clears the centre; setting an empty section later leaves a
    // centre alone.
    if (!stredisko.isEmpty())
        FNastaveni.Usek.clear();
    Zmeneno();
}

void TFrameUcetniDenik::SetUsek(const QString& usek)
{
    if (usek == FNastaveni.Usek)
        return;
    FNastaveni.Usek = usek;
    if (!usek.isEmpty())
        FNastaveni.Stredisko.clear();
    Zmeneno();
}

// ---- Loading ------------------------------------------------------------------------------------------------

void TFrameUcetniDenik::NactiDenik(const QColor& barva)
{
    // The colour comes before the test for loaded data, so it can change without reading the
    // journal again.
    if (barva.isValid()) {
        QPalette paleta = FGrid->palette();
        paleta.setColor(QPalette::Base, barva);
        FGrid->setPalette(paleta);
    }
    if (FStabilni)
        return;
    FSouv->Close();
    // Another statement closes the query; the same one with other values
    // stays open for a new cursor below.
    const KUcetniDenik::TPodminka filtr = KUcetniDenik::SestavFiltr(FiltrZEditu());
    // A filter that cannot be read is left out here without a message, and the journal loads
    // unfiltered. Filtruj is the place that tells the user what is wrong.
    KUcetniDenik::Pripoj(*FQue, KUcetniDenik::SestavDotaz(FNastaveni),
                         filtr.Chyba.isEmpty() ? filtr : KUcetniDenik::TPodminka{});
    FQue->SetOrder(QStringLiteral("ID_UDENI"));
    FQue->SetOrdered(true);
    if (FTitulekZalozky && FNastaveni.Rezim != KUcetniDenik::TRezim::Doklad)
        if (auto* stranky = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr)) {
            const int index = stranky->indexOf(parentWidget());
            if (index >= 0)
                stranky->setTabText(index, KUcetniDenik::TitulekZalozky(
                                               FNastaveni, SessionDeniku().DejNazevTridy(FNastaveni.Trida, 1)));
        }
    // In document mode the journal already belongs to one document, so the action that opens it is
    // hidden.
    Akce(QStringLiteral("KXItemViewDokl"))->setVisible(FNastaveni.Rezim != KUcetniDenik::TRezim::Doklad);
    {
        // The grid shows the journal once, with its columns set. The same
        // statement is read again under the columns the grid has (they are
        // not laid out and measured on the rows anew), from its first entry.
        FQue->DisableControls();
        // The guard enables the controls again even when the reading throws; otherwise the grid
        // would stay frozen.
        const auto povol = qScopeGuard([this] { FQue->EnableControls(); });
        if (FQue->Active()) {
            // The grid lets its row go first: rows leaving under it would
            // move the query to the nearest one left.
            FGrid->setCurrentIndex(QModelIndex());
            FQue->Requery(false);
            FQue->First();
        } else {
            FQue->Open();
            // The columns are set after opening, when the fields of the new statement can be
            // looked up.
            NastavSloupce();
        }
        ++FNacteni;
    }
    // The scroll handler stayed silent while the controls were disabled, so the first entry's text
    // and links are loaded here.
    NactiSouvisejici();
    // Set last: a load that throws leaves the flag off, and the next call tries again.
    FStabilni = true;
}

void TFrameUcetniDenik::NastavSloupce()
{
    TDataSet& d = *FQue;
    const bool doklad = FNastaveni.Rezim == KUcetniDenik::TRezim::Doklad;
    const bool cislovat = GlobDeniku()->DejPromennouBool(QStringLiteral("OBDO"),
                                                                          QStringLiteral("CISLOVAT_UDENI"), false);
    const bool strediskova = Strediskova();
    // Every field's visibility would lay the grid out anew, its columns
    // measured on the rows: the grid hears of the columns once, at the end.
    d.DisableControls();
    const auto povol = qScopeGuard([&d] { d.EnableControls(); });
    // Hiding all fields first means that a column the statement has but the list above lacks never
    // shows.
    for (int i = 0; i < d.FieldCount(); ++i)
        d.Fields()[i]->SetVisible(false);
    for (const char* jmeno : SloupceDeniku) {
        // FindField gives null for a column the statement does not have, and such a column is
        // passed over.
        TField* pole = d.FindField(QLatin1String(jmeno));
        if (!pole)
            continue;
        const QString nazev = QLatin1String(jmeno);
        // For example, document mode with centres and without numbering shows six columns: the
        // text, the amount, and the account and centre of both sides. Outside document mode,
        // without centres and numbering, eight of the eleven remain.
        bool viditelne = true;
        if (nazev == QLatin1String("ID_UDENI"))
            viditelne = cislovat;
        else if (nazev == QLatin1String("CISLO_OBJCT_UDENI") || nazev == QLatin1String("DATUM_UCTO_UDENI")
                 || nazev == QLatin1String("NAZEV_OBJCT") || nazev == QLatin1String("NAZEV_ACTOR_UDENI"))
            viditelne = !doklad;
        else if (nazev.startsWith(QLatin1String("STRED_")))
            viditelne = strediskova;
        pole->SetVisible(viditelne);
    }
}

void TFrameUcetniDenik::Zavri()
{
    FQue->Close();
    FSouv->Close();
    // Without this the next NactiDenik would take the closed journal for loaded and return at
    // once.
    FStabilni = false;
}

void TFrameUcetniDenik::NactiFormProperty(TKIniFile* ini)
{
    if (ini) {
        const bool panel = ini->ReadBool(QStringLiteral("TFrameUcetniDenik"), QStringLiteral("VISIBLE_PANEL"), true);
        Akce(QStringLiteral("TBtnQuickView"))->setChecked(panel);
        // toggled comes just when the checked state changes, so the panel is set directly to match
        // in the other case too.
        FPlocha->setVisible(panel);
    }
}

void TFrameUcetniDenik::UlozFormProperty(TKIniFile* ini) const
{
    if (ini)
        ini->WriteBool(QStringLiteral("TFrameUcetniDenik"), QStringLiteral("VISIBLE_PANEL"),
                       Akce(QStringLiteral("TBtnQuickView"))->isChecked());
}

// ---- The current entry -----------------------------------------------------------------------------------------

void TFrameUcetniDenik::NactiSouvisejici()
{
    // The old links belong to the previous entry and must go even when the new one has none or the
    // journal is empty.
    FSouv->Close();
    const bool radek = FQue->Active() && !FQue->IsEmpty();
    FDetail->setText(radek ? FQue->FieldByName(QStringLiteral("TEXT_UDENI"))->AsString() : QString());
    // The entry itself says whether it has links, which saves a query on the server while the user
    // scrolls through entries without them.
    if (radek && FQue->FieldByName(QStringLiteral("SOUVISI_UDENI"))->AsBoolean()) {
        FSouv->ParamByName(QStringLiteral("IdUdeni"))->SetAsLargeInt(
            FQue->FieldByName(QStringLiteral("ID_UDENI"))->AsLargeInt());
        FSouv->Open();
    }
    RefrEnabPropoj();
}

void TFrameUcetniDenik::RefrEnabPropoj()
{
    // A link can be removed when the list is open, is not being edited and has a row to remove.
    Akce(QStringLiteral("ActDelPropoj"))->setEnabled(FSouv->Active() && FSouv->State() == TDataSetState::dsBrowse
                                                     && !FSouv->IsEmpty());
    Akce(QStringLiteral("ActVyhledavac"))->setEnabled(false);
}

void TFrameUcetniDenik::SmazPropojeni()
{
    // Checked before the question, so the user is not asked about a link that is not there.
    if (!FSouv->Active() || FSouv->IsEmpty())
        return;
    if (DotazDeniku(QStringLiteral("Opravdu smazat propojení?")) != mrYes)
        return;
    // A link is identified by the pair of entry and object, both taken from the current row of the
    // linked objects.
    KUcetniDenik::SmazPropojeni(SessionDeniku(), FSouv->FieldByName(QStringLiteral("ID_UDENI_UDENO"))->AsLargeInt(),
                                FSouv->FieldByName(QStringLiteral("ID_OBJCT_UDENO"))->AsLargeInt());
    // Reads just the links again; the journal stays open on its entry.
    NactiSouvisejici();
}

void TFrameUcetniDenik::ProhlizecDokladu()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    try {
        const qint64 id = KUcetniDenik::IdDokladuZaznamu(SessionDeniku(),
                                                         FQue->FieldByName(QStringLiteral("ID_UDENI"))->AsLargeInt());
        // A zero id means there is no document to show, and nothing opens.
        if (id != 0)
            TGlobAkce::Current().OtevriProhlizecId(QString::number(id), window(), false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItemViewDoklClick"));
    }
}

void TFrameUcetniDenik::DblClick()
{
    TField* pole = FGrid->SelectedField();
    // A double click on the accounting date narrows the journal to that day by setting both bounds
    // to it. An entry without a date changes nothing, and the click ends here either way. Other
    // columns open the object behind the field.
    if (pole && pole->FieldName().compare(QLatin1String("DATUM_UCTO_UDENI"), Qt::CaseInsensitive) == 0) {
        const QDate den = pole->IsNull() ? QDate() : pole->AsDateTime().date();
        if (den.isValid()) {
            FDatumOd->SetDate(FromQDate(den));
            FDatumDo->SetDate(FromQDate(den));
            Filtruj();
        }
        return;
    }
    FGrid->ProhlizejObjektPole();
}

QString TFrameUcetniDenik::NadpisTisku() const
{
    // The title may be asked for while the journal is closed or empty; the document number is then
    // empty.
    const QString cislo = FQue->Active() && !FQue->IsEmpty()
        ? FQue->FieldByName(QStringLiteral("CISLO_OBJCT_UDENI"))->AsString()
        : QString();
    TKSQLConnection& s = SessionDeniku();
    const QString ucet = KUcetniDenik::NormalizujUcet(FNastaveni.Ucet);
    const bool naZalozce = qobject_cast<QTabWidget*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    const auto nazevObdobi = [&s](int idi) { return KUcetniDenik::NazevDilcihoObdobi(s, idi); };
    // The account's name is looked up when the normalized account is an exact one, otherwise it is
    // left empty. The integer division drops the last two digits of the period number, so 202403
    // would give 2024.
    return KUcetniDenik::NadpisTisku(FNastaveni, naZalozce, cislo,
                                     KUcetniDenik::UcetPresne(ucet) ? s.DejNazevUctu(ucet, FNastaveni.ObdobiOd / 100)
                                                                    : QString(),
                                     nazevObdobi(FNastaveni.ObdobiOd), nazevObdobi(FNastaveni.ObdobiDo));
}

// ---- Filters -----------------------------------------------------------------------------------------------------

KUcetniDenik::TFiltr TFrameUcetniDenik::FiltrZEditu() const
{
    // The edits are passed on as typed; SestavFiltr checks them and reports a fault in Chyba. An
    // undetermined date becomes a null QDate, so the picker's placeholder value does not reach the
    // filter.
    KUcetniDenik::TFiltr f;
    f.Cislo = FCislo->text();
    f.Ucet = FUcet->text();
    f.Text = FText->text();
    f.CastkaOd = FCastkaOd->text();
    f.CastkaDo = FCastkaDo->text();
    f.DatumOd = FDatumOd->JeNeurceno() ? QDate() : ToQDate(FDatumOd->Date());
    f.DatumDo = FDatumDo->JeNeurceno() ? QDate() : ToQDate(FDatumDo->Date());
    f.StredMd = FStredMd->text();
    f.StredDal = FStredDal->text();
    return f;
}

bool TFrameUcetniDenik::Filtruj()
{
    // The filter is checked before anything is closed, so a wrong one leaves the rows on the
    // screen as they were.
    const KUcetniDenik::TPodminka filtr = KUcetniDenik::SestavFiltr(FiltrZEditu());
    if (!filtr.Chyba.isEmpty()) {
        InfoDeniku(filtr.Chyba);
        return false;
    }
    // Must be read before Close, which would make the answer false.
    const bool otevreny = FQue->Active();
    FQue->Close();
    FSouv->Close();
    KUcetniDenik::Pripoj(*FQue, KUcetniDenik::SestavDotaz(FNastaveni), filtr);
    // Before the first load just the statement and its filter are prepared, and NactiDenik reads
    // the rows later. Once the journal has been shown, the new filter is applied at once.
    if (otevreny || FStabilni) {
        FQue->Open();
        ++FNacteni;
        NastavSloupce();
        NactiSouvisejici();
    }
    return true;
}

void TFrameUcetniDenik::CastkaOdExit()
{
    Currency castka;
    const QString text = FCastkaOd->text();
    // An empty amount means no bound and is accepted. One that cannot be read returns the focus
    // with the text selected, and the journal keeps its rows.
    if (!text.trimmed().isEmpty() && !KUcetniDenik::PrectiCastku(text, castka)) {
        InfoDeniku(KUcetniDenik::ZpravaCastky(text));
        FCastkaOd->setFocus();
        FCastkaOd->selectAll();
        return;
    }
    // A single amount is looked for exactly.
    if (FCastkaOd->isModified() && !text.trimmed().isEmpty() && FCastkaDo->text().trimmed().isEmpty())
        FCastkaDo->setText(text);
    // Typing 150 with no upper bound makes both bounds 150. If the user then empties the upper
    // one, passing through this edit again does not refill it, because the flag is off; the
    // journal stays filtered from 150 up.
    FCastkaOd->setModified(false);
    Filtruj();
}

void TFrameUcetniDenik::CastkaDoExit()
{
    Currency castka;
    const QString text = FCastkaDo->text();
    // The parsed value is not used further, since the filter takes the text itself.
    if (!text.trimmed().isEmpty() && !KUcetniDenik::PrectiCastku(text, castka)) {
        InfoDeniku(KUcetniDenik::ZpravaCastky(text));
        FCastkaDo->setFocus();
        FCastkaDo->selectAll();
        return;
    }
    // Nothing is copied back: an upper bound on its own stays a plain upper bound.
    Filtruj();
}

void TFrameUcetniDenik::VycistiFiltr()
{
    // clear does not emit editingFinished, so emptying seven edits starts no filtering by itself
    // and the journal is read once, at the end.
    for (QLineEdit* e : {FCislo, FUcet, FText, FCastkaOd, FCastkaDo, FStredMd, FStredDal})
        e->clear();
    // This value makes the pickers undetermined, which FiltrZEditu turns into no date bound.
    FDatumOd->SetDate(DatumNeurceno);
    FDatumDo->SetDate(DatumNeurceno);
    Filtruj();
}
