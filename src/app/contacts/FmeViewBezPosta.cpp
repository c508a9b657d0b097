/*
 * Shows and edits a posted letter, sent or received, to a single counterparty or in bulk to a list
 * of addressees, and prints it with its envelopes and labels. Loading fills the fields that are
 * not bound to the record, and DoPostDependent writes the single addressee's texts back to the
 * relation between contact and letter. One switch, JeViceStran, decides which panels are shown,
 * whether that relation is written and whom the prints address. The text comes from the letter or
 * from its template, as PrepniZdrojTextu chooses. During a print of envelopes or labels, FTisk and
 * FAdresatiTisku tell SelectAdresTisku what to select.
 */
#include "app/contacts/FmeViewBezPosta.h"

#include "app/contacts/CinnostiPosty.h"
#include "app/contacts/FramObchPrilezitost.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FrmKontrolaPravopisu.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryPostaBezna.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "report/Presentation.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaPosty = QStringLiteral("OBKOBP");
const QString PrazdnySeznam = QStringLiteral("Seznam adresátů je prázdný, není co tisknout");

// Used both when a new letter is prefilled as bulk and after it is saved, when the folder's
// contacts are offered as addressees. The two places have to agree on what counts as a folder of
// contacts.
bool JeSlozkaKontaktu(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBSLSS") || kodTridy == QLatin1String("OBSLPS");
}

// The three letters by the first letter of the choice: report definition.
QString DefiniceDopisu(const QString& volba)
{
    // The choices come from ActPrintDopisExecute: "bez_adresy" gives 185492, "s_adresou" gives
    // 186126, and "normal", like anything else, falls through to 24443. A new choice there needs a
    // first letter of its own here.
    if (volba.startsWith(u'b'))
        return QStringLiteral("185492");
    if (volba.startsWith(u's'))
        return QStringLiteral("186126");
    return QStringLiteral("24443");
}

} // namespace

// The order matters. The query must exist before VytvorDetail, which hands it to the business
// opportunity's frame, and the handler of the bulk switch uses panels and a tab made only by the
// two calls that follow, so the dataset must not be opened before the constructor is done.
TFmViewBezPosta::TFmViewBezPosta(QWidget* owner)
    : TFmViewKomunikace(owner, TridaPosty, QStringLiteral("ID_PROTISTRANA_POSTA"))
{
    setObjectName(QStringLiteral("FmViewBezPosta"));
    FQuePosta = new TKWQueryPostaBezna(nullptr);
    FQuePosta->OnViceStranChange = [this](TDataSet*) { QuePostaViceStranChange(); };
    PripojDotaz(FQuePosta, QStringLiteral("QuePosta"));
    VytvorDetail();
    VytvorZalozkuAdresatu();
    VytvorKontroluPravopisu();
    // The letter prints for its addressees: the inherited print becomes the letter's.
    disconnect(Akce().ActPrintStd, &QAction::triggered, this, nullptr);
    // The disconnect above drops all that this viewer had on the signal, so the new connection has
    // to come after it.
    connect(Akce().ActPrintStd, &QAction::triggered, this, [this] { ActPrintDopisExecute(); });
    resize(size().expandedTo(QSize(860, 640)));
}

// The list goes after this part of the viewer, and may change the current tab as it goes.
TFmViewBezPosta::~TFmViewBezPosta()
{
    disconnect(FZmenaZalozky);
}

void TFmViewBezPosta::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewBezPosta(vlastnik); };
    RegistrujProhlizec(TridaPosty, QStringLiteral("TFmViewBezPosta"), QStringLiteral("Prohlížeč běžné pošty"), trida, false,
                       0);
    RegistrujCinnostAgendy(new TKActCinnReBezPosta());
    RegistrujCinnostAgendy(new TKActCinnOdeslanoDnes());
    RegistrujCinnostAgendy(new TKActCinnPozdrzeno());
    RegistrujCinnostAgendy(new TKActCinnZaznamUpominkyBP());
}

// Gives 0 without a letter or with an id that is not a number. AdresatiDopisu and the loading of
// the relation take 0 as "not saved yet" and leave the database alone.
qint64 TFmViewBezPosta::IdDopisu() const
{
    const TKDatObjekt* objekt = const_cast<TFmViewBezPosta*>(this)->GetAktObj();
    return objekt ? objekt->Id().toLongLong() : 0;
}

// ---- The form -------------------------------------------------------------------------

void TFmViewBezPosta::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    // Names a control, binds it to a field of the letter and returns it with its own type, so that
    // it can be made, bound and placed in a single expression. It fits any control that has
    // SetDataSource and SetDataField.
    const auto svaz = [zdroj](auto* prvek, const char* jmeno, const char* pole) {
        prvek->setObjectName(QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(pole));
        return prvek;
    };
    auto* rozvrh = new QGridLayout(detail);

    auto* hlavicka = new QGroupBox(detail);
    auto* formHlavicky = new QFormLayout(hlavicka);
    auto* souvisi = svaz(new TKDBEditObjekt(hlavicka), "KDBEdObjVecUser", "ID_VEC_KOMUN");
    souvisi->SetKodTridy(QStringLiteral("OB"));
    auto* nazev = svaz(new TKDBEdit(hlavicka), "DBEditNazev", "NAZEV_OBJCT");
    formHlavicky->addRow(QStringLiteral("Souvisí s"), souvisi);
    formHlavicky->addRow(QStringLiteral("Vložil"), svaz(new TKDBEditObjekt(hlavicka), "EdObjAutor", "ID_AUTOR_OBJCT"));
    formHlavicky->addRow(QStringLiteral("Název"), nazev);
    formHlavicky->addRow(QString(), svaz(new TKDBEdit(hlavicka), "DBEditNazevExt", "NAZEV_EXT_OBJCT"));
    rozvrh->addWidget(hlavicka, 0, 0, 1, 2);
    SetPrvniEdit(nazev);

    FGrpAdresa = new QGroupBox(QStringLiteral("Odesílatel / Adresát"), detail);
    FGrpAdresa->setObjectName(QStringLiteral("GrpAdresa"));
    auto* formAdresy = new QFormLayout(FGrpAdresa);
    FEdProtistrana = svaz(new TKDBEditObjekt(FGrpAdresa), "EdObjProtistrana", "ID_PROTISTRANA_POSTA");
    FEdProtistrana->SetKodTridy(QStringLiteral("OBSU"));
    formAdresy->addRow(QStringLiteral("Kontakt"), FEdProtistrana);
    // Not bound to the dataset: the text belongs to the relation between the letter and its
    // addressee, not to the letter's record. NactiDataPoZmeneObjektu fills it and DoPostDependent
    // saves it; the same holds for FMemoPoznamka below.
    FMemoDoplnek = new TKMemo(FGrpAdresa);
    FMemoDoplnek->setObjectName(QStringLiteral("MemoDoplnekAdresy"));
    FMemoDoplnek->setMaximumHeight(60);
    formAdresy->addRow(QStringLiteral("Doplněk adresy"), FMemoDoplnek);
    rozvrh->addWidget(FGrpAdresa, 1, 0);

    FGrpHromadny = new QGroupBox(QStringLiteral("Adresát"), detail);
    FGrpHromadny->setObjectName(QStringLiteral("GrpHromadny"));
    auto* textHromadny = new QLabel(FGrpHromadny);
    textHromadny->setWordWrap(true);
    textHromadny->setText(QStringLiteral("Jediný adresát nemá smysl. Seznam adresátů je k dispozici v kartě \"")
                          + QStringLiteral("Adresáti hromadného dopisu") + u'"');
    (new QVBoxLayout(FGrpHromadny))->addWidget(textHromadny);
    // Shares the grid cell with the address panel; NastavHromadny shows exactly one of the two.
    rozvrh->addWidget(FGrpHromadny, 1, 0);
    FGrpHromadny->hide();

    FPgCtrParametry = new QTabWidget(detail);
    FPgCtrParametry->setObjectName(QStringLiteral("PgCtrParametry"));
    auto* parametry = new QWidget(FPgCtrParametry);
    FPgCtrParametry->addTab(parametry, QStringLiteral("&Parametry"));
    auto* formParametru = new QFormLayout(parametry);
    FLblTypPosty = new QLabel(parametry);
    FLblTypPosty->setObjectName(QStringLiteral("LblTypPosty"));
    formParametru->addRow(QStringLiteral("Typ pošty"), FLblTypPosty);
    formParametru->addRow(QStringLiteral("Číslo"), svaz(new TKDBEdit(parametry), "DBEditCislo", "CISLO_OBJCT"));
    formParametru->addRow(QStringLiteral("Značka protistrany"),
                          svaz(new TKDBEdit(parametry), "DBEditZnacka", "CISLO_PROTI_POSTA"));
    FEdOsloveni = svaz(new TKDBEdit(parametry), "DBEditOsloveni", "OSLOVENI_POSTA");
    FLblOsloveni = new QLabel(parametry);
    FLblOsloveni->setObjectName(QStringLiteral("LblOsloveni"));
    auto* osloveni = new QWidget(parametry);
    auto* rozvrhOsloveni = new QVBoxLayout(osloveni);
    rozvrhOsloveni->setContentsMargins(0, 0, 0, 0);
    // The edit and the label stand in one form row and ResetEnabVisib shows one of them: the edit
    // while a sent letter is being edited, otherwise the label with the salutation as worked out
    // on loading.
    rozvrhOsloveni->addWidget(FEdOsloveni);
    rozvrhOsloveni->addWidget(FLblOsloveni);
    formParametru->addRow(QStringLiteral("Oslovení"), osloveni);
    FChBoxHromadny = svaz(new TKDBCheckBox(parametry), "KDBChBoxHromadny", "VICE_STRAN_POSTA");
    FChBoxHromadny->setText(QStringLiteral("Hromadná "));
    FChBoxVlastniText = svaz(new TKDBCheckBox(parametry), "KDBChBoxVlastniText", "VLASTNI_TEXT_POSTA");
    FChBoxVlastniText->setText(QStringLiteral("Vlastní text"));
    // The signal clicked comes from the user alone; a box set by the program does not raise it. So
    // loading a letter does not run the handler, which overwrites the letter's text.
    connect(FChBoxVlastniText, &QCheckBox::clicked, this, [this] { KDBChBoxVlastniTextClick(); });
    auto* doporucene = svaz(new TKDBCheckBox(parametry), "KDBChBoxDoporucene", "DOPORUCENE_POSTA");
    doporucene->setText(QStringLiteral("Doporučeně"));
    formParametru->addRow(FChBoxHromadny);
    formParametru->addRow(FChBoxVlastniText);
    formParametru->addRow(doporucene);
    // Has no field of its own. It is ticked when DAT_VZNIK_OBJCT holds a date, and a click fills
    // or clears that date; this is why the date's edit next to it is read-only.
    FChBoxOdesl = new TKCheckBox(parametry);
    FChBoxOdesl->setObjectName(QStringLiteral("ChBoxOdesl"));
    FChBoxOdesl->setText(QStringLiteral("Odesláno-kdy"));
    connect(FChBoxOdesl, &QCheckBox::clicked, this, [this] { ChBoxOdeslClick(); });
    FEdDatum = svaz(new TKDBEdit(parametry), "DBEditDatum", "DAT_VZNIK_OBJCT");
    FEdDatum->setReadOnly(true);
    formParametru->addRow(FChBoxOdesl, FEdDatum);
    FLblPozdrzeno = new QLabel(QStringLiteral("Odeslání pozdrženo"), parametry);
    FLblPozdrzeno->setObjectName(QStringLiteral("KLbPozdrzeno"));
    FLblPozdrzeno->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    FLblPozdrzeno->hide();
    formParametru->addRow(FLblPozdrzeno);
    FLblPoznamka = new QLabel(QStringLiteral("Poznámka k odeslání"), parametry);
    FMemoPoznamka = new TKMemo(parametry);
    FMemoPoznamka->setObjectName(QStringLiteral("MemoPoznamka"));
    FMemoPoznamka->setMaximumHeight(60);
    formParametru->addRow(FLblPoznamka, FMemoPoznamka);
    FObchPril = new TFramObchPrilezitost(FPgCtrParametry, FQuePosta, zdroj, [this] { return JeVEditaci(QueObjekt()); });
    FPgCtrParametry->addTab(FObchPril, QStringLiteral("Obc&hodní příležitost"));
    connect(FObchPril->ChBoxObchPril(), &QCheckBox::clicked, this, [this] { NactiObchPril(); });
    rozvrh->addWidget(FPgCtrParametry, 1, 1, 2, 1);

    FMemoText = svaz(new TKDBMemo(detail), "DBMemoText", "TEXT_OBJCT");
    rozvrh->addWidget(FMemoText, 2, 0);
    rozvrh->setRowStretch(2, 1);

    // Opened on demand by TextPredlohy. Whether it is open also carries a meaning: after
    // PrepniZdrojTextu an open query means that the template's text is on show, and the spelling
    // check depends on that.
    FQueSablona = new TKWQuery(nullptr);
    FQueSablona->setParent(this);
    FQueSablona->setObjectName(QStringLiteral("QueSablona"));
    FQueSablona->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueSablona->SetCommandText(KBeznaPosta::SqlTextuPredlohy());
    FDsSablona = std::make_unique<TDataSource>();
    FDsSablona->SetDataSet(FQueSablona);
}

// Returns the text of the letter's template and leaves the template query open, which
// PrepniZdrojTextu relies on when it binds the memo to it. The query is run again only if it is
// closed or the template has changed: two calls for the same template read it once. Without a
// template the id is 0, and a query with no row gives an empty text.
QString TFmViewBezPosta::TextPredlohy()
{
    const TField* sablona = FQuePosta->FindField(QStringLiteral("ID_SABLO_OBJCT"));
    const qint64 id = sablona && !sablona->IsNull() ? sablona->AsLargeInt() : 0;
    if (!FQueSablona->Active() || id != FIdSablonyTextu) {
        FQueSablona->Close();
        FQueSablona->ParamByName(QStringLiteral("ParIdSablo"))->SetAsLargeInt(id);
        FQueSablona->Open();
        FIdSablonyTextu = id;
    }
    const TField* text = FQueSablona->FindField(QStringLiteral("TEXT_OBJCT"));
    return text && !FQueSablona->IsEmpty() ? text->AsString() : QString();
}

void TFmViewBezPosta::PrepniZdrojTextu(bool vlastniText)
{
    // Through no source: a link moved between two open datasets would keep
    // the old text.
    const auto ukaz = [this](TDataSource* zdroj) {
        FMemoText->SetDataSource(nullptr);
        FMemoText->SetDataSource(zdroj);
    };
    // A letter without a template has no other text than its own.
    const TField* sablona = FQuePosta->FindField(QStringLiteral("ID_SABLO_OBJCT"));
    // The letter's own text is shown when asked for, when the record is itself a template, or when
    // it has none. The memo must leave the template query before that is closed.
    if (vlastniText || JeSablona(FQuePosta) || !sablona || sablona->IsNull()) {
        ukaz(DsObjekt());
        FQueSablona->Close();
    } else {
        // If the template cannot be read, the error is reported before the memo is moved, so it
        // keeps the source it had.
        try {
            TextPredlohy();
            ukaz(FDsSablona.get());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("PrepniZdrojTextu"));
        }
    }
    NastavKontroluPravopisu();
}

// Ticking the box copies the template's text into the letter as a starting point for changes;
// unticking it clears the letter's text, and the memo goes back to the template. Outside an edit,
// in a template or with a read-only field nothing is written.
void TFmViewBezPosta::KDBChBoxVlastniTextClick()
{
    TField* pole = FQuePosta->FindField(QStringLiteral("VLASTNI_TEXT_POSTA"));
    if (!pole)
        return;
    // The box writes its field only when left; the text follows the click now.
    if (JeVEditaci(QueObjekt()) && !JeSablona(FQuePosta) && !pole->ReadOnly()) {
        try {
            pole->SetAsBoolean(FChBoxVlastniText->isChecked());
            if (TField* text = FQuePosta->FindField(QStringLiteral("TEXT_OBJCT"))) {
                if (pole->AsBoolean())
                    text->SetAsString(TextPredlohy());
                else
                    text->Clear();
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("KDBChBoxVlastniTextClick"));
        }
    }
    // The field decides here, not the box: when the click could not be written, the memo stays
    // with the source that the record asks for.
    PrepniZdrojTextu(pole->AsBoolean());
}

void TFmViewBezPosta::VytvorKontroluPravopisu()
{
    FKontrolaPravopisu = new QAction(QStringLiteral("Kontrola pravopisu"), this);
    FKontrolaPravopisu->setObjectName(QStringLiteral("KXItemKontrolaPravopisu"));
    FKontrolaPravopisu->setStatusTip(QStringLiteral("Kontrola pravopisu textu dopisu"));
    FKontrolaPravopisu->setEnabled(false);
    connect(FKontrolaPravopisu, &QAction::triggered, this, [this] { KXItemKontrolaPravopisuClick(); });
    if (!MainMenu())
        return;
    // The menu is found by its caption with the accelerator mark taken out, so "&Nástroje" matches
    // too; the text is a copy and the caption itself is not altered. If no such menu exists, the
    // action is simply not offered there.
    for (QAction* polozka : MainMenu()->actions())
        if (polozka->menu() && polozka->text().remove(u'&') == QStringLiteral("Nástroje")) {
            polozka->menu()->addSeparator();
            polozka->menu()->addAction(FKontrolaPravopisu);
        }
}

// The check may change the text, so it needs an edit in progress and the letter's own text in the
// memo. A template's text, recognised by its open query, is not the letter's to correct. It has to
// be called again whenever the edit or the source of the text changes.
void TFmViewBezPosta::NastavKontroluPravopisu()
{
    FKontrolaPravopisu->setEnabled(JeVEditaci(QueObjekt()) && !FQueSablona->Active());
}

void TFmViewBezPosta::KXItemKontrolaPravopisuClick()
{
    try {
        Kontrola(*FMemoText, FQuePosta->GetJazykObjektu());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItemKontrolaPravopisuClick"));
    }
}

// Called on loading and on each click of the frame's box. An empty icon removes the mark left by
// the previous letter.
void TFmViewBezPosta::NactiObchPril()
{
    const TKTBImageList* ikony = ImageListGlobal();
    const bool je = FObchPril->Nacti();
    FPgCtrParametry->setTabIcon(FPgCtrParametry->indexOf(FObchPril), je && ikony ? ikony->Icon(7) : QIcon());
}

// The tab is made empty and hidden, and its list comes only with the first visit, in
// ObnovAdresaty. Later code finds the tab by its widget and not by the number 1, so other tabs may
// be added. The connection is kept so that the destructor can cut it.
void TFmViewBezPosta::VytvorZalozkuAdresatu()
{
    FTabShAdresati = new QWidget(PgCtrViewObjct());
    FTabShAdresati->setObjectName(QStringLiteral("TabShAdresati"));
    (new QVBoxLayout(FTabShAdresati))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->insertTab(1, FTabShAdresati, QStringLiteral("Adresáti hromadného dopisu"));
    PgCtrViewObjct()->setTabVisible(1, false);
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (PgCtrViewObjct()->currentWidget() == FTabShAdresati)
            ObnovAdresaty();
    });
}

void TFmViewBezPosta::ObnovAdresaty()
{
    try {
        // A letter not saved yet has no id to link addressees to. Going back to the detail raises
        // currentChanged once more, but the current tab is then another one, so this method is not
        // entered again.
        if (QueObjekt()->State() == TDataSetState::dsInsert) {
            TDbZakl::Current().ZpravaInfo(
                QStringLiteral("Dokud nebude běžná hromadná pošta uložena, nelze zadávat adresáty.\r\n\r\n"
                               "Přejděte na kartu %1, vyplňte potřebné údaje a uložte.")
                    .arg(PgCtrViewObjct()->tabText(PgCtrViewObjct()->indexOf(TabShDetail()))));
            PgCtrViewObjct()->setCurrentWidget(TabShDetail());
            return;
        }
        // The list is made once and then kept for further letters. It is placed, sized and laid
        // out before NactiIni reads its stored settings.
        if (!FAdresati) {
            FAdresati = new TFmManyViewObjct(FTabShAdresati);
            FAdresati->setObjectName(QStringLiteral("FmManyViewAdresati"));
            FTabShAdresati->layout()->addWidget(FAdresati);
            FAdresati->SetKodTridyAktual(QStringLiteral("OBSU"));
            // The same relation type that NactiDataPoZmeneObjektu asks for in DejIdVazby; the two
            // must stay equal, or the list and the detail would speak of different relations.
            FAdresati->SetTypVazby(200);
            FAdresati->resize(FTabShAdresati->contentsRect().size());
            FAdresati->show();
            FAdresati->layout()->activate();
            FAdresati->NactiIni(GetFormProperty());
        }
        const TKDatObjekt* objekt = GetAktObj();
        // Coming back to the tab with the same letter does not load the list again; a different id
        // does.
        if (FAdresati->MasterObjekt()->Id() != objekt->Id())
            FAdresati->SetMasterObjekt(objekt);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShAdresatiRefreshObsahu"));
    }
}

// Swaps the parts for one addressee with those for many: the address panel for the explanation,
// and the note hides because it belongs to a single relation. It changes only what is visible, so
// it can be called on loading as well as during an edit.
void TFmViewBezPosta::NastavHromadny(bool hromadny)
{
    PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(FTabShAdresati), hromadny);
    FGrpAdresa->setVisible(!hromadny);
    FGrpHromadny->setVisible(hromadny);
    FLblPoznamka->setVisible(!hromadny);
    FMemoPoznamka->setVisible(!hromadny);
    NastavTiskoveAkce(hromadny);
}

// Only the captions differ. The same actions serve both cases, and the number of addressees is
// found out at the time of printing, in AdresatiDopisu.
void TFmViewBezPosta::NastavTiskoveAkce(bool hromadny)
{
    const TAkceProhlizece& a = Akce();
    a.ActPrintObalkaAkter->setText(hromadny ? QStringLiteral("Tisk adresy na obálku - dávkový")
                                            : QStringLiteral("Tisk adresy na obálku"));
    a.ActPrintStd->setText(hromadny ? QStringLiteral("Tisk dopisu - dávkový") : QStringLiteral("Tisk dopisu"));
    a.ActPrintStitekAkter->setText(hromadny ? QStringLiteral("Tisk štítků - dávkový") : QStringLiteral("Tisk štítku"));
}

void TFmViewBezPosta::QuePostaViceStranChange()
{
    NastavHromadny(FQuePosta->JeViceStran());
}

// ---- Loading and states ---------------------------------------------------------------

void TFmViewBezPosta::NactiDataPoZmeneObjektu()
{
    // The inherited part runs first, then everything that is not bound to the record is set anew
    // from it. Since the viewer goes from letter to letter, each of these values has to be set or
    // cleared here, or the previous letter's would remain.
    TFmViewKomunikace::NactiDataPoZmeneObjektu();
    const bool dosla = FQuePosta->JeDorucena();
    const bool hromadny = FQuePosta->JeViceStran();
    FGrpAdresa->setTitle(dosla ? QStringLiteral("Odesílatel") : QStringLiteral("Adresát"));
    FChBoxOdesl->setText(dosla ? QStringLiteral("Přijato-kdy") : QStringLiteral("Odesláno-kdy"));
    FLblTypPosty->setText(dosla ? QStringLiteral("Došlá") : QStringLiteral("Odeslaná"));
    FLblPoznamka->setText(dosla ? QStringLiteral("Poznámka k příjmu") : QStringLiteral("Poznámka k odeslání"));
    const TField* datum = FQuePosta->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    FChBoxOdesl->setChecked(datum && !datum->IsNull());
    FChBoxHromadny->setEnabled(!dosla);
    FChBoxVlastniText->setEnabled(!dosla);
    NastavHromadny(hromadny);
    NactiObchPril();
    const TField* vlastniText = FQuePosta->FindField(QStringLiteral("VLASTNI_TEXT_POSTA"));
    PrepniZdrojTextu(vlastniText && vlastniText->AsBoolean());
    const TField* pozdrzeno = FQuePosta->FindField(QStringLiteral("POZDRZENO_POSTA"));
    const bool drzi = pozdrzeno && pozdrzeno->AsBoolean();
    // A letter held back shows the red notice in place of the sending date and its box.
    FLblPozdrzeno->setVisible(drzi);
    FChBoxOdesl->setVisible(!drzi);
    FEdDatum->setVisible(!drzi);
    // Cleared before the reading, so that a missing relation or an error leaves empty fields and
    // not another letter's texts, which the next save would write to this one.
    FMemoDoplnek->clear();
    FMemoPoznamka->clear();
    FLblOsloveni->clear();
    const TField* protistrana = FQuePosta->FindField(QStringLiteral("ID_PROTISTRANA_POSTA"));
    const qint64 idProtistrany = protistrana && !protistrana->IsNull() ? protistrana->AsLargeInt() : 0;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        // The texts are read for a single counterparty of a saved letter. For a bulk letter they
        // would belong to many relations, and with an id of 0 there is none to look for.
        if (!hromadny && idProtistrany > 0 && IdDopisu() > 0) {
            const QVariant vazba = session.DejIdVazby(QString::number(idProtistrany), QString::number(IdDopisu()), 200,
                                                      QVariant());
            if (!vazba.isNull() && vazba.toLongLong() > 0) {
                FMemoDoplnek->setPlainText(KBeznaPosta::NactiDoplnek(session, vazba.toLongLong()));
                FMemoPoznamka->setPlainText(KBeznaPosta::NactiPoznamku(session, vazba.toLongLong()));
            }
        }
        const TField* osloveni = FQuePosta->FindField(QStringLiteral("OSLOVENI_POSTA"));
        if (idProtistrany > 0)
            FLblOsloveni->setText(KBeznaPosta::Osloveni(session, idProtistrany,
                                                        osloveni ? osloveni->AsString() : QString()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
    // When the addressees' tab is already the current one, no currentChanged comes with the new
    // letter, so the list has to be refreshed from here.
    if (PgCtrViewObjct()->currentWidget() == FTabShAdresati)
        ObnovAdresaty();
}

void TFmViewBezPosta::RefrEnabEdit()
{
    TFmViewKomunikace::RefrEnabEdit();
    const bool edituje = JeVEditaci(QueObjekt());
    const TField* datum = FQuePosta->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    FChBoxOdesl->setEnabled(edituje);
    FMemoPoznamka->setReadOnly(!edituje);
    // A bulk letter has no single relation to keep the supplement in, so it stays locked even
    // during an edit.
    FMemoDoplnek->setReadOnly(!(edituje && !FQuePosta->JeViceStran()));
    // The date is dimmed only when it is filled and the letter is not being edited. It is
    // read-only in any case.
    FEdDatum->setEnabled(!datum || datum->IsNull() || edituje);
    NastavKontroluPravopisu();
}

void TFmViewBezPosta::ResetEnabVisib()
{
    TFmViewKomunikace::ResetEnabVisib();
    const bool edituje = JeVEditaci(QueObjekt());
    const bool odesilany = !FQuePosta->JeDorucena();
    FLblOsloveni->setVisible(!(edituje && odesilany));
    FEdOsloveni->setVisible(edituje && odesilany);
    FObchPril->ResetEnabVisib();
}

// Clearing the tick removes the date. Setting it takes the server's time, so the clock of the
// user's computer plays no part, and only if the date is empty: a date already recorded is kept.
void TFmViewBezPosta::ChBoxOdeslClick()
{
    if (!JeVEditaci(QueObjekt()))
        return;
    FChBoxOdesl->setFocus();
    const TField* datum = FQuePosta->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
    if (!FChBoxOdesl->isChecked())
        DatVznikClear(FQuePosta);
    else if (!datum || datum->IsNull())
        FQuePosta->SetDatVznik(TDbZakl::Current().WDbLumravia().DejCasServeru());
}

// ---- A new letter ---------------------------------------------------------------------

void TFmViewBezPosta::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmViewKomunikace::QueObjektNewRecord(dataSet);
    // A template gets no direction by a question, and neither does a letter made from a template
    // or as a copy. The others are asked about, and closing the dialog counts as sent: only the
    // value "2" gives "D", anything else "O".
    if (JeSablona(FQuePosta))
        return;
    const TKZadostOprohlizec* zadost = Zadost();
    const bool zeZdroje = zadost && ((zadost->Sablona() && !zadost->Sablona()->Id().isEmpty())
                                     || zadost->GetRezim() == kzp_Kopie);
    const TField* sablona = FQuePosta->FindField(QStringLiteral("ID_SABLO_OBJCT"));
    if (!zeZdroje && (!sablona || sablona->IsNull())) {
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Dopis"));
        dialog.SetItems({QStringLiteral("Odeslaný|1"), QStringLiteral("Došlý|2")});
        dialog.SetSelectedItem(QStringLiteral("1"));
        dialog.SetPovinnyVyber(true);
        const bool dosly = dialog.Execute() && dialog.SelectedItem() == QLatin1String("2");
        if (TField* smer = FQuePosta->FindField(QStringLiteral("DO_POSTA")))
            smer->SetAsString(dosly ? QStringLiteral("D") : QStringLiteral("O"));
    }
}

void TFmViewBezPosta::PredvyplnNovyObjekt()
{
    TFmViewKomunikace::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty())
        return;
    const QString kod = master->KodTridy();
    const TKZadostOprohlizec* zadost = Zadost();
    const TParam* souvisejici =
        zadost && const_cast<TKZadostOprohlizec*>(zadost)->MaParams()
            ? const_cast<TKZadostOprohlizec*>(zadost)->DejParams()->FindParam(QStringLiteral("SouvisejicimKontaktum"))
            : nullptr;
    // A letter founded over a folder of contacts, or with the request's parameter set, starts as
    // bulk. A received letter has one sender and is left as it is. PoZalozeniObjektu repeats the
    // test after the save and links the contacts.
    if ((JeSlozkaKontaktu(kod) || (souvisejici && souvisejici->AsBoolean())) && !FQuePosta->JeDorucena())
        FQuePosta->SetViceStran(true);
    if (kod != QLatin1String("OBDODDPR"))
        return;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        const qint64 id = master->Id().toLongLong();
        double castka = 0;
        // The amount is taken over only when DobirkaDokladu says that it found one. The field is
        // then locked, so that the letter cannot depart from the document it was founded on. An
        // error is reported and the letter can still be founded, without the amount.
        if (KBeznaPosta::DobirkaDokladu(session, id, castka))
            if (TField* dobirka = FQuePosta->FindField(QStringLiteral("DOBIRKA_KC_POSTA"))) {
                dobirka->SetAsFloat(castka);
                dobirka->SetReadOnly(true);
            }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
}

// ---- Saving ---------------------------------------------------------------------------

void TFmViewBezPosta::QueObjektBeforePost(TDataSet* dataSet)
{
    // Both questions come before the inherited work, while nothing has been written. The second
    // one is for a new bulk letter with a counterparty filled in: DoPostDependent passes over bulk
    // letters, so that counterparty would not become an addressee. Without a yes, Abort ends the
    // save.
    TDbZakl& db = TDbZakl::Current();
    OverShodnouSouvislost(QStringLiteral("V %1 je \"odesílatel/adresát\" shodný s položkou \"souvisí s\"\r\n"
                                         "Chcete takto údaje ponechat?"));
    const TField* protistrana = FQuePosta->FindField(QStringLiteral("ID_PROTISTRANA_POSTA"));
    const bool maProtistranu = protistrana && !protistrana->IsNull();
    if (FQuePosta->State() == TDataSetState::dsInsert && FQuePosta->JeViceStran() && maProtistranu
        && db.DotazAnoNe(QStringLiteral("Ukládáte Běžnou poštu jako hromadnou přímo z režimu zakládání nové Běžné pošty.\r\n"
                                        "Původně vyplněný adresát na kartě Detail se nepřenese na kartu Adresáti "
                                        "hromadného dopisu.\r\nOpravdu uložit?"))
               != mrYes)
        Abort();
    TFmViewKomunikace::QueObjektBeforePost(dataSet);
}

// Bulk letters and letters without a counterparty have nothing to write here. Exceptions are
// deliberately not caught, since they have to reach the transaction that is saving the letter.
void TFmViewBezPosta::DoPostDependent(TDataSet* dataSet)
{
    TFmViewKomunikace::DoPostDependent(dataSet);
    const TField* protistrana = FQuePosta->FindField(QStringLiteral("ID_PROTISTRANA_POSTA"));
    if (FQuePosta->JeViceStran() || !protistrana || protistrana->IsNull())
        return;
    // The single counterparty is the letter's addressee like those of a bulk
    // letter: the prints and the lists find it by the relation. In the
    // letter's own transaction, so that a failure saves nothing.
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const qint64 idDopisu = FQuePosta->FieldByName(QStringLiteral("ID_OBJCT"))->AsLargeInt();
    // Returns the relation's id, to which the note and the supplement are then written, so it must
    // come before them.
    const qint64 vazba = KBeznaPosta::ZajistiAdresata(session, protistrana->AsLargeInt(), idDopisu);
    KBeznaPosta::UlozPoznamku(session, vazba, FMemoPoznamka->toPlainText());
    KBeznaPosta::UlozDoplnek(session, vazba, FMemoDoplnek->toPlainText());
}

// After a new bulk letter is saved, links the contacts of the master object as its addressees.
// This has to wait for the save, because the relations need the letter's id. Bit 2 of the
// request's flag turns the step off. With the request's parameter set the contacts are linked
// without asking; for a folder the user chooses first.
void TFmViewBezPosta::PoZalozeniObjektu()
{
    TFmViewKomunikace::PoZalozeniObjektu();
    const TKDatObjekt* master = GetMasterObj();
    const TKZadostOprohlizec* zadost = Zadost();
    if (!FQuePosta->JeViceStran() || !master || master->Id().isEmpty() || (zadost && (zadost->Priznak() & 2)))
        return;
    const TParam* souvisejici =
        zadost && const_cast<TKZadostOprohlizec*>(zadost)->MaParams()
            ? const_cast<TKZadostOprohlizec*>(zadost)->DejParams()->FindParam(QStringLiteral("SouvisejicimKontaktum"))
            : nullptr;
    const bool kontaktum = souvisejici && souvisejici->AsBoolean();
    const bool slozka = JeSlozkaKontaktu(master->KodTridy());
    if (!slozka && !kontaktum)
        return;
    if (!kontaktum) {
        // Keeps the name within 30 characters: a name of 41 is cut to 27 and three dots, one of
        // exactly 30 stays whole.
        const QString nazev = master->Nazev().size() > 30 ? master->Nazev().left(27) + QStringLiteral("...") : master->Nazev();
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Volba postupu"));
        volba.SetRadioGroupTitle(QStringLiteral("Další činnost"));
        volba.SetInfoText(QStringLiteral("Dopis vzniká v souvislosti se složkou \"") + nazev
                          + QStringLiteral("\".\r\nKontakty z této složky lze propojit jako adresáty"));
        volba.SetItems({QStringLiteral("Nepropojovat|N"), QStringLiteral("Kontakty ze složky propojit jako adresáty|V")});
        volba.SetSelectedItem(QStringLiteral("V"));
        volba.SetPovinnyVyber(true);
        if (!volba.Execute() || volba.SelectedItem() != QLatin1String("V"))
            return;
    }
    ZadavatObsah(*master);
    // Comes after the linking, so that the list opened by this change of tab already shows the new
    // addressees.
    PgCtrViewObjct()->setCurrentWidget(FTabShAdresati);
}

// For a folder, whose class code begins with OBSL, the relation type of its contents is passed on;
// any other master gives 0. The outer try covers the reading of the contacts, the inner one each
// single link.
void TFmViewBezPosta::ZadavatObsah(const TKDatObjekt& master)
{
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    TKDatovaTrida* trida = master.DatovaTrida();
    const int typ = master.KodTridy().startsWith(QLatin1String("OBSL")) && trida
                        ? trida->DejTypVazbyObsahu()
                        : 0;
    try {
        for (qint64 kontakt : KBeznaPosta::KontaktyMastera(session, master.Id().toLongLong(), typ, IdDopisu())) {
            try {
                KBeznaPosta::ZajistiAdresata(session, kontakt, IdDopisu());
            } catch (std::exception& e) {
                // One contact refused: the others are linked all the same.
                ZpracujVyjimku(e, nullptr, QStringLiteral("ZadavatObsah"), QStringLiteral("Záznam vazby se neuložil"));
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZadavatObsah"));
    }
}

// ---- Printing -------------------------------------------------------------------------

QList<KBeznaPosta::TAdresat> TFmViewBezPosta::AdresatiDopisu()
{
    // The common source of addressees for all three prints. An unsaved letter gives none, a bulk
    // one all that are linked to it, and a single one just its counterparty, or none if that is
    // empty.
    if (IdDopisu() <= 0)
        return {};
    const TField* protistrana = FQuePosta->FindField(QStringLiteral("ID_PROTISTRANA_POSTA"));
    if (FQuePosta->JeViceStran())
        return KBeznaPosta::Adresati(TDbZakl::Current().WDbLumravia(), IdDopisu());
    if (!protistrana || protistrana->IsNull())
        return {};
    return KBeznaPosta::Adresati(TDbZakl::Current().WDbLumravia(), IdDopisu(), protistrana->AsLargeInt());
}

// Adds the message about an empty list for the letter and the envelopes; the labels call
// AdresatiDopisu directly and end without a word.
QList<KBeznaPosta::TAdresat> TFmViewBezPosta::NactiAdresaty()
{
    const QList<KBeznaPosta::TAdresat> adresati = AdresatiDopisu();
    if (adresati.isEmpty())
        TDbZakl::Current().ZpravaInfo(PrazdnySeznam, GetAktObj()->Id(), GetAktObj()->Nazev());
    return adresati;
}

// Returns the ids of the relations, not of the contacts, because the printing filter and the mark
// of a printed letter work with relations. A list of one is taken without asking.
QList<qint64> TFmViewBezPosta::VyberAdresaty(const QList<KBeznaPosta::TAdresat>& adresati, bool obalky)
{
    QList<qint64> vybrani;
    bool vse = adresati.size() < 2;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(obalky ? QStringLiteral("Dávkový tisk obálek") : QStringLiteral("Dávkový tisk"));
    dialog.SetItems({QStringLiteral("Vytisknout|PRN"), QStringLiteral("Vynechat|SKIP"),
                     QStringLiteral("Tisknout vše dál bez dotazu|PRNALL"), QStringLiteral("Netisknout - skončit|EXIT")});
    dialog.SetPovinnyVyber(true);
    // With addressees A, B, C and D, the answers PRN, SKIP and PRNALL give A, C and D, the last
    // without a question. EXIT, or closing the dialog, ends the asking, and the result is what was
    // chosen up to then.
    for (const KBeznaPosta::TAdresat& adresat : adresati) {
        if (!vse) {
            dialog.SetInfoText(QStringLiteral("Adresát:\r\n\r\n") + adresat.Adresa);
            dialog.SetSelectedItem(QStringLiteral("PRN"));
            const QString volba = dialog.Execute() ? dialog.SelectedItem() : QStringLiteral("EXIT");
            if (volba == QLatin1String("EXIT"))
                break;
            if (volba == QLatin1String("SKIP"))
                continue;
            vse = volba == QLatin1String("PRNALL");
        }
        vybrani.append(adresat.IdVazby);
    }
    return vybrani;
}

void TFmViewBezPosta::ActPrintDopisExecute()
{
    try {
        // The print reads the letter from the database, so unsaved changes would be missing on the
        // paper.
        if (JeVEditaci(QueObjekt())) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Nelze tisknout, objekt je v editačním režimu.\r\n"
                                                         "Uložte rozpracovaná data a zvolte znovu Tisk"),
                                          GetAktObj()->Id(), GetAktObj()->Nazev());
            return;
        }
        // The questions go from the general to the particular, and leaving any of them ends the
        // action before anything is printed or marked.
        const QList<KBeznaPosta::TAdresat> adresati = NactiAdresaty();
        if (adresati.isEmpty() || !Print_opt(this))
            return;
        const bool hromadny = FQuePosta->JeViceStran();
        TKRadioButtonDialog druh;
        druh.SetTitle(hromadny ? QStringLiteral("Tisk dopisu - dávkový") : QStringLiteral("Tisk dopisu"));
        druh.SetInfoText(hromadny ? QStringLiteral("Počet adresátů: %1").arg(adresati.size()) : QStringLiteral("Tisk dopisu"));
        druh.SetRadioGroupTitle(QStringLiteral("Typ dopisu"));
        druh.SetItems({QStringLiteral("Dopis formální (s adresou a košilkou)|normal"),
                       QStringLiteral("Dopis zjednodušený (s adresou)|s_adresou"),
                       QStringLiteral("Dopis jednoduchý (bez adresy)|bez_adresy")});
        druh.SetSelectedItem(QStringLiteral("normal"));
        if (!druh.Execute())
            return;
        const QList<qint64> vybrani = VyberAdresaty(adresati, false);
        if (vybrani.isEmpty())
            return;
        TKWQueryTisk& tisk = TiskQuery();
        tisk.SetIdDefPrint(DefiniceDopisu(druh.SelectedItem()));
        tisk.SetPrnID(GetAktObj()->Id());
        tisk.SetVyrazFiltr(KBeznaPosta::FiltrAdresatu(vybrani));
        const bool vytisteno = tisk.Tiskni(nullptr, false, QString(), nullptr, false) != 0;
        // The print query is a reference that lives on after this method, so the filter for these
        // addressees is taken off before the result is looked at, whether or not anything was
        // printed.
        tisk.SetVyrazFiltr(QString());
        if (!vytisteno)
            return;
        // Only the chosen addressees are marked, and only after a print that succeeded; those
        // skipped stay unmarked.
        for (qint64 vazba : vybrani)
            KBeznaPosta::OznacVytisteno(TDbZakl::Current().WDbLumravia(), vazba);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrintStdExecute"));
    }
}

// The contact passed in is ignored, for the letter knows its addressees. The inherited print gets
// the first of them, while the real choice is made in SelectAdresTisku, which reads the list and
// the FTisk set here. Both must therefore be set before the call.
void TFmViewBezPosta::TiskObalky(const QString&)
{
    FAdresatiTisku = NactiAdresaty();
    if (FAdresatiTisku.isEmpty())
        return;
    FTisk = TTisk::Obalka;
    TFmViewKomunikace::TiskObalky(QString::number(FAdresatiTisku.first().IdKontaktu));
    FTisk = TTisk::Dopis;
}

void TFmViewBezPosta::ActPrintStitekAkterExecute()
{
    // FTisk stays at Stitek for as long as the labels are printing, so a second start meanwhile is
    // refused and cannot replace the list of addressees in use.
    if (FTisk == TTisk::Stitek) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Jeden tisk již probíhá, nejprve jej ukončete."));
        return;
    }
    FAdresatiTisku = AdresatiDopisu();
    if (FAdresatiTisku.isEmpty())
        return;
    FTisk = TTisk::Stitek;
    try {
        TiskStitkuAktera(FAdresatiTisku.first().IdKontaktu);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPrintStitkyExecute"));
    }
    // Reached after an error too, since the catch above does not leave the method; otherwise the
    // next attempt would be refused as a print still running.
    FTisk = TTisk::Dopis;
}

// Gives the inherited prints their select of addresses, by the kind of print under way. For
// envelopes it asks about the addressees first, and choosing none returns an empty string. With no
// such print under way the inherited select for the given contact is used.
QString TFmViewBezPosta::SelectAdresTisku(qint64 idActor)
{
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    switch (FTisk) {
    case TTisk::Obalka: {
        const QList<qint64> vybrani = VyberAdresaty(FAdresatiTisku, true);
        return vybrani.isEmpty() ? QString() : KBeznaPosta::SelectObalek(vybrani);
    }
    case TTisk::Stitek:
        // The select takes no argument and reads what has just been written, so the writing must
        // come first.
        KBeznaPosta::ZapisStitky(session, FAdresatiTisku);
        return KBeznaPosta::SelectStitku();
    case TTisk::Dopis: break;
    }
    return TFmViewKomunikace::SelectAdresTisku(idActor);
}
