/*
 * Shows and edits one phone call, with its counterparty, planning window, properties and linked
 * contacts. Most fields are bound to the object's data source, but the planning controls are not:
 * RefreshPlanovani fills them from the call's state and QueObjektBeforePost copies them into the
 * query just before saving. FObnovujePlanovani keeps the tick box's signal from starting that
 * refresh again from within. The contacts list is created when its tab is first shown and released
 * on closing. A small action at the end announces the dialling of the counterparty's number.
 */
#include "app/contacts/FmeViewHovor.h"

#include "app/contacts/model/KHovor.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryHovor.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QScopedValueRollback>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString TridaHovoru = QStringLiteral("OBKOHV");
// A call with this type counts as not yet classified, the same as a null type: the user is asked
// for the type before saving.
const QString NeurcenyTyp = QStringLiteral("XX");

} // namespace

TFmViewHovor::TFmViewHovor(QWidget* owner)
    : TFmViewKomunikace(owner, TridaHovoru, QStringLiteral("ID_PROTISTRANA_HOVOR"))
{
    setObjectName(QStringLiteral("FmViewHovor"));
    // Created before the controls, because the tick box's handler reads FQueHovor without testing
    // it for null.
    FQueHovor = new TKWQueryHovor(nullptr);
    PripojDotaz(FQueHovor, QStringLiteral("QueHovor"));
    VytvorDetail();
    VytvorZalozkuKontaktu();
    resize(size().expandedTo(QSize(820, 600)));
}

void TFmViewHovor::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewHovor(vlastnik); };
    RegistrujProhlizec(TridaHovoru, QStringLiteral("TFmViewHovor"), QStringLiteral("Prohlížeč hovoru"), trida, false, 0);
    RegistrujCinnostAgendy(new TKActCinnostDialNum());
}

void TFmViewHovor::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    // Names a control, binds it to the shared data source and returns the same pointer in its own
    // type, so it can be used inside addRow() and still be assigned to a typed member.
    const auto svaz = [zdroj](auto* prvek, const char* jmeno, const char* pole) {
        prvek->setObjectName(QLatin1String(jmeno));
        prvek->SetDataSource(zdroj);
        prvek->SetDataField(QLatin1String(pole));
        return prvek;
    };
    // The same for object editors, which also need a class code: EdObjProtistrana is bound to
    // ID_PROTISTRANA_HOVOR with the class "OBSU".
    const auto objekt = [&](QWidget* rodic, const char* jmeno, const char* pole, const char* trida) {
        auto* e = svaz(new TKDBEditObjekt(rodic), jmeno, pole);
        e->SetKodTridy(QLatin1String(trida));
        return e;
    };
    auto* rozvrh = new QGridLayout(detail);
    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    form->addRow(QStringLiteral("Vložil"), objekt(hlavicka, "EdObjAutor", "ID_AUTOR_OBJCT", "OBSUOSUZ"));
    form->addRow(QStringLiteral("Hovořící"), objekt(hlavicka, "EdObjHovorici", "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    auto* souvisi = objekt(hlavicka, "KDBEdObjVecUser", "ID_VEC_KOMUN", "OB");
    souvisi->setToolTip(QStringLiteral("Hlavní souvislost má hovor s ...."));
    form->addRow(QStringLiteral("Souvisí s"), souvisi);
    form->addRow(QStringLiteral("Naše číslo"), svaz(new TKDBEdit(hlavicka), "DBEditCislo", "CISLO_OBJCT"));
    form->addRow(QStringLiteral("Dat.uskut."), svaz(new TKDBEdit(hlavicka), "DBEditDatum", "DAT_VZNIK_OBJCT"));
    auto* nazev = svaz(new TKDBEdit(hlavicka), "DBEditNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), nazev);
    rozvrh->addWidget(hlavicka, 0, 0, 1, 2);
    SetPrvniEdit(nazev);

    auto* strana = new QGroupBox(QStringLiteral("Protistrana"), detail);
    auto* formStrany = new QFormLayout(strana);
    FEdProtistrana = objekt(strana, "EdObjProtistrana", "ID_PROTISTRANA_HOVOR", "OBSU");
    formStrany->addRow(QStringLiteral("Kontakt"), FEdProtistrana);
    formStrany->addRow(QStringLiteral("Typ hovoru"), svaz(new TKDBEdit(strana), "DBEditTyp", "TYP_HOVOR"));
    FBtnDalsiKontakty = new QPushButton(QStringLiteral("Další kontakty"), strana);
    FBtnDalsiKontakty->setObjectName(QStringLiteral("BtnDalsiKontakty"));
    // Only switches the tab; the list is loaded by the handler of currentChanged. FTabSubjekty is
    // still null here, but it is read at the click, after the constructor has made the page.
    connect(FBtnDalsiKontakty, &QPushButton::clicked, this, [this] { PgCtrViewObjct()->setCurrentWidget(FTabSubjekty); });
    formStrany->addRow(FBtnDalsiKontakty);
    rozvrh->addWidget(strana, 1, 0);

    auto* spoje = new QGroupBox(QStringLiteral("Spoje"), detail);
    auto* formSpoju = new QFormLayout(spoje);
    FEdOsoba = objekt(spoje, "EdObjOsoba", "ID_PROTI_UPRES_HOVOR", "OBSUOS");
    formSpoju->addRow(QStringLiteral("Osoba"), FEdOsoba);
    FMemoSpoje = svaz(new TKDBMemo(spoje), "DBMemoSpoje", "SPOJE_HOVOR");
    FMemoSpoje->setMaximumHeight(90);
    formSpoju->addRow(FMemoSpoje);
    rozvrh->addWidget(spoje, 1, 1);

    rozvrh->addWidget(VytvorPlanovani(detail), 2, 0);
    FVlastnosti = new TKBoxProcProperty(detail);
    FVlastnosti->setObjectName(QStringLiteral("BoxVlastnosti"));
    FVlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    FVlastnosti->setToolTip(QStringLiteral("Lze nastavovat hodnoty vlastností"));
    FVlastnosti->SetKodTridy(TridaHovoru);
    FVlastnosti->SetDataSource(zdroj);
    rozvrh->addWidget(FVlastnosti, 2, 1);
    // The notes span both columns, and their row alone has a stretch, so it takes the spare
    // height.
    rozvrh->addWidget(svaz(new TKDBMemo(detail), "DBMemoText", "TEXT_OBJCT"), 3, 0, 1, 2);
    rozvrh->setRowStretch(3, 1);
}

// None of these controls has a data field. Whatever the user sets here reaches the record only
// through QueObjektBeforePost.
QGroupBox* TFmViewHovor::VytvorPlanovani(QWidget* rodic)
{
    auto* skupina = new QGroupBox(rodic);
    auto* form = new QFormLayout(skupina);
    FChBoxNaplanovano = new TKCheckBox(skupina);
    FChBoxNaplanovano->setObjectName(QStringLiteral("ChBoxNaplanovano"));
    FChBoxNaplanovano->setText(QStringLiteral("Naplánováno"));
    // toggled also comes when code changes the tick, not only the user, hence the flag tested in
    // the handler.
    connect(FChBoxNaplanovano, &QCheckBox::toggled, this, [this] { ChBoxNaplanovanoChange(); });
    form->addRow(FChBoxNaplanovano);
    FGrpPlanovani = new QGroupBox(skupina);
    FGrpPlanovani->setObjectName(QStringLiteral("GrpPlanovani"));
    auto* formPlanu = new QFormLayout(FGrpPlanovani);
    FSpojovatel = new TKComboUzivatel(FGrpPlanovani);
    FSpojovatel->setObjectName(QStringLiteral("ComboSpojovatel"));
    FSpojovatel->SetPovinnyUdaj(true);
    FSpojovatel->SetDatabase(&TDbZakl::Current().WDbLumravia());
    FSpojitOd = new QDateTimeEdit(FGrpPlanovani);
    FSpojitOd->setObjectName(QStringLiteral("DtPickSpojitOd"));
    FSpojitDo = new QDateTimeEdit(FGrpPlanovani);
    FSpojitDo->setObjectName(QStringLiteral("DtPickSpojitDo"));
    for (QDateTimeEdit* cas : {FSpojitOd, FSpojitDo}) {
        cas->setCalendarPopup(true);
        cas->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm"));
    }
    formPlanu->addRow(QStringLiteral("Spojovatel"), FSpojovatel);
    formPlanu->addRow(QStringLiteral("Spojit od"), FSpojitOd);
    formPlanu->addRow(QStringLiteral("Spojit do"), FSpojitDo);
    form->addRow(FGrpPlanovani);
    return skupina;
}

void TFmViewHovor::ChBoxNaplanovanoChange()
{
    if (!FObnovujePlanovani)
        RefreshPlanovani();
}

void TFmViewHovor::RefreshPlanovani()
{
    if (FObnovujePlanovani)
        return;
    // Restored on every way out, including the early returns and an exception. Without it the
    // setChecked() below would emit toggled and enter this method again.
    const QScopedValueRollback<bool> obnovuje(FObnovujePlanovani, true);
    const TDataSetState stav = FQueHovor->State();
    try {
        if (stav == TDataSetState::dsBrowse) {
            // A stored call is shown read-only. For an unplanned one the dates and the connector
            // keep their former values in the disabled group.
            const bool planovany = FQueHovor->GetPlanovany();
            FChBoxNaplanovano->setChecked(planovany);
            FChBoxNaplanovano->setEnabled(false);
            if (planovany) {
                const TField* vazba = FQueHovor->FindField(QStringLiteral("ID_VAZBY_STG_OBJCT"));
                // The window is looked up by the call's link id, or by 0 when the query has no
                // such field.
                const auto [od, az] = KHovor::OknoEtapy(TDbZakl::Current().WDbLumravia(), vazba ? vazba->AsLargeInt() : 0);
                FSpojitOd->setDateTime(od);
                FSpojitDo->setDateTime(az);
                const TField* referent = FQueHovor->FindField(QStringLiteral("ID_REFET_OBJCT"));
                FSpojovatel->SetIdUzivatele(referent ? referent->AsString() : QString());
            }
            FGrpPlanovani->setEnabled(false);
            return;
        }
        if (stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert) {
            const bool planuje = FChBoxNaplanovano->isChecked();
            // True for a saved call that is already planned. Its tick is then locked and the
            // defaults below are skipped, so editing keeps the window. A new call, or a saved
            // unplanned one, can still be ticked and gets the defaults.
            const bool proces = stav == TDataSetState::dsEdit && FQueHovor->GetPlanovany();
            FChBoxNaplanovano->setEnabled(!proces);
            FGrpPlanovani->setEnabled(planuje);
            if (planuje && !proces) {
                // Tomorrow at this hour, on the full hour.
                const QDateTime zitra = QDateTime(QDate::currentDate().addDays(1), QTime(QTime::currentTime().hour(), 0));
                // Both ends start at the same time: ticked at 14:37, they both read 14:00 of the
                // next day, and the user widens the window.
                FSpojitOd->setDateTime(zitra);
                FSpojitDo->setDateTime(zitra);
                // An id of "0" counts as no choice, like an empty one. A connector already chosen
                // is kept; otherwise the current user is offered.
                if (FSpojovatel->IdUzivatele().isEmpty() || FSpojovatel->IdUzivatele() == QLatin1String("0"))
                    FSpojovatel->SetIdUzivatele(TDbZakl::Current().UserLumra().IdUzivatele());
            }
            return;
        }
        // Any other state, such as a closed query: the group is disabled and the tick is left as
        // it was.
        FGrpPlanovani->setEnabled(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshPlanovani"));
    }
}

void TFmViewHovor::VytvorZalozkuKontaktu()
{
    FTabSubjekty = new QWidget(PgCtrViewObjct());
    FTabSubjekty->setObjectName(QStringLiteral("TabShSubjekty"));
    auto* rozvrh = new QVBoxLayout(FTabSubjekty);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->addTab(FTabSubjekty, QStringLiteral("Kontakty"));
    // The signal comes for every tab; the method itself checks whether the contacts are in front.
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] { TabShSubjektyRefreshObsahu(); });
}

void TFmViewHovor::TabShSubjektyRefreshObsahu()
{
    // Also called on a change of object, so with another tab in front nothing is loaded until the
    // user comes here.
    if (!FTabSubjekty || PgCtrViewObjct()->currentWidget() != FTabSubjekty)
        return;
    try {
        // One list serves the viewer for its whole life: after the first showing it is only given
        // another master object.
        if (!FSeznamKontaktu)
            FSeznamKontaktu = TFmManyViewObjct::NaZalozce(
                FTabSubjekty, QStringLiteral("FmManyViewKontakty"), [](TFmManyViewObjct& seznam) { seznam.SetTypVazby(0); },
                GetFormProperty());
        // A new call has no links yet: the list waits for the save.
        const bool novy = QueObjekt() && QueObjekt()->State() == TDataSetState::dsInsert;
        FSeznamKontaktu->SetMasterPokudJiny(novy ? nullptr : GetAktObj());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShSubjektyRefreshObsahu"));
    }
}

void TFmViewHovor::DoClose(TCloseAction& action)
{
    // Done before the base class closes the form: the list's settings are stored and the list lets
    // go of the call. A list never shown has nothing to store.
    if (FSeznamKontaktu) {
        FSeznamKontaktu->UlozIni(GetFormProperty());
        FSeznamKontaktu->SetMasterObjekt(nullptr);
    }
    TFmViewKomunikace::DoClose(action);
}

void TFmViewHovor::NactiDataPoZmeneObjektu()
{
    // The base class goes first, since the planning group and the contacts are both set from the
    // newly loaded call.
    TFmViewKomunikace::NactiDataPoZmeneObjektu();
    RefreshPlanovani();
    TabShSubjektyRefreshObsahu();
}

void TFmViewHovor::RefrEnabEdit()
{
    TFmViewKomunikace::RefrEnabEdit();
    // In the insert state the box is enabled and unticked each time this runs. The flag silences
    // the toggled signal meanwhile, and it must be restored before the RefreshPlanovani() below,
    // which would otherwise return at once. Hence the inner block.
    if (FQueHovor->State() == TDataSetState::dsInsert && !FObnovujePlanovani) {
        const QScopedValueRollback<bool> obnovuje(FObnovujePlanovani, true);
        FChBoxNaplanovano->setEnabled(true);
        FChBoxNaplanovano->setChecked(false);
    }
    RefreshPlanovani();
}

// The order matters: first the question about matching objects, then the planning values, then the
// call type, and last the base class's handler, which thus sees the completed record.
void TFmViewHovor::QueObjektBeforePost(TDataSet* dataSet)
{
    TDbZakl& db = TDbZakl::Current();
    OverShodnouSouvislost(QStringLiteral("V %1 je \"protistrana\" shodná s položkou \"souvisí s\"\r\n"
                                         "Chcete takto údaje ponechat?"));
    // The tick alone is not enough: it is also set for a planned call that is only being viewed,
    // where the group is disabled. When the result is false, the window and the connector in the
    // query are not touched.
    FQueHovor->Planovany = FChBoxNaplanovano->isChecked() && FGrpPlanovani->isEnabled();
    if (FQueHovor->Planovany) {
        // Only a new planned call must start ahead: a saved one whose start
        // has passed keeps its window when it is saved again.
        if (FQueHovor->State() == TDataSetState::dsInsert && FSpojitOd->dateTime() <= QDateTime::currentDateTime()) {
            // A start equal to the current time is refused too. Abort() breaks off the save before
            // the call type is asked for.
            db.ZpravaVarovani(QStringLiteral("Datum \"Spojit od\" musí být větší než aktuální systémové datum"));
            Abort();
        }
        // The query receives the window and the connector through its public members, as the
        // controls are not bound to fields.
        FQueHovor->StartPrvniEtapy = FromQDateTime(FSpojitOd->dateTime());
        FQueHovor->LimitKonecPrvniEtapy = FromQDateTime(FSpojitDo->dateTime());
        FQueHovor->IdReferenta = FSpojovatel->IdUzivatele();
    }
    TField* typ = FQueHovor->FindField(QStringLiteral("TYP_HOVOR"));
    // Asked only when the query has the field, its value is null or "XX", and the record is not a
    // template.
    if (typ && (typ->IsNull() || typ->AsString() == NeurcenyTyp) && !JeSablona(FQueHovor)) {
        QStringList polozky;
        // If the types cannot be read, the error is reported and the list stays empty, so the save
        // goes on without the question.
        try {
            polozky = KHovor::TypyHovoru(db.WDbLumravia());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektBeforePost"));
        }
        if (!polozky.isEmpty()) {
            TKRadioButtonDialog dialog;
            dialog.SetTitle(QStringLiteral("Typ hovoru"));
            dialog.SetRadioGroupTitle(QStringLiteral("Upřesněte typ hovoru"));
            dialog.SetItems(polozky);
            // Cancelling the dialog, or confirming with nothing selected, keeps the old type and
            // does not stop the save. The question then comes again at the next one.
            if (dialog.Execute() && !dialog.SelectedItem().isEmpty())
                typ->SetAsString(dialog.SelectedItem());
        }
    }
    TFmViewKomunikace::QueObjektBeforePost(dataSet);
}

// ---- Dialling -------------------------------------------------------------------------

TKActCinnostDialNum::TKActCinnostDialNum(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("DIAL_NUM"), QStringLiteral("Vytočení telefonního čísla protistrany"), 0)
{
    setObjectName(QStringLiteral("KActCinnostDialNum"));
    SetKodTridy(TridaHovoru);
}

// Gives a fresh action of this same type for the given owner; the constructor sets its name and
// class code again, so nothing is copied from this instance.
TKActCinnost* TKActCinnostDialNum::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostDialNum(owner);
}

// Supplies only the pattern: %1 and %2 are returned unfilled.
QString TKActCinnostDialNum::FormatHintu() const
{
    return QStringLiteral("Vytočení telefonního čísla protistrany %1 \"%2\"");
}

bool TKActCinnostDialNum::ExecuteCinnost()
{
    TDbZakl::Current().ZpravaInfo(QStringLiteral("Vytočení telefonního čísla protistrany"));
    // Returned without any condition, as showing the message is the whole activity.
    return true;
}
