/*
 * Shows and edits documents of differing classes in one general viewer, and defines the activities
 * offered on internal documents. For a shown object SetAktObj first points the query at its class,
 * then settles the controls of the special purpose, then hands over to the base;
 * NactiDataPoZmeneObjektu afterwards binds the actor and sets up the payment. The payment box
 * depends on the pairing side and the payment form, which pass through NastavPlatbu and
 * NastavKontejner. The activities share a base class that shows them by the document's
 * specialization and enables them by its state. Their work is done by KVystaveniDokladu, and an
 * exception from it is reported and turned into a false result.
 */
#include "app/documents/FmeViewDoklObecny.h"

#include "app/accounting/KDBComboBanUcet.h"
#include "app/documents/model/KSplatnostFaktury.h"
#include "app/documents/model/KVystaveniDokladu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Called while the base class is being initialised, before the viewer has members of its own,
// hence a free function. The class "OBDO" is a starting value that SetAktObj replaces with the
// class of the shown document.
TKWQueryTridaDokla* NovyDotazDokladu()
{
    auto* query = new TKWQueryTridaDokla(nullptr);
    query->setObjectName(QStringLiteral("QueObjekt"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(QStringLiteral("OBDO"));
    return query;
}

// Adding the rows makes the box the parent of its controls, so disabling the VAT box or hiding the
// payment box reaches the controls inside. Callers cast the layout back to QFormLayout to find a
// label or to add a row, so the layout type has to stay.
QGroupBox* SkupinaDokladu(QWidget* rodic, const QString& titulek, const std::vector<std::pair<QString, QWidget*>>& radky)
{
    auto* skupina = new QGroupBox(titulek, rodic);
    auto* rozvrh = new QFormLayout(skupina);
    for (const auto& [popisek, prvek] : radky)
        rozvrh->addRow(popisek, prvek);
    return skupina;
}

} // namespace

TFmViewDoklObecny::TFmViewDoklObecny(QWidget* owner) : TFmViewDokl(owner, QStringLiteral("OBDO"), NovyDotazDokladu())
{
    setObjectName(QStringLiteral("FmViewDoklObecny"));
    // Has to come before the payment form handler is set, because NastavKontejner works with the
    // controls created here.
    VytvorDetail();
    // Already the general form of the document.
    KActQueViewAsDoklad()->setVisible(false);
    QueDoklad()->OnFormaUhrChange = [this](TDataSet*) { NastavKontejner(Hodnota("FORMA_UHR_PARDO")); };
}

// One window class is registered under two class codes; the registrations differ in the code and
// the description alone.
void TFmViewDoklObecny::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDoklObecny(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDO"), QStringLiteral("TFmViewDoklObecny"),
                       QStringLiteral("Obecný prohlížeč libovolného dokladu"), trida, false, 0);
    RegistrujProhlizec(QStringLiteral("OBDOIN"), QStringLiteral("TFmViewDoklObecny"),
                       QStringLiteral("Prohlížeč dokladu interního"), trida, false, 0);
}

// Builds the page once, for whatever class is shown later. What depends on the class is left open
// here: NastavSpecializaci supplies the sources for the special purpose, NactiDataPoZmeneObjektu
// the actor's field for the actor combo and the account combo.
void TFmViewDoklObecny::VytvorDetail()
{
    QWidget* detail = VytvorRolovanyDetail();
    TDataSource* zdroj = DsObjekt();
    // The same control is passed twice: as its own type, so that the caller gets it back unchanged
    // in type, and as TKDataControl for the binding. The object name is "DB" and the field, for
    // example DBNAZEV_OBJCT.
    const auto pole = [&](auto* prvek, TKDataControl* data, const char* jmeno) {
        prvek->setObjectName(QLatin1String("DB") + QLatin1String(jmeno));
        data->SetDataSource(zdroj);
        data->SetDataField(QLatin1String(jmeno));
        return prvek;
    };
    const auto text = [&](const char* jmeno) {
        auto* prvek = new TKDBText(detail);
        pole(prvek, prvek, jmeno);
        prvek->Loaded();
        return prvek;
    };
    const auto edit = [&](const char* jmeno) {
        auto* prvek = new TKDBEdit(detail);
        return pole(prvek, prvek, jmeno);
    };
    const auto ciselnik = [&](const char* jmeno, const char* seznam) {
        auto* prvek = new TKDBComboCiselnik(detail);
        prvek->SetJmenoCiselniku(QLatin1String(seznam));
        return pole(prvek, prvek, jmeno);
    };
    const auto objekt = [&](const char* jmeno, const char* trida) {
        auto* prvek = new TKDBComboObjekt(detail);
        prvek->SetPovinny(false);
        prvek->SetKodTridy(QLatin1String(trida));
        return pole(prvek, prvek, jmeno);
    };
    auto* stav = new QLabel(detail);
    stav->setObjectName(QStringLiteral("LblStav"));
    stav->setMinimumWidth(160);
    QWidget* nazev = edit("NAZEV_OBJCT");
    SetPrvniEdit(nazev);

    auto* obdobi = new TKDBComboDphObdobi(detail);
    obdobi->SetMuzeVsechno(true);
    obdobi->setToolTip(QStringLiteral("Období uplatnění DPH"));
    obdobi->Loaded();
    pole(obdobi, obdobi, "IDI_DPHOB_DOKLA");
    auto* dph = new TKDBCheckBox(detail);
    dph->setText(QStringLiteral("Ovlivní agendu DPH"));
    pole(dph, dph, "DPH_AGENDA_DOKLA");
    QGroupBox* skupinaDph = SkupinaDokladu(detail, QString(),
                                           {{QStringLiteral("Typ plnění"), ciselnik("DPH_TYPPLN_DOKLA", "DPH_TYPPLN")},
                                            {QStringLiteral("Ceny zadávat"), ciselnik("CDPH_DOKLA", "CDPH_DOKLA")},
                                            {QStringLiteral("Dat. uskut. zd. pl."), edit("DAT_PLNENI_DOKLA")},
                                            {QStringLiteral("Obd. uplat. DPH"), obdobi},
                                            {QStringLiteral("Oblast určení"), ciselnik("OBLAST_URC_DOKLA", "OBLAST_SIDLA")}});
    // The signal toggled is emitted when the state changes, also when code changes it. The box
    // therefore has to start in the state that belongs to an unchecked dph, which is disabled;
    // from then on it follows the check box.
    skupinaDph->setEnabled(false);
    connect(dph, &QCheckBox::toggled, skupinaDph, &QWidget::setEnabled);

    FLblSpecializace = new QLabel(QStringLiteral("Speciální určení dokladu"), detail);
    auto* specializace = new TKDBComboCiselnik(detail);
    specializace->SetJmenoCiselniku(QStringLiteral("SPC_INT_DOKL"));
    pole(specializace, specializace, "SPECIALIZACE_DOKLI");
    FCmbSpecializace = specializace;
    // A payroll document's purpose is the payroll's: shown, not chosen.
    FTxtMzdSpecializace = new TKDBText(detail);
    FTxtMzdSpecializace->setObjectName(QStringLiteral("DBMZD_SPEC_DOKLI"));
    // The field is named without a data source. NastavSpecializaci supplies the source for a
    // payroll document and takes it away for others.
    FTxtMzdSpecializace->SetDataField(QStringLiteral("MZD_SPEC_DOKLI"));
    FTxtMzdSpecializace->Loaded();
    FTxtMzdSpecializace->hide();

    // Another pairing side shows or hides the payment.
    TKDBComboCiselnik* strana = ciselnik("STRANA_PAROV_DOKLA", "UCET_PAR_STR");
    // The signal activated reports a choice made by the user, not a value set by code. When
    // another document is loaded, NactiDataPoZmeneObjektu calls NastavPlatbu instead.
    connect(strana, &QComboBox::activated, this, [this] { NastavPlatbu(); });

    auto* rozvrh = new QGridLayout(detail);
    QGroupBox* zaklad = SkupinaDokladu(detail, QString(),
                                       {{QStringLiteral("Naše číslo"), text("CISLO_OBJCT")},
                                        {QStringLiteral("Název"), nazev},
                                        {QStringLiteral("Zodpovídá"), objekt("ID_OWNUSR_OBJCT", "OBSUOSUZ")},
                                        {QStringLiteral("Stav"), stav}});
    // The label is made by the form layout when the box is built, so it is looked up afterwards.
    SetLblNazev(qobject_cast<QLabel*>(static_cast<QFormLayout*>(zaklad->layout())->labelForField(nazev)));
    rozvrh->addWidget(zaklad, 0, 0, 1, 2);
    rozvrh->addWidget(dph, 1, 0);
    rozvrh->addWidget(skupinaDph, 2, 0);
    // The general document's switches set by hand; a change shows on every page.
    FBoxVlastnosti = new TKBoxProcProperty(detail);
    FBoxVlastnosti->setObjectName(QStringLiteral("BoxProcProp"));
    FBoxVlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    FBoxVlastnosti->SetKodTridy(QStringLiteral("OBDO"));
    FBoxVlastnosti->SetVerticalStep(20);
    FBoxVlastnosti->setMinimumWidth(140);
    FBoxVlastnosti->SetDataSource(zdroj);
    FBoxVlastnosti->OnChangeProcProp = [this](QObject*, const QString&, bool) { OznacStrankyKObnove(); };
    rozvrh->addWidget(FBoxVlastnosti, 1, 2, 3, 1);
    rozvrh->addWidget(SkupinaDokladu(detail, QStringLiteral("Účty"),
                                     {{QStringLiteral("Má dáti"), edit("UCET_MD_DOKLA")},
                                      {QStringLiteral("Dal"), edit("UCET_DAL_DOKLA")},
                                      {QStringLiteral("Strana párovatel. účtu"), strana},
                                      {QStringLiteral("Strana zásobník. účtu"), ciselnik("STRANA_ZASOB_DOKLA", "UCET_ZAS_STR")}}),
                      1, 1, 2, 1);
    QGroupBox* datumy = SkupinaDokladu(detail, QStringLiteral("Datumy"),
                                       {{QStringLiteral("Účetní období"), text("DUCOB_OBJCT")},
                                        {QStringLiteral("Dat. uskut. úč. př."), edit("DAT_VZNIK_OBJCT")}});
    // The combo and the read-only text share one row under one label; NastavSpecializaci shows at
    // most one of them.
    auto* urceni = new QHBoxLayout();
    urceni->addWidget(FCmbSpecializace);
    urceni->addWidget(FTxtMzdSpecializace);
    static_cast<QFormLayout*>(datumy->layout())->addRow(FLblSpecializace, urceni);
    rozvrh->addWidget(datumy, 3, 0);
    rozvrh->addWidget(SkupinaDokladu(detail, QStringLiteral("Částka"),
                                     {{QStringLiteral("Celkem"), text("CAST_C_NM_DOKLA")},
                                      {QStringLiteral("Měna"), text("MENA_DOKLA")}}),
                      3, 1);
    // The actor's field is the shown class's: bound once the query knows it.
    FCmbAkter = new TKDBComboObjekt(detail);
    FCmbAkter->setObjectName(QStringLiteral("CmbAkter"));
    // No source and no field yet: the missing source is what makes the first load bind this combo
    // in NactiDataPoZmeneObjektu.
    FCmbAkter->SetPovinny(false);
    FCmbAkter->SetKodTridy(QStringLiteral("OBSU"));
    rozvrh->addWidget(SkupinaDokladu(detail, QStringLiteral("Aktér"), {{QString(), FCmbAkter}}), 4, 0, 1, 2);
    auto* swift = text("SWIFT_BANUC_PARDO");
    swift->setToolTip(QStringLiteral("Kód banky účtu protistrany"));
    FCmbPenKont = objekt("ID_DFLT_PEN_KONT_PARDO", "OBSLDK");
    // Replaces the name that the helper derived from the field, giving the combo the name it also
    // has in the invoice viewers.
    FCmbPenKont->setObjectName(QStringLiteral("KDBCmbPenKont"));
    FCmbPenKont->setToolTip(QStringLiteral("Pokladna nebo bankovní účet, ze kterého bude doklad uhrazen"));
    // The filter narrows the choice to what the expression from KVystaveniDokladu lets through.
    // The class given above is a starting value, as NastavKontejner sets the one the payment form
    // asks for.
    TKFilter penizeFiltr;
    penizeFiltr.SetVyraz(KVystaveniDokladu::FiltrPenezniKontejner());
    penizeFiltr.SetPopis(QStringLiteral("Pouze bankovní účty nebo pokladny"));
    FCmbPenKont->SetFilterKontext(&penizeFiltr);
    FEdKons = edit("KONS_PARDO");
    FEdSpes = edit("SPES_PARDO");
    // The counter-party's accounts: those of the shown class's actor.
    FCmbUcet = new TKDBComboBanUcet(detail);
    FCmbUcet->SetDataFieldSwift(QStringLiteral("SWIFT_BANUC_PARDO"));
    FCmbUcet->SetSmiBytPrazdny(true);
    // Just the source of the subject is known here. The field that holds the subject is set
    // together with the actor's combo, as its name depends on the document's class.
    FCmbUcet->SetDataSourceSubjc(zdroj);
    pole(FCmbUcet, FCmbUcet, "CISLO_BANUC_PARDO");
    FGrpPlatba = SkupinaDokladu(detail, QString(),
                                {{QStringLiteral("Forma"), ciselnik("FORMA_UHR_PARDO", "FORMA_UHR")},
                                 {QStringLiteral("Dat.spl."), edit("DAT_SPLAT_PARDO")},
                                 {QStringLiteral("Náš úč/pok"), FCmbPenKont},
                                 {QStringLiteral("Var.s."), edit("VARS_PARDO")},
                                 {QStringLiteral("Konst."), FEdKons},
                                 {QStringLiteral("Specif."), FEdSpes},
                                 {QStringLiteral("Účet"), FCmbUcet},
                                 {QStringLiteral("Swift"), swift}});
    FGrpPlatba->setObjectName(QStringLiteral("GrpPlatba"));
    rozvrh->addWidget(FGrpPlatba, 5, 0, 1, 2);
    auto* poznamka = new TKDBMemo(detail);
    pole(poznamka, poznamka, "TEXT_OBJCT");
    poznamka->setMinimumHeight(60);
    rozvrh->addWidget(poznamka, 6, 0, 1, 2);
    // The row of the note takes the spare height, so the boxes above keep theirs when the window
    // grows.
    rozvrh->setRowStretch(6, 1);
    SetLblStav(stav);
}

void TFmViewDoklObecny::SetAktObj(const TKDatObjekt* objekt)
{
    // The query follows the class of each shown document, so the columns
    // of its own tables come with it.
    if (objekt && !objekt->KodTridy().isEmpty()
        && (!QueDoklad()->Active() || QueDoklad()->GetKodTridy() != objekt->KodTridy())) {
        // Reached when the query is closed or the class differs. Going from one "OBDOIN" document
        // to another keeps the query open; going on to an "OBDOPEPO" one closes it and switches
        // the class. The query is closed before the class changes. A null object or one without a
        // class leaves the query as it was.
        QueDoklad()->Close();
        QueDoklad()->SetKodTridy(objekt->KodTridy());
    }
    // Done before the base takes over the object, so the sources of the purpose controls already
    // match its class.
    NastavSpecializaci(objekt);
    TFmViewDokl::SetAktObj(objekt);
}

// Tells three cases apart: a document that is not internal, an internal one, and an internal one
// of the payroll, marked "M". A null object counts as not internal.
void TFmViewDoklObecny::NastavSpecializaci(const TKDatObjekt* objekt)
{
    const bool interni = objekt && objekt->KodTridy().startsWith(QLatin1String("OBDOIN"));
    // For other classes the combo is detached from the record, not just hidden.
    FCmbSpecializace->SetDataSource(interni ? DsObjekt() : nullptr);
    // A new document has no id to ask the server about, so it is treated as not being of the
    // payroll.
    bool mzdovy = false;
    if (interni && !objekt->Id().isEmpty())
        mzdovy = KVystaveniDokladu::SpecializaceInterniho(TDbZakl::Current().WDbLumravia(), objekt->Id())
                 == QLatin1String("M");
    FTxtMzdSpecializace->SetDataSource(mzdovy ? DsObjekt() : nullptr);
    // The payroll's rows are the payroll accountants': others see none.
    if (interni)
        PgCtrViewObjct()->setTabVisible(PgCtrViewObjct()->indexOf(TabShObsah()),
                                        !mzdovy || TDbZakl::Current().UserLumra().GetRoleDfltSkupiny());
    // An internal document shows the label with the combo, a payroll one the label with the text,
    // and another class shows none of the three.
    FLblSpecializace->setVisible(interni);
    FTxtMzdSpecializace->setVisible(mzdovy);
    FCmbSpecializace->setVisible(interni && !mzdovy);
}

// The base fills in its values first, so the contact set below replaces whatever the base left in
// the actor's field. A document started from something other than a contact, or from the user's
// own contact, keeps what the base gave it.
void TFmViewDoklObecny::PredvyplnNovyObjekt()
{
    TFmViewDokl::PredvyplnNovyObjekt();
    // A document made from a contact (not the user himself) is the contact's.
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty() || !master->KodTridy().startsWith(QLatin1String("OBSU"))
        || master->Id() == TDbZakl::Current().UserLumra().IdUzivatele())
        return;
    // A class whose query lacks this column is left alone: no actor is set and the prefilling of
    // the link stays as it was.
    TField* akter = QueDoklad()->FindField(QStringLiteral("ID_ACTOR_DOKLA"));
    if (!akter)
        return;
    akter->SetAsString(master->Id());
    // The contact is the document's by its field: no link to it besides.
    if (DejWbField(akter))
        SetPredvyplnitVazbu(false);
}

void TFmViewDoklObecny::NactiDataPoZmeneObjektu()
{
    TFmViewDokl::NactiDataPoZmeneObjektu();
    // Asked after the base has loaded the record, as the name of the actor's field depends on the
    // class the query now has.
    const QString akter = QueDoklad()->DejNazevFielduAktera();
    // Binds again when the field differs or when there is no source, which covers the first load.
    // The account combo gets the same field, so the accounts it offers belong to the actor shown.
    // A class without an actor's field gives an empty name, and the actor combo is then detached.
    if (FCmbAkter->DataField() != akter || !FCmbAkter->DataSource()) {
        FCmbAkter->SetDataSource(akter.isEmpty() ? nullptr : DsObjekt());
        FCmbAkter->SetDataField(akter);
        FCmbUcet->SetDataFieldSubjc(akter);
    }
    // Runs for each load, because the pairing side and the payment form can differ from one
    // document to the next.
    NastavPlatbu();
}

// The side "X" stands for a document that is not paired, and its payment box is hidden. A closed
// or empty query is handled the same way, before the side is read.
void TFmViewDoklObecny::NastavPlatbu()
{
    const bool parovatelny = QueDoklad()->Active() && !QueDoklad()->IsEmpty() && QueDoklad()->GetStranaParov() != u'X';
    FGrpPlatba->setVisible(parovatelny);
    if (parovatelny)
        NastavKontejner(Hodnota("FORMA_UHR_PARDO"));
}

// Puts the rules of the payment form on the account, the symbols and the counter-party's account.
// It is called on load, on a change of the pairing side and from the query's handler, so it
// repeats the tests of NastavPlatbu instead of relying on them.
void TFmViewDoklObecny::NastavKontejner(const QString& forma)
{
    if (!FNastavujKontejner || forma.isEmpty() || !QueDoklad()->Active() || QueDoklad()->IsEmpty()
        || QueDoklad()->GetStranaParov() == u'X')
        return;
    // The flag reads the other way round than in TFmViewDoklFaktura: true means that a run is
    // allowed. While it is false, a payment form change caused by the steps below returns at the
    // first test.
    FNastavujKontejner = false;
    // Restores the flag on leaving, an exception included; without that, one failed run would turn
    // the method off for as long as the viewer lives.
    const auto obnov = qScopeGuard([this] { FNastavujKontejner = true; });
    // The general document keeps no symbols for a cash or any-account payment.
    const KSplatnostFaktury::TFormaUhrady pravidla = KSplatnostFaktury::PravidlaFormyUhrady(forma, false);
    // The class is set when it differs, so the combo is not set up again for the same kind of
    // account.
    if (FCmbPenKont->KodTridy() != pravidla.TridaUctu)
        FCmbPenKont->SetKodTridy(pravidla.TridaUctu);
    FCmbPenKont->setEnabled(pravidla.LzeVolitUcet);
    FCmbPenKont->setFocusPolicy(pravidla.LzeVolitUcet ? Qt::StrongFocus : Qt::NoFocus);
    // A read-only edit can still take the focus, so the focus policy changes with it and the Tab
    // key skips symbols that cannot be edited.
    for (TKDBEdit* symbol : {FEdKons, FEdSpes}) {
        symbol->SetReadOnly(!pravidla.SymbolyEditovatelne);
        symbol->setFocusPolicy(pravidla.SymbolyEditovatelne ? Qt::StrongFocus : Qt::NoFocus);
    }
    FCmbUcet->SetReadOnly(!pravidla.UcetProtistrany);
    // The controls are set first; this last step applies the same rules to the document, with the
    // flag still down.
    UplatniFormuUhrady(pravidla);
}

// ---- The internal document's activities ------------------------------------------------

TKActCinnostInterniDoklad::TKActCinnostInterniDoklad(TComponent* owner, const QString& kod, const QString& caption,
                                                     const QString& specializace)
    : TKActCinnost(owner), FSpecializace(specializace)
{
    // The class code covers internal documents as a whole; the specialization narrows the offer
    // later, in SetAktObjekt.
    SetKodTridy(QStringLiteral("OBDOIN"));
    SetKodCinnosti(kod);
    SetCaption(caption);
    SetHint(caption);
    SetCheckEditObsah(true);
    // No activity right of its own: the write right of the document decides.
    SetAkceptovatPrava(false);
}

// The specialization is looked up once, when the object is set, and kept as the visibility that
// GetEnabledPrava then reads. With no object, or one not saved yet, the activity is hidden without
// asking the server.
void TKActCinnostInterniDoklad::SetAktObjekt(const TKDatObjekt* objekt)
{
    TKActCinnost::SetAktObjekt(objekt);
    SetVisible(objekt && !objekt->Id().isEmpty() && JeProSpecializaci(objekt->Id()));
}

// Needs an exact match with the code given to the constructor, such as "O" for the depreciation
// plan or "K" for exchange differences. The cash payout activity overrides this with a test of its
// own.
bool TKActCinnostInterniDoklad::JeProSpecializaci(const QString& idDokladu) const
{
    return KVystaveniDokladu::SpecializaceInterni(TDbZakl::Current().WDbLumravia(), idDokladu) == FSpecializace;
}

// The tests that need no server come first. After them the document must not be issued yet and the
// user must have the write right to it, as these activities add rows to the document itself.
bool TKActCinnostInterniDoklad::GetEnabledPrava()
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!Visible() || !objekt || objekt->Id().isEmpty())
        return false;
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    return !KVystaveniDokladu::Vystaven(session, objekt->Id()) && session.PravoObjctUziv(objekt->Id(), TKSQLConnection::PristupZapis, QString());
}

TKActCinnostImportOdpisy::TKActCinnostImportOdpisy(TComponent* owner)
    : TKActCinnostInterniDoklad(owner, QStringLiteral("IMPORT_ODPISY"),
                                QStringLiteral("Vytvořit obsah podle plánu odpisů dlouhodobého majetku"), QStringLiteral("O"))
{
}

// The copy has to be of this very class, since ExecuteCinnost differs between the activities; a
// new activity derived from the same base needs its own version. The settings are then taken over
// from this instance.
TKActCinnost* TKActCinnostImportOdpisy::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostImportOdpisy(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostImportOdpisy::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    try {
        // An answer other than 6 ends the activity with false before anything is written.
        if (zakl.DotazAnoNe(QStringLiteral("Naplnit do dokladu záznamy podle plánu odpisů ?"), id, AktObjekt()->Nazev())
            != 6)
            return false;
        KVystaveniDokladu::NaplnOdpisy(zakl.WDbLumravia(), id);
        // Placed after the filling, so the message appears when it went through; an exception
        // jumps over it to the handler below.
        zakl.ZpravaInfo(QStringLiteral("Naplnění obsahu podle plánu odpisů provedeno"), id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

TKActCinnostImportKurzRozdily::TKActCinnostImportKurzRozdily(TComponent* owner)
    : TKActCinnostInterniDoklad(owner, QStringLiteral("IMPORT_KURZ_ROZDILY"),
                                QStringLiteral("Vytvořit obsah - zúčtování kurzových rozdílů"), QStringLiteral("K"))
{
}

TKActCinnost* TKActCinnostImportKurzRozdily::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostImportKurzRozdily(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Asks for the scope, then creates the rows either for the whole scope or for the documents in the
// basket. The return value is true when the run was completed, even if it created no rows.
bool TKActCinnostImportKurzRozdily::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    TKSQLConnection& session = zakl.WDbLumravia();
    const QString id = AktObjekt()->Id();
    try {
        const QString mena = KVystaveniDokladu::MenaDokladu(session, id);
        // There may be no basket at all, which counts as an empty one. The test for zero further
        // down thus also guards the later uses of kosik.
        const TKLumraObjBasket* kosik = zakl.GlobInfo().DejObjBasket();
        const int vKosiku = kosik ? kosik->Count() : 0;
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Zúčtování kurzových rozdílů - volba rozsahu"));
        dialog.SetInfoText(QStringLiteral("Následující volbou ovlivníte množinu dokladů, pro které bude program\r\n"
                                          "vypočítávat kurzový rozdíl a tvořit řádek do dokladu."));
        // The keys after the bar, "N" and "V", are what SelectedItem returns, and they are passed
        // on unchanged as the scope.
        dialog.SetItems({QStringLiteral("Pouze doklady s nulovým zůstatkem v operativní měně ") + mena + QStringLiteral("|N"),
                         QStringLiteral("Všechny nevyrovnané párovatelné doklady v měně ") + mena + QStringLiteral("|V")});
        dialog.SetSelectedItem(QStringLiteral("N"));
        dialog.SetCheckCaption(QStringLiteral("Provést pouze pro doklady z L-schránky (počet %1)").arg(vKosiku));
        // Starts unchecked, so the basket limits the run just when the user asks for it.
        dialog.SetCheckValue(Qt::Unchecked);
        if (!dialog.Execute())
            return false;
        const QString volba = dialog.SelectedItem();
        int radku = 0;
        if (dialog.CheckValue() == Qt::Checked) {
            if (vKosiku == 0) {
                zakl.ZpravaVarovani(QStringLiteral("L-Schránka je prázdná, činnost nelze provést."), id);
                return false;
            }
            // The class code of the basket as a whole is tested before the first row is made, so a
            // basket refused here leaves the document untouched.
            if (!kosik->DejKodTridy().startsWith(QLatin1String("OBDO"))) {
                zakl.ZpravaVarovani(QStringLiteral("L-Schránka obsahuje i jiné objekty než doklady, činnost nelze provést."), id);
                return false;
            }
            // One call per document in the basket, with the chosen scope still passed along, and
            // the row counts are added up: calls returning 1, 0 and 2 are reported as 3.
            for (int i = 0; i < vKosiku; ++i)
                radku += KVystaveniDokladu::ZuctujKursoveRozdily(session, id, volba, kosik->Objekt(i)->Id());
        } else {
            // Without the id of a single document the call covers the whole chosen scope.
            radku = KVystaveniDokladu::ZuctujKursoveRozdily(session, id, volba);
        }
        zakl.ZpravaInfo(QStringLiteral("Provedeno, počet vytvořených řádků: ") + QString::number(radku), id);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

// The specialization handed to the base plays no part here: SetAktObjekt asks JeProSpecializaci,
// which this class overrides.
TKActCinnostMzdNaplnPoklDokl::TKActCinnostMzdNaplnPoklDokl(TComponent* owner)
    : TKActCinnostInterniDoklad(owner, QStringLiteral("MZD_NAPLN_POKL_DOKL"),
                                QStringLiteral("Do obsahu pokl.dokl. promítnout hotovostní výplaty"), QString())
{
}

TKActCinnost* TKActCinnostMzdNaplnPoklDokl::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostMzdNaplnPoklDokl(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

bool TKActCinnostMzdNaplnPoklDokl::JeProSpecializaci(const QString& idDokladu) const
{
    // A payroll document ("M") of the deductions and payouts, the employees' ("SRZ") or the firm's ("SRP").
    const QString specializace = KVystaveniDokladu::SpecializaceMzdova(TDbZakl::Current().WDbLumravia(), idDokladu);
    return specializace == QLatin1String("MSRZ") || specializace == QLatin1String("MSRP");
}

bool TKActCinnostMzdNaplnPoklDokl::GetEnabledPrava()
{
    // Paid once issued: the payroll's amounts are final then.
    const TKDatObjekt* objekt = AktObjekt();
    // The reverse of the base class: the document has to be issued already. The write right to it
    // is not asked for, as the rows go into a new cash document.
    return Visible() && objekt && !objekt->Id().isEmpty()
           && KVystaveniDokladu::Vystaven(TDbZakl::Current().WDbLumravia(), objekt->Id());
}

// Goes in three steps, each needing the result of the one before: the cash desk, a new cash
// document made for it, and the transfer of the payouts. An empty id from either of the first two
// ends the activity with false.
bool TKActCinnostMzdNaplnPoklDokl::ExecuteCinnost()
{
    TDbZakl& zakl = TDbZakl::Current();
    const QString id = AktObjekt()->Id();
    try {
        const QString pokladna = VyberPokladnu(id);
        if (pokladna.isEmpty())
            return false;
        const QString pokladni = NovyPokladniDoklad(pokladna, id);
        if (pokladni.isEmpty())
            return false;
        // The payroll document is the source and the new cash document the target, so the target
        // has to exist by now.
        const int radku = KVystaveniDokladu::PromitniHotoveVyplaty(zakl.WDbLumravia(), id, pokladni);
        // The message is tied to the cash document just filled, not to the payroll document the
        // activity started from.
        zakl.ZpravaInfo(QStringLiteral("Tvorba dokladu proběhla, počet vytvořených řádků je ") + QString::number(radku),
                        pokladni);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
        return false;
    }
}

// Returns the id of the chosen cash desk. Both a cancelled dialog and a document with nothing to
// pay in cash give an empty string; in the second case the user has already been warned.
QString TKActCinnostMzdNaplnPoklDokl::VyberPokladnu(const QString& idDokladu)
{
    TDbZakl& zakl = TDbZakl::Current();
    const auto pokladny = KVystaveniDokladu::PokladnyHotovychVyplat(zakl.WDbLumravia(), idDokladu);
    if (pokladny.empty()) {
        zakl.ZpravaVarovani(QStringLiteral("V dokladu neexistuje žádná položka platebního kalendáře,\r\n"
                                           "kterou by mělo smysl plnit do pokladního dokladu.\r\n\r\nRežim nemá smysl"),
                            idDokladu);
        return {};
    }
    QStringList polozky;
    // The pairs hold the id first and the name second, while the dialog wants the text before the
    // bar and the key after it. A desk with id "A1" named "Main" becomes "Main|A1", so
    // SelectedItem gives back the id.
    for (const auto& [idPokladny, nazev] : pokladny)
        polozky << nazev + u'|' + idPokladny;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Volba pokladny"));
    dialog.SetInfoText(QStringLiteral("Zvolte pokladnu pro kterou bude tvořen doklad"));
    dialog.SetItems(polozky);
    // Taking the first desk relies on the test above, which has already returned for an empty
    // list.
    dialog.SetSelectedItem(pokladny.front().first);
    return dialog.Execute() ? dialog.SelectedItem() : QString();
}

// Has the user pick a template fit for the cash desk and opens the new document modally. An empty
// result means that no document came of it, whether the choice was cancelled or no template was
// found.
QString TKActCinnostMzdNaplnPoklDokl::NovyPokladniDoklad(const QString& idPokladny, const QString& idDokladu)
{
    TKZadostOprohlizec zadost;
    // Carries a class and no id, as the cash document does not exist yet.
    TKDatObjekt novy;
    novy.SetKodTridy(QStringLiteral("OBDOPEPO"));
    zadost.SetObjekt(&novy);
    zadost.SetKodTridy(QStringLiteral("OBDOPEPO"));
    zadost.SetRezim(kzp_ZeSablony);
    TFormVolbaSablony volba(QApplication::activeWindow());
    // Limits the templates on offer to those that suit the payouts from this cash desk.
    const TKDotaz podminka = KVystaveniDokladu::PodminkaSablonyVyplat(idPokladny);
    volba.SetPodminka(podminka.Sql, podminka.Args);
    // When Priprav returns false the choice is not shown and the code goes on to the test of the
    // templates. When it returns true, a choice the user declines ends the method without a
    // message.
    if (volba.Priprav(zadost) && !volba.Zobraz(zadost))
        return {};
    // Tells a lack of templates from a cancelled choice: here the user learns what a usable
    // template has to look like.
    if (volba.Predlohy().isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Pro zvolenou pokladnu není nalezena žádná šablona pokladního dokladu.\r\n"
                           "Musí mít v názvu \"mzd\" a nesmí být \"jednořádková\"."),
            idDokladu);
        return {};
    }
    // The template mode is set again because the same request has been through the template choice
    // in the meantime.
    zadost.SetRezim(kzp_ZeSablony);
    // A batch request: the new document asks for no next step.
    zadost.SetPriznak(2);
    zadost.SetPredatZadost(1);
    // The viewer runs modally, so the result is known on return; ExecuteCinnost uses it as the id
    // of the document to fill and stops when it is empty.
    return ZobrazProhlizecModalne(QApplication::activeWindow(), zadost);
}
