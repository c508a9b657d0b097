/*
 * Edits a requirement of class OBDMPO on one detail tab and lists linked objects of class OBPCUP
 * on a second tab. The list is created the first time its tab is shown and afterwards only gets a
 * new master object. Both a tab change and a record change refresh it, but just while its tab is
 * current. FVec handles the pair of controls for what the requirement concerns, so it has to be
 * told separately about record changes and about the edit state. On close the list saves its
 * settings and lets go of its master before the inherited closing runs.
 */
#include "app/calendar/FmeViewPozad.h"

#include "app/calendar/FmeViewPolitika.h"
#include "app/calendar/KTridaVeci.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/boxes/KBoxProcState.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KEditTime.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaPozadavku = QStringLiteral("OBDMPO");

} // namespace

TFmViewPozad::TFmViewPozad(QWidget* owner)
    : TFmView(owner, TridaPozadavku, true, true, BohatyText(QStringLiteral("OBSAH_DOKUM")))
{
    setObjectName(QStringLiteral("FmViewPozad"));
    FQuery = new TKWQueryTrida(nullptr);
    PripravDotaz(*this, FQuery, TridaPozadavku, "QueObjPozad", FEdNazev);
    SetQueObjekt(FQuery);
    VytvorDetail();
    FTabShUpravy = new QWidget(PgCtrViewObjct());
    FTabShUpravy->setObjectName(QStringLiteral("TabShUpravy"));
    (new QVBoxLayout(FTabShUpravy))->setContentsMargins(0, 0, 0, 0);
    // Index 1 places the tab right behind the first page, ahead of any others already there.
    PgCtrViewObjct()->insertTab(1, FTabShUpravy, QStringLiteral("Úpravy"));
    // The connection is kept so that the destructor can cut it. The handler covers a record that
    // changed while another tab was on top, since NactiDataPoZmeneObjektu skips the list in that
    // case.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (PgCtrViewObjct()->currentWidget() == FTabShUpravy)
            TabShUpravyRefreshObsahu();
    });
    const std::pair<QAction*, const char*> popisky[] = {
        {Akce().KActQueInsert, "Nový požadavek"},
        {Akce().KActQueInsKopie, "Nový požadavek kopií aktuálního"},
        {Akce().KActQueInsSablona, "Nový požadavek volbou šablony"},
        {Akce().KActQueInsImport, "Nový požadavek importem"}};
    // An action may be null, in which case it gets no caption.
    for (const auto& [akce, text] : popisky)
        if (akce)
            akce->setText(QString::fromUtf8(text));
    setMinimumSize(400, 350);
    resize(size().expandedTo(QSize(860, 640)));
}

TFmViewPozad::~TFmViewPozad()
{
    // Child widgets are destroyed later, by the base classes, and removing tabs can emit
    // currentChanged. By then this class's members are gone, so the handler must be disconnected
    // first.
    disconnect(FZmenaZalozky);
}

void TFmViewPozad::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewPozad(vlastnik); };
    RegistrujProhlizec(TridaPozadavku, QStringLiteral("TFmViewPozad"), QStringLiteral("Prohlížeč požadavku"), trida,
                       false, 0);
}

void TFmViewPozad::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    const TPoleProhlizece pole(zdroj);
    // Binds a new control to a column and hands the same control back, so creation, binding and
    // adding to a form fit in one expression. These helpers capture the local pole by reference
    // and must not outlive this method.
    const auto svaz = [&pole](auto* prvek, const char* jmeno, const char* sloupec) {
        return pole.Svaz(prvek, jmeno, sloupec);
    };
    const auto uzivatel = [&pole](QWidget* rodic, const char* jmeno, const char* sloupec) {
        return pole.Objekt(rodic, jmeno, sloupec, "OBSUOSUZ");
    };
    const auto ciselnik = [&pole](QWidget* rodic, const char* jmeno, const char* sloupec, const char* nazev) {
        return pole.Ciselnik(rodic, jmeno, sloupec, nazev);
    };
    auto* rozvrh = new QGridLayout(detail);
    auto* zadavatel = new TKBoxAdresa(detail);
    zadavatel->setObjectName(QStringLiteral("BoxZadavatel"));
    zadavatel->setTitle(QStringLiteral("Zadavatel"));
    zadavatel->SetKodTridy(QStringLiteral("OBSU"));
    zadavatel->SetRezim(k_raKomplet);
    zadavatel->SetDataSource(zdroj);
    zadavatel->SetDataFieldSubjc(QStringLiteral("ID_ZADAVATEL_POZAD"));
    auto* vlevo = new QVBoxLayout();
    vlevo->addWidget(zadavatel);
    vlevo->addWidget(BoxStavuProcesu(detail, *this));
    auto* dalsiEtapa = new QFormLayout();
    dalsiEtapa->addRow(QStringLiteral("Referent následující etapy"),
                       uzivatel(detail, "DBEdObjRefNext", "ID_REFET_NEXT_OBJCT"));
    vlevo->addLayout(dalsiEtapa);
    // The left column spans rows 0 and 1 beside two boxes stacked in the middle column. The
    // content goes in row 2 across all three columns and takes the spare height.
    rozvrh->addLayout(vlevo, 0, 0, 2, 1);

    auto* zakladni = new QGroupBox(detail);
    auto* form = new QFormLayout(zakladni);
    form->addRow(QStringLiteral("Vložil"), uzivatel(zakladni, "EdObjVlozil", "ID_AUTOR_OBJCT"));
    form->addRow(QStringLiteral("Zodpovídá"), uzivatel(zakladni, "EdObjZodpovida", "ID_OWNUSR_OBJCT"));
    FEdNazev = svaz(new TKDBEdit(zakladni), "DBEdNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), FEdNazev);
    form->addRow(QString(), svaz(new TKDBEdit(zakladni), "DBEdNazevExt", "NAZEV_EXT_OBJCT"));
    // Must be created before the two rows below, which place the controls it supplies. It works on
    // the same ID_VEC_POZAD column that PredvyplnNovyObjekt and NactiDataPoZmeneObjektu use.
    FVec = std::make_unique<TKTridaVeci>(zakladni, *this, QStringLiteral("ID_VEC_POZAD"));
    form->addRow(QStringLiteral("Týká se"), FVec->KDBEdObjTykaSe());
    form->addRow(QStringLiteral("věci"), FVec->KLoCoTridaVeci());
    rozvrh->addWidget(zakladni, 0, 1);

    auto* vlastnosti = new TKBoxProcProperty(detail);
    vlastnosti->setObjectName(QStringLiteral("BoxVlastnosti"));
    vlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    vlastnosti->setToolTip(QStringLiteral("Lze nastavovat hodnoty vlastností"));
    vlastnosti->SetKodTridy(TridaPozadavku);
    vlastnosti->SetDataSource(zdroj);
    rozvrh->addWidget(vlastnosti, 1, 1);

    auto* dalsi = new QGroupBox(detail);
    auto* formDalsi = new QFormLayout(dalsi);
    formDalsi->addRow(QStringLiteral("Naše číslo"), NaseCislo(dalsi, *this));
    formDalsi->addRow(QStringLiteral("Naše priorita"),
                      ciselnik(dalsi, "KDBCoCisPriorita", "PRIORITA_ZODPOVED_OBJCT", "PRIORITA5"));
    formDalsi->addRow(QStringLiteral("Obtížnost"), ciselnik(dalsi, "KDBCoCisObtiznost", "OBTIZNOST_POZAD", "OBTIZNOST5"));
    auto* cas = svaz(new TKDBEditTime(dalsi), "KDBEdCasPredp", "CAS_PREDP_POZAD");
    // Time is counted in working units: with 8 hours a day and 5 days a week, one week stands for
    // 40 hours, not 168.
    cas->SetHoursInDay(8);
    cas->SetDaysInWeek(5);
    formDalsi->addRow(QStringLiteral("Před. čas"), cas);
    auto* akceptovano = svaz(new TKDBCheckBox(dalsi), "KDBChBoxAkceptovano", "AKCEPTOVAN_POZAD");
    akceptovano->setText(QStringLiteral("Akceptováno"));
    // Allows a third, partly checked state, so the box is not limited to yes and no.
    akceptovano->setTristate(true);
    formDalsi->addRow(akceptovano);
    formDalsi->addRow(QStringLiteral("Číslo zadav."), svaz(new TKDBEdit(dalsi), "DBEdVaseCislo", "VASE_CISLO_DOKUM"));
    rozvrh->addWidget(dalsi, 0, 2, 2, 1);
    rozvrh->addWidget(VytvorObsahDokumentu(detail, zdroj), 2, 0, 1, 3);
    rozvrh->setRowStretch(2, 1);
    rozvrh->setColumnStretch(1, 2);
    SetPrvniEdit(FEdNazev);
}

void TFmViewPozad::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // Runs after the inherited defaults, on the record that is being inserted.
    VlozVychoziKlice(this, dataSet);
}

void TFmViewPozad::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    // Takes the requester or the subject from the master object and returns the field concerned,
    // which then decides about the link to the master.
    TField* pole = PredvyplnZMastera(*this, QStringLiteral("ID_ZADAVATEL_POZAD"), *FVec, QStringLiteral("ID_VEC_POZAD"));
    // The condition tests whether there is an answer, not what it is: an optional holding false
    // still calls SetPredvyplnitVazbu(false), while an empty one leaves the current setting alone.
    if (const std::optional<bool> propojit = PropojitSMasterem(pole))
        SetPredvyplnitVazbu(*propojit);
}

void TFmViewPozad::RefrEnabEdit()
{
    TFmView::RefrEnabEdit();
    // The subject controls are switched here because they follow the edit state of the query
    // through FVec, after the inherited step has handled its own controls.
    FVec->NastavEditaci(JeVEditaci(FQuery));
}

void TFmViewPozad::QueObjektBeforePost(TDataSet* dataSet)
{
    TFmView::QueObjektBeforePost(dataSet);
    // Rich text kept as a plain text file is rich text.
    TField* pripona = FQuery->FindField(QStringLiteral("FILE_EXT_DOKUM"));
    const TField* obsah = FQuery->FindField(QStringLiteral("OBSAH_DOKUM"));
    // Both the extension and the content must agree. With "txt" in any letter case and content
    // starting with "{\rtf1", the extension becomes "RTF"; the same extension over ordinary text
    // stays. Other extensions are not touched, and a query lacking either field is skipped.
    if (pripona && obsah && pripona->AsString().compare(QLatin1String("TXT"), Qt::CaseInsensitive) == 0
        && obsah->AsBytes().startsWith("{\\rtf"))
        pripona->SetAsString(QStringLiteral("RTF"));
}

void TFmViewPozad::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // A failure here is reported and the method goes on, so the list below is still refreshed for
    // the new record.
    try {
        FVec->NaZmenuZaznamu(TDbZakl::Current().WDbLumravia(), FQuery->FindField(QStringLiteral("ID_VEC_POZAD")));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjPozadAfterScroll"));
    }
    if (PgCtrViewObjct()->currentWidget() == FTabShUpravy)
        TabShUpravyRefreshObsahu();
}

void TFmViewPozad::TabShUpravyRefreshObsahu()
{
    try {
        // Creates the list once, on first use, so opening a requirement does not pay for a tab
        // nobody looks at. Later calls reuse it and only change its master.
        if (!FUpravy)
            FUpravy = TFmManyViewObjct::NaZalozce(
                FTabShUpravy, QStringLiteral("FmManyViewUprav"),
                [](TFmManyViewObjct& seznam) { seznam.SetKodTridyAktual(QStringLiteral("OBPCUP")); }, GetFormProperty());
        // A record being inserted has no stored object to which anything could be linked, so the
        // list gets a null master.
        const bool novy = FQuery->State() == TDataSetState::dsInsert;
        FUpravy->SetMasterObjekt(novy ? nullptr : GetAktObj());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShUpravyRefreshObsahu"));
    }
}

void TFmViewPozad::DoClose(TCloseAction& action)
{
    // The list is null when its tab was never shown, and then there is nothing to save. Otherwise
    // its settings go into the form property first, and the master is cleared before the inherited
    // close.
    if (FUpravy) {
        FUpravy->UlozIni(GetFormProperty());
        FUpravy->SetMasterObjekt(nullptr);
    }
    TFmView::DoClose(action);
}
