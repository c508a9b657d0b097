/*
 * Extends the shared delivery-note viewer for issued notes with further detail fields, a page of
 * commissions, a page for transport and a recapitulation with sales and margin. The constructor
 * builds all the controls once; ObnovVlastniZalozku later refreshes whichever of the two pages is
 * asked for. Who pays for transport is kept only as an id in ID_PLATCE_DOPRAVY_DLVYD:
 * RefrPlatceDopravy derives the radio button from it, and NastavPlatceDopravy turns a click back
 * into it. The action at the end does not use the viewer; it works on its own current object and
 * enables itself as that object's state changes.
 */
#include "app/orders/FmeViewDLVyd.h"

#include "app/orders/CinnostiObjednavek.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TKSQLConnection& SpojeniDLVyd()
{
    return TDbZakl::Current().WDbLumravia();
}

// Null when there is no global info or it is of another type, so both callers test the result and
// go on without it.
TKGlobInfo* GlobInfoDLVyd()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

// Works for a control type that can be built from a parent widget and has SetDataSource and
// SetDataField. The parent owns the new control. Names go through QLatin1String, so they have to
// stay plain ASCII.
template <typename T>
T* PoleDLVyd(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole)
{
    auto* prvek = new T(rodic);
    prvek->setObjectName(QLatin1String(jmeno));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

TKDBComboCiselnik* CiselnikDLVyd(QWidget* rodic, TDataSource* zdroj, const char* jmeno, const char* pole,
                                 const char* ciselnik)
{
    auto* combo = PoleDLVyd<TKDBComboCiselnik>(rodic, zdroj, jmeno, pole);
    // The code list's name is in place before Loaded() is called, as with the rate's choice on
    // received notes.
    combo->SetJmenoCiselniku(QLatin1String(ciselnik));
    combo->Loaded();
    return combo;
}

} // namespace

TFmViewDLVyd::TFmViewDLVyd(QWidget* owner) : TFmViewDodList(owner, TDruhDodacihoListu::Vydany)
{
    setMinimumSize(556, 497);
    VytvorDalsi(FormDalsi(), GrBoxDalsi());
    FEdtCelkTrzby = NovyUdaj(GrBoxRekapitulace(), "KEdtCelkTrzby");
    FEdtMarze = NovyUdaj(GrBoxRekapitulace(), "KEdtMarze");
    // The margin's label is kept as a member because RefrRekapitulace changes its text and colour
    // with the result.
    FLbMarze = new QLabel(QStringLiteral("Marže"), GrBoxRekapitulace());
    FLbMarze->setObjectName(QStringLiteral("LbMarze"));
    // Row numbers start at 0: sales become the third row and the margin goes directly below.
    // Inserting in the other order would need other numbers.
    FormRekapitulace()->insertRow(2, QStringLiteral("Celkem tržby"), FEdtCelkTrzby);
    FormRekapitulace()->insertRow(3, FLbMarze, FEdtMarze);
    // The cost, sales and margin stay computed but out of sight.
    for (QWidget* skryty : {static_cast<QWidget*>(FEdtCelkNakl), static_cast<QWidget*>(FEdtCelkTrzby),
                            static_cast<QWidget*>(FEdtMarze)})
        FormRekapitulace()->setRowVisible(skryty, false);
    VytvorPrehledProvizi();
    VytvorDopravu();
}

TFmViewDLVyd::~TFmViewDLVyd()
{
    // Closed while its data source and the grid still exist: members are destroyed after this
    // body, and child widgets after the members.
    if (FQueProvize)
        FQueProvize->Close();
}

void TFmViewDLVyd::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDLVyd(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDODLVY"), QStringLiteral("TFmViewDLVyd"),
                       QStringLiteral("Prohlížeč dodacího listu vydaného"), trida, false, 0);
    // Registered together with the viewer, so the one call to Registruj brings both the window for
    // OBDODLVY and its action.
    RegistrujCinnostAgendy(new TKActCinnostPlneniKompletSkladu());
}

void TFmViewDLVyd::VytvorDalsi(QFormLayout* dalsi, QWidget* rodic)
{
    TDataSource* zdroj = DsObjekt();
    auto* okamzik = new QHBoxLayout();
    okamzik->addWidget(PoleDLVyd<TKDBDateTimePicker>(rodic, zdroj, "KDBDTPickerTsDodani", "TS_DODANI_DLVYD"));
    // Inserted as the second row, among the rows the base class made, while the check box below is
    // appended at the end.
    dalsi->insertRow(1, QStringLiteral("Okamžik dodání"), okamzik);
    auto* ruzne = PoleDLVyd<TKDBCheckBox>(rodic, zdroj, "KxDBChBoxRuznePostAdr", "RUZNE_POST_ADR_DOLIS");
    ruzne->setText(QStringLiteral("Povolit různé poštovní adresy"));
    dalsi->addRow(QString(), ruzne);
    auto* tisk = new QGroupBox(QStringLiteral("Forma tisku položek"), TabShDetail());
    tisk->setObjectName(QStringLiteral("GrBoxTisk"));
    auto* formTisk = new QFormLayout(tisk);
    formTisk->addRow(QString(), CiselnikDLVyd(tisk, zdroj, "KDBCoCisTypTiskuPolozek", "TYP_TISK_POLOZ_DLVYD", "TTP_OBDODLVY"));
    formTisk->addRow(QStringLiteral("Volných řádků"), PoleDLVyd<TKDBEdit>(tisk, zdroj, "KDBEdPocRadkuTisk", "PVR_PRN_DLVYD"));
    // Above the right column's closing stretch.
    SloupecVpravo()->insertWidget(SloupecVpravo()->count() - 1, tisk);
}

void TFmViewDLVyd::VytvorPrehledProvizi()
{
    FQueProvize = std::make_unique<TKWQuery>();
    FQueProvize->setObjectName(QStringLiteral("QuePrehledProvizi"));
    FQueProvize->SetConnection(&SpojeniDLVyd());
    FQueProvize->SetCommandText(SqlPrehleduProvizi());
    FDsProvize = std::make_unique<TDataSource>();
    FDsProvize->setObjectName(QStringLiteral("DsPrehledProvizi"));
    // The data source holds a plain pointer to the query, and the grid one to the data source, so
    // both are members and not locals. The query stays closed here;
    // TabSheetPrehledProviziRefreshObsahu opens it.
    FDsProvize->SetDataSet(FQueProvize.get());
    QTabWidget* stranky = PgCtrViewObjct();
    FTabProvize = new QWidget(stranky);
    FTabProvize->setObjectName(QStringLiteral("TabSheetPrehledProvizi"));
    auto* rozvrh = new QVBoxLayout(FTabProvize);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* grid = new TKDBGrid(FTabProvize);
    grid->setObjectName(QStringLiteral("KDBGrPrehledProvizi"));
    grid->SetDataSource(FDsProvize.get());
    rozvrh->addWidget(grid);
    stranky->addTab(FTabProvize, QStringLiteral("Přehled provizí"));
}

void TFmViewDLVyd::TabSheetPrehledProviziRefreshObsahu()
{
    try {
        // Closed before the parameter changes, so that Open below runs the statement again for the
        // current note.
        FQueProvize->Close();
        TParam* parametr = FQueProvize->ParamByName(QStringLiteral("IdDodList"));
        const QString id = IdObjektu();
        // A note without a valid id passes NULL, not the number left from the note shown before.
        if (JePlatneId(id))
            parametr->SetValue(IdNaCislo(id));
        else
            parametr->Clear();
        FQueProvize->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabSheetPrehledProviziRefreshObsahu"));
    }
}

void TFmViewDLVyd::VytvorDopravu()
{
    TDataSource* zdroj = DsObjekt();
    QTabWidget* stranky = PgCtrViewObjct();
    FTabDoprava = new QWidget(stranky);
    FTabDoprava->setObjectName(QStringLiteral("TabShDoprava"));
    auto* sloupec = new QVBoxLayout(FTabDoprava);
    auto* horni = new QGroupBox(FTabDoprava);
    horni->setObjectName(QStringLiteral("KGrBoxDopravaTop"));
    auto* form = new QFormLayout(horni);
    auto* platce = new QVBoxLayout();
    const std::pair<const char*, const char*> tlacitka[] = {{"RBtnPlatDopravyMy", "Naše firma"},
                                                            {"RBtnPlatDopravyOdberatel", "Odběratel"},
                                                            {"RBtnPlatDopravyJiny", "Někdo jiný"}};
    // The index is cast to TPlatceDopravy, so the order of the table above has to match the enum's
    // values 0 to 2. A new payer would need a place in both and a larger loop bound.
    for (int i = 0; i < 3; ++i) {
        FRBtn[i] = new QRadioButton(QString::fromUtf8(tlacitka[i].second), horni);
        FRBtn[i]->setObjectName(QLatin1String(tlacitka[i].first));
        // The signal is clicked, not toggled: setChecked() in RefrPlatceDopravy does not emit it,
        // so showing a note never writes the payer's field.
        connect(FRBtn[i], &QRadioButton::clicked, this, [this, i] { NastavPlatceDopravy(TPlatceDopravy(i)); });
        platce->addWidget(FRBtn[i]);
    }
    // Created after the three buttons. RefrEnabEdit takes a non-null FEdPlatce as the sign that
    // the buttons exist too, so this order matters.
    FEdPlatce = PoleDLVyd<TKDBEditObjekt>(horni, zdroj, "KDBEdObjPlatceDopravy", "ID_PLATCE_DOPRAVY_DLVYD");
    FEdPlatce->SetKodTridy(QStringLiteral("OBSU"));
    platce->addWidget(FEdPlatce);
    form->addRow(QStringLiteral("Plátce dopravy"), platce);
    form->addRow(QStringLiteral("Způsob dopravy"), CiselnikDLVyd(horni, zdroj, "KDBCoCisZpusDopr", "ZPUS_DOPR_DOLIS", "ZPUSOB_DOPR"));
    form->addRow(QStringLiteral("Číslo DL u odběratele"), PoleDLVyd<TKDBEdit>(horni, zdroj, "KDBEdVaseCislo", "VASE_CISLO_DOKLA"));
    sloupec->addWidget(horni);
    sloupec->addWidget(new QLabel(QStringLiteral("Dopravní instrukce"), FTabDoprava));
    sloupec->addWidget(PoleDLVyd<TKDBRichEdit>(FTabDoprava, zdroj, "KDBRiEdDopravniPokyny", "DOPRAVNI_POKYNY_DLVYD"), 1);
    stranky->addTab(FTabDoprava, QStringLiteral("Doprava"));
    TKGlobInfo* glob = GlobInfoDLVyd();
    // The page is built even when it stays hidden, so the pointers to its controls are valid
    // either way. Without global info, or without the setting, it is hidden.
    stranky->setTabVisible(stranky->indexOf(FTabDoprava),
                           glob && glob->DejPromennouBool(QStringLiteral("OBDODLVY"), QStringLiteral("SHOW_SHEET_DOPR"), false));
}

QRadioButton* TFmViewDLVyd::RBtnPlatDopravy(TPlatceDopravy platce) const
{
    return FRBtn[int(platce)];
}

bool TFmViewDLVyd::ObnovVlastniZalozku(QWidget* stranka)
{
    // False means that the page is neither of the two handled here.
    if (stranka == FTabProvize)
        TabSheetPrehledProviziRefreshObsahu();
    else if (stranka == FTabDoprava)
        RefrPlatceDopravy();
    else
        return false;
    return true;
}

void TFmViewDLVyd::PoPrvnimUlozeni()
{
    // The offer of price-list prices comes first, so the recapitulation is read after any change
    // it has made to the rows.
    NabidniCenikoveCeny(IdObjektu(), PocetRadku());
    RefrRekapitulace();
}

void TFmViewDLVyd::RefrEnabEdit()
{
    TFmViewDodList::RefrEnabEdit();
    // Until VytvorDopravu has run, the buttons are not there to be touched.
    if (!FEdPlatce)
        return;
    for (QRadioButton* tlacitko : FRBtn)
        tlacitko->setEnabled(Edituje());
    // Takes the payer from the checked button, not from the field, so a choice of someone else
    // made during editing holds even before an id is entered.
    FEdPlatce->setReadOnly(!FRBtn[int(TPlatceDopravy::Jiny)]->isChecked());
}

void TFmViewDLVyd::RefrPlatceDopravy()
{
    TKGlobInfo* glob = GlobInfoDLVyd();
    // The payer's id is judged against our own organization and the invoiced customer. Without
    // global info the first of these is passed empty. Only controls change here; the field is left
    // alone.
    const TPlatceDopravy platce = PlatceDopravy(Hodnota("ID_PLATCE_DOPRAVY_DLVYD"), glob ? glob->IdUserOrgan : QString(),
                                                Hodnota("ID_FAKTURACE_DOLIS"));
    FRBtn[int(platce)]->setChecked(true);
    FEdPlatce->setReadOnly(platce != TPlatceDopravy::Jiny);
}

void TFmViewDLVyd::NastavPlatceDopravy(TPlatceDopravy platce)
{
    // Outside editing nothing is written and the buttons are left as they are.
    if (!QueDodList()->Active() || !Edituje())
        return;
    // A click has already checked the button; this line serves a call that comes from code.
    FRBtn[int(platce)]->setChecked(true);
    TField* pole = QueDodList()->FieldByName(QStringLiteral("ID_PLATCE_DOPRAVY_DLVYD"));
    if (platce == TPlatceDopravy::NaseFirma) {
        pole->Clear();
    } else if (platce == TPlatceDopravy::Odberatel) {
        // The customer's id is copied at this moment. With 17 as the invoiced customer, Odberatel
        // stores 17; a switch to Jiny then keeps 17 and only unlocks the edit for another choice.
        // With no customer yet the field is cleared, the same stored state as for NaseFirma.
        const QString odberatel = Hodnota("ID_FAKTURACE_DOLIS");
        if (odberatel.isEmpty())
            pole->Clear();
        else
            pole->SetAsString(odberatel);
    }
    FEdPlatce->setReadOnly(platce != TPlatceDopravy::Jiny);
}

void TFmViewDLVyd::RefrRekapitulace()
{
    const QString id = IdObjektu();
    const QString sklad = Hodnota("ID_SKLAD_DOLIS");
    int pocet = 0;
    Currency naklady;
    Currency trzby;
    // Both the note and its warehouse have to be known; otherwise the query is skipped and the
    // count shows 0.
    if (!id.isEmpty() && !sklad.isEmpty()) {
        try {
            // The temporary byte array lives until the end of this statement, so the pointer is
            // valid for the whole call of Hodnota. It must not be kept in a variable.
            const QString akter = Hodnota(PoleAktera().toLatin1().constData());
            const TField* vznik = QueDodList()->FindField(QStringLiteral("DAT_VZNIK_OBJCT"));
            // The note's creation day goes into the query; today stands in when the field is
            // missing or null.
            const QDate den = vznik && !vznik->IsNull() ? vznik->AsDateTime().date() : QDate::currentDate();
            const TKDotaz dotaz = DotazRekapitulaceDL(id, sklad, akter, den);
            TKCteni cteni(*SpojeniDLVyd().QuePomocny(), dotaz.Sql, dotaz.Args);
            if (!cteni.Data().Eof()) {
                // Columns are read by position: sales, cost, count. A change to the order in
                // DotazRekapitulaceDL has to be made here too, or the margin would be computed
                // from swapped amounts.
                trzby = cteni.Data().Fields()[0]->AsCurrency();
                naklady = cteni.Data().Fields()[1]->AsCurrency();
                pocet = cteni.Data().Fields()[2]->AsInteger();
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("RefrRekapitulace"));
        }
    }
    const QString mena = MenaDokladu();
    FEdtPocet->setText(QString::number(pocet));
    FEdtCelkNakl->setText(CastkaDodacihoListu(naklady, mena));
    FEdtCelkTrzby->setText(CastkaDodacihoListu(trzby, mena));
    // Computed from the amounts themselves, not from the formatted texts above.
    const TMarzeDL marze = MarzeDodacihoListu(naklady, trzby);
    FEdtMarze->setText(marze.Text);
    FLbMarze->setText(marze.Popis);
    // The empty style matters as much as the red one: it removes the colour left by a note with a
    // loss shown before.
    const QString barva = marze.Ztrata ? QStringLiteral("color: red") : QString();
    FLbMarze->setStyleSheet(barva);
    FEdtMarze->setStyleSheet(barva);
}

// ---- Completing from the warehouse ---------------------------------------------------------------

TKActCinnostPlneniKompletSkladu::TKActCinnostPlneniKompletSkladu(TComponent* owner) : TKActCinnost(owner)
{
    setObjectName(QStringLiteral("KActCinnostPlneniKompletSkladu"));
    SetKodTridy(QStringLiteral("OBDODLVY"));
    SetKodCinnosti(QStringLiteral("PLN_KOMPLET_SKLAD"));
    SetCaption(QStringLiteral("Vytvořit obsah dle komplet.stavu skladu"));
    SetHint(QStringLiteral("Vytvořit obsah dle kompletního stavu výchozího skladu"));
    // The write right is asked for in ZmenaStavuObjektu instead.
    SetAkceptovatPrava(false);
    SetMenuProCinnost(mpcCinnosti);
}

// The constructor gives the copy its fixed class, code and captions; PrevezmiNastaveni then takes
// over the settings of this instance.
TKActCinnost* TKActCinnostPlneniKompletSkladu::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostPlneniKompletSkladu(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Fills the current note from its warehouse after the user has agreed. The result is false on
// every path, so the outcome is told to the user by message only.
bool TKActCinnostPlneniKompletSkladu::ExecuteCinnost()
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!objekt || objekt->Id().isEmpty())
        return false;
    TDbZakl& zakl = TDbZakl::Current();
    try {
        // Any answer other than mrYes leaves before the command is built, so the note stays
        // untouched.
        if (zakl.DotazAnoNe(QStringLiteral("Skutečně se má obsah tohoto DL naplnit všemi položkami a množstvím\r\n"
                                           "dle stavu výchozího skladu?"),
                            objekt->Id(), objekt->Nazev()) != mrYes)
            return false;
        const TKDotaz prikaz = PrikazPlneniZeSkladu(objekt->Id());
        zakl.WDbLumravia().ProvedSQL(prikaz.Sql, prikaz.Args);
        // Reached only when ProvedSQL has not thrown; a failure goes to the handler below without
        // this message.
        zakl.ZpravaInfo(QStringLiteral("OK - provedeno."), objekt->Id(), objekt->Nazev());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"));
    }
    return false;
}

void TKActCinnostPlneniKompletSkladu::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    const TKDatObjekt* objekt = AktObjekt();
    auto* dodList = dynamic_cast<TKWQueryTridaDokla*>(dataSet);
    // Stays false unless every test passes, so an error while reading the right leaves the action
    // disabled.
    bool povoleno = false;
    // The order of the tests matters: a data set of another type gives a null dodList, and the
    // note's state is read only from an open one.
    if (objekt && !objekt->Id().isEmpty() && dodList && dodList->Active()) {
        try {
            povoleno = LzePlnitZeSkladu(dodList->GetVystaven(),
                                        TDbZakl::Current().WDbLumravia().PravoObjctUziv(
                                            objekt->Id(), TKSQLConnection::PristupZapis, QString()));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("ZmenaStavuObjektu"));
        }
    }
    SetPovoleno(povoleno);
}
