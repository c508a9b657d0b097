// The contract viewer with its partner's relation, the jobs list of a
// contract, the job viewer with its rows, and the price-list activity of
// orders, over the demonstration branch.
#include "app/contacts/FmeManyViewSubjc.h"
#include "app/orders/FmeManyViewZakazky.h"
#include "app/orders/FmeViewSmlouva.h"
#include "app/orders/FmeViewZakazka.h"
#include "app/orders/FramObsahZakazky.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/orders/model/KSmlouva.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryObsahZakazka.h"
#include "nonvisual/queries/TKWQuerySmlouva.h"
#include "platform/DateUtils.h"
#include "platform/KKalendar.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>

namespace {

// Flattens a command into one string: the SQL, then for each argument a space, its name, an equals
// sign and its value as text. An argument Vazba holding 77 ends as " Vazba=77". One string
// comparison therefore covers the statement, the bound values and the order in which they were
// added.
QString Text(const TKDotaz& prikaz)
{
    QString text = prikaz.Sql;
    for (const TKSQLArg& arg : prikaz.Args)
        text += u' ' + arg.Name + u'=' + arg.Value.toString();
    return text;
}

// A plain TEST without the fixture below: the command is only built and compared as text, never
// run. The two flags act on different columns. Being in force decides the start and the planned
// limit, being ended decides the actual end and the validity, so the four combinations cover the
// command.
TEST(KSmlouva, TheRelationsValidityByWhetherTheContractIsInForceAndEnded)
{
    const QDate start(2026, 2, 1);
    const QDate konec(2026, 11, 30);
    // Sada continues the statement right after "DT_ACTUAL_START_VAZBY = ", so it opens with that
    // column's value, either a placeholder or null. Hodnoty continues the argument text right
    // after "Vazba=77" and therefore starts with a space.
    struct Pripad {
        bool Platna, Ukoncena;
        const char* Sada;
        const char* Hodnoty;
    };
    // Undetermined dates are null; the validity is the unlimited day unless ended.
    const Pripad pripady[] = {
        {true, false, ":<Start, DT_LIMIT_END_VAZBY = :<Limit, DT_ACTUAL_END_VAZBY = null, DT_VALID_VAZBY = :<Platna",
         " Start=2026-02-01 Limit=2026-11-30 Platna=2032-12-31"},
        {false, false, "null, DT_LIMIT_END_VAZBY = null, DT_ACTUAL_END_VAZBY = null, DT_VALID_VAZBY = :<Platna",
         " Platna=2032-12-31"},
        {true, true, ":<Start, DT_LIMIT_END_VAZBY = :<Limit, DT_ACTUAL_END_VAZBY = :<Konec, DT_VALID_VAZBY = :<Platna",
         " Start=2026-02-01 Limit=2026-11-30 Konec=2026-11-30 Platna=2026-11-30"},
        {false, true, "null, DT_LIMIT_END_VAZBY = null, DT_ACTUAL_END_VAZBY = :<Konec, DT_VALID_VAZBY = :<Platna",
         " Konec=2026-11-30 Platna=2026-11-30"},
    };
    for (const Pripad& p : pripady) {
        const QString text = Text(KSmlouva::PrikazPlatnostiVazby(QStringLiteral("77"), {p.Platna, p.Ukoncena, start, konec}));
        // Vazba is the last placeholder in the statement but the first argument in the list, so
        // the expected text puts "Vazba=77" before the dates. A date written as null has no
        // argument at all: with both flags false only Platna follows.
        EXPECT_EQ(text, QStringLiteral("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = ") + QLatin1String(p.Sada)
                            + QStringLiteral(" WHERE ID_VAZBY = :<Vazba Vazba=77") + QLatin1String(p.Hodnoty))
            << p.Platna << p.Ukoncena;
    }
    // An ended contract without an actual end leaves its validity undetermined.
    EXPECT_TRUE(Text(KSmlouva::PrikazPlatnostiVazby(QStringLiteral("77"), {false, true, {}, {}}))
                    .contains(QStringLiteral("DT_VALID_VAZBY = null")));
    // The relation's id must be a plain number. Text that merely begins with one throws instead of
    // yielding a command; the test pins no exception type beyond std::exception.
    EXPECT_THROW(KSmlouva::PrikazPlatnostiVazby(QStringLiteral("77 or 1=1"), {}), std::exception);
    // Three cases of the displayed end: the unlimited day gives way to the planned end, a real
    // date is returned as it is even when a planned end is at hand, and an undetermined date stays
    // undetermined rather than falling back to the planned one.
    EXPECT_EQ(KSmlouva::ZobrazenyKonec(KSmlouva::Neomezeno, konec), konec);
    EXPECT_EQ(KSmlouva::ZobrazenyKonec(start, konec), start);
    EXPECT_EQ(KSmlouva::ZobrazenyKonec({}, konec), QDate());
}

class FmeViewSmlouvaTest : public NovyObjektTest {
protected:
    // Orders are registered after the base fixture is set up and before anyone signs in, so each
    // test starts with the order viewers known and DEMOSPRAVCE as its user.
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujObjednavky();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
    }
    // Viewers are closed before the base fixture is taken down, so no window is left open over a
    // session that is going away.
    void TearDown() override
    {
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    // Opens the viewer that CreateProhlizec picks for the object and waits until its query is
    // active, in edit mode also until the record is in the edit state. The result is null when no
    // viewer is made, when it is not a T, or when it is destroyed during the wait, so callers
    // assert it before use.
    template <typename T>
    T* Otevri(const QString& id, quint8 rezim = kzp_Zobrazit)
    {
        TKZadostOprohlizec zadost;
        const TKDatObjekt objekt = Objekt(id);
        zadost.SetObjekt(&objekt);
        zadost.SetRezim(rezim);
        IViewObjct* okno = CreateProhlizec(nullptr, zadost);
        if (!okno)
            return nullptr;
        okno->ShowProhlizec(false);
        // The wait runs the event loop, in which the viewer may be deleted. The QPointer then
        // turns null and ends the wait instead of leaving the lambda with a dangling pointer. A
        // viewer of another type gives null from the cast and ends the wait at once.
        QPointer<T> prohlizec = dynamic_cast<T*>(okno);
        test::WaitUntil([&] {
            return !prohlizec || (prohlizec->QueObjekt()->Active() &&
                                  (rezim != kzp_Editovat || prohlizec->QueObjekt()->State() == TDataSetState::dsEdit));
        });
        return prohlizec;
    }

    // Returns the relation's actual start, planned limit, actual end and validity, in that order,
    // as days separated by spaces, with "-" for null. A relation out of force and not ended reads
    // "- - - 2032-12-31".
    static QString Relace(const QString& vazba)
    {
        return Hodnota("SELECT coalesce(DT_ACTUAL_START_VAZBY::date::text, '-') || ' ' || "
                       "coalesce(DT_LIMIT_END_VAZBY::date::text, '-') || ' ' || "
                       "coalesce(DT_ACTUAL_END_VAZBY::date::text, '-') || ' ' || coalesce(DT_VALID_VAZBY::date::text, '-') "
                       "FROM TVAZBY WHERE ID_VAZBY = $1",
                       {vazba.toLongLong()});
    }

    // Finds the relation of role 165 that leads from the partner (side A) to the contract (side
    // B). min() gives one row in any case: the lowest id when there are several, null when there
    // is none, which is why the caller checks the text for being empty.
    static QString VazbaPartnera(const QString& partner, const QString& smlouva)
    {
        return Hodnota("SELECT min(ID_VAZBY) FROM TVAZBY WHERE ID_ROLES_VAZBY = 165 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                       {partner.toLongLong(), smlouva.toLongLong()});
    }

    // Reduces a picker's value to its day so that it compares with a QDate; a time of day in the
    // value is dropped.
    static QDate Den(TDateTime den)
    {
        int r = 0, m = 0, d = 0;
        DecodeDate(den, r, m, d);
        return {r, m, d};
    }
};

// One contract goes through all its states in a single open viewer, and each step starts from what
// the last one left on the server: in force and saved, out of force and saved, changed on the
// server and refreshed, another partner and cancelled, then several partners. The steps cannot be
// reordered.
TEST_F(FmeViewSmlouvaTest, ThePartnersValidityAndPersonsGoToItsRelationAndTheTabsFollowItsPartners)
{
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Partner smlouvy s.r.o."));
    const QString jina = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Jiný partner a.s."));
    const QString reditel = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Jednatel Pavel"));
    const QString kontakt = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Referentka Olga"));
    const QString smlouva = NovyObjekt(QStringLiteral("OBDMSMBE"), QStringLiteral("Smlouva o dílo"));
    // These are the planned dates. They are written past the viewer, so when 2026-02-01 later
    // appears as the actual start, the viewer itself has carried it over.
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1, DAT_START_SMLOU = '2026-02-01', "
                      "DAT_END_SMLOU = '2026-11-30' WHERE ID_SMLOU = %2")
           .arg(firma, smlouva));
    // The partner's relation comes with the partner, without its extension yet.
    const QString vazba = VazbaPartnera(firma, smlouva);
    ASSERT_FALSE(vazba.isEmpty());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TVAASM WHERE ID_VAASM = $1", {vazba.toLongLong()}), QStringLiteral("0"));

    TFmViewSmlouva* prohlizec = Otevri<TFmViewSmlouva>(smlouva, kzp_Editovat);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    // Without the contract in force its actual dates are undetermined.
    EXPECT_FALSE(prohlizec->DbChBoxPlatna()->isChecked());
    EXPECT_EQ(prohlizec->DtPickSkutStart()->Date(), DatumNeurceno);
    EXPECT_TRUE(prohlizec->KBoxSmlPartner()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->PgCtrViewObjct()->isTabVisible(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShSmlPartneri())));

    // In force: the planned dates become the actual ones; the persons are
    // written into a new extension row.
    prohlizec->DbChBoxPlatna()->setChecked(true);
    // QCheckBox::setChecked emits no clicked signal, so the test calls the click handler itself
    // after each change of the box.
    prohlizec->DbChBoxPlatnaClick();
    EXPECT_EQ(Den(prohlizec->DtPickSkutStart()->Date()), QDate(2026, 2, 1));
    prohlizec->KEdStatZast()->SetIdObjektu(reditel);
    prohlizec->KEdKontakt()->SetIdObjektu(kontakt);
    prohlizec->KEdStatZastChange();
    prohlizec->Akce().ActSaveObjekt->trigger();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    // This is the first case of the command test above, in force and not ended: start and limit
    // are filled, the actual end is null and the validity is the unlimited day.
    EXPECT_EQ(Relace(vazba), QStringLiteral("2026-02-01 2026-11-30 - 2032-12-31"));
    // In SQL a null operand makes the whole concatenation null, so the comparison fails if either
    // of the two persons was not written.
    EXPECT_EQ(Hodnota("SELECT ID_STAT_ZAST_VAASM || ' ' || ID_STYC_DUST_VAASM FROM TVAASM WHERE ID_VAASM = $1",
                      {vazba.toLongLong()}),
              reditel + u' ' + kontakt);
    // After a save neither the dates nor the persons may still count as changed; the next edit has
    // to start with nothing pending.
    EXPECT_FALSE(prohlizec->DatumyZmeneny() || prohlizec->KontaktyZmeneny());

    // Taken out of force: null actual dates, valid until the unlimited day.
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    prohlizec->DbChBoxPlatna()->setChecked(false);
    prohlizec->DbChBoxPlatnaClick();
    EXPECT_EQ(prohlizec->DtPickSkutEnd()->Date(), DatumNeurceno);
    prohlizec->Akce().ActSaveObjekt->trigger();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Relace(vazba), QStringLiteral("- - - 2032-12-31"));

    // A relation limited by the unlimited day shows the planned end.
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1; UPDATE TVAZBY SET "
                      "DT_ACTUAL_START_VAZBY = '2026-03-01', DT_LIMIT_END_VAZBY = '2032-12-31' WHERE ID_VAZBY = %2")
           .arg(smlouva, vazba));
    prohlizec->Akce().ActRefresh->trigger();
    test::WaitUntil([&] { return prohlizec->DbChBoxPlatna()->isChecked(); });
    // The relation now starts on 2026-03-01 and the contract still plans 2026-02-01, so the day
    // shown here must come from the relation. The end goes the other way: the relation's limit is
    // the unlimited day, and the contract's 2026-11-30 is shown instead.
    EXPECT_EQ(Den(prohlizec->DtPickSkutStart()->Date()), QDate(2026, 3, 1));
    EXPECT_EQ(Den(prohlizec->DtPickSkutEnd()->Date()), QDate(2026, 11, 30));
    EXPECT_EQ(prohlizec->KEdStatZast()->IdObjektu(), reditel);

    // Another partner: the persons are cleared before its relation is read.
    prohlizec->Akce().KActQueEditObjekt->trigger();
    prohlizec->QueObjekt()->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->SetAsString(jina);
    // The field is set directly, so the box's change handler is called by hand. The cancel that
    // follows drops the new partner, and the contract keeps its first one for the last step.
    prohlizec->KBoxSmlPartnerIdChange();
    EXPECT_TRUE(prohlizec->KEdStatZast()->IdObjektu().isEmpty());
    EXPECT_TRUE(prohlizec->KEdKontakt()->IdObjektu().isEmpty());
    prohlizec->Akce().ActCancelObjekt->trigger();

    // More partners: their tab instead of the partner box.
    Pg(QStringLiteral("UPDATE TSMLOU SET VICE_STRAN_SMLOU = true WHERE ID_SMLOU = %1").arg(smlouva));
    prohlizec->Akce().ActRefresh->trigger();
    test::WaitUntil([&] { return prohlizec->GrBoxViceStran()->isVisibleTo(prohlizec); });
    EXPECT_FALSE(prohlizec->KBoxSmlPartner()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->PgCtrViewObjct()->isTabVisible(prohlizec->PgCtrViewObjct()->indexOf(prohlizec->TabShSmlPartneri())));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShSmlPartneri());
    // The frame is asked for only after its tab has been made current, and it is checked before
    // use because the accessor returns a pointer.
    ASSERT_TRUE(prohlizec->Partneri());
    EXPECT_TRUE(prohlizec->Partneri()->PovolitNovePropojeni());
}

TEST_F(FmeViewSmlouvaTest, AContractListsItsJobsNewestFirstAndAJobKeepsItsRows)
{
    const QString zakaznik = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Zákazník zakázek s.r.o."));
    const QString smlouva = NovyObjekt(QStringLiteral("OBDMSMBE"), QStringLiteral("Smlouva se zakázkami"));
    const QString prazdna = NovyObjekt(QStringLiteral("OBDMSMBE"), QStringLiteral("Smlouva bez zakázek"));
    const QString stara = NovyObjekt(QStringLiteral("OBPCZA"), QStringLiteral("Starší zakázka"));
    const QString nova = NovyObjekt(QStringLiteral("OBPCZA"), QStringLiteral("Novější zakázka"));
    // Backdating one job by ten days gives the two jobs clearly different ages; both were created
    // moments apart. %1 stands twice in the text and receives the same id in both places.
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = localtimestamp - interval '10 days' WHERE ID_OBJCT = %1; "
                      "UPDATE TZAKAZ SET ID_SUBJC_ZAKAZ = %2, ID_SMLOU_ZAKAZ = %3 WHERE ID_ZAKAZ IN (%1, %4)")
           .arg(stara, zakaznik, smlouva, nova));
    Vazba(223, smlouva, stara);
    Vazba(223, smlouva, nova);

    TFmViewSmlouva* prohlizec = Otevri<TFmViewSmlouva>(smlouva);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShZakazky());
    TFmManyViewZakazky* zakazky = prohlizec->Zakazky();
    ASSERT_TRUE(zakazky);
    TKWQuerySezDO* seznam = zakazky->GetQueSeznamDO();
    ASSERT_TRUE(seznam->Active());
    QStringList poradi;
    for (seznam->First(); !seznam->Eof(); seznam->Next())
        poradi << seznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("Novější zakázka"), QStringLiteral("Starší zakázka")}));
    EXPECT_TRUE(zakazky->DBGrid()->isVisibleTo(prohlizec));
    // The loop left the cursor behind the last row. First() puts it on the newest job, and the
    // detail query has to follow it there by itself.
    seznam->First();
    EXPECT_EQ(zakazky->GetQueObjekt()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Novější zakázka"));
    prohlizec->close();
    // A contract without jobs: an empty list and an empty detail.
    prohlizec = Otevri<TFmViewSmlouva>(prazdna);
    ASSERT_TRUE(prohlizec);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShZakazky());
    ASSERT_TRUE(prohlizec->Zakazky() && prohlizec->Zakazky()->GetQueSeznamDO()->Active());
    EXPECT_TRUE(prohlizec->Zakazky()->GetQueSeznamDO()->IsEmpty());
    // Either form of an empty detail is accepted: a query that was never opened, or one that is
    // open without a row.
    EXPECT_TRUE(!prohlizec->Zakazky()->GetQueObjekt()->Active() || prohlizec->Zakazky()->GetQueObjekt()->IsEmpty());
    prohlizec->close();

    // The job's rows: inserted and deleted through the rows, not the job.
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_ZAKAZ_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV) VALUES (%1, 'Montáž', 2)").arg(nova));
    TFmViewZakazka* zakazka = Otevri<TFmViewZakazka>(nova);
    ASSERT_TRUE(zakazka) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(zakazka->BoxAdrZakaznik()->EditObjekt()->IdObjektu(), zakaznik);
    // The calculation and recapitulation pages stand before the rows.
    QStringList zalozky;
    for (int i = 0; i < zakazka->PgCtrViewObjct()->count(); ++i)
        zalozky << zakazka->PgCtrViewObjct()->widget(i)->objectName();
    // The list is cut at TabShKalkulace, so the pages before it are free to change; from there on
    // both the order and the end of the list are fixed.
    EXPECT_EQ(zalozky.mid(zalozky.indexOf(QStringLiteral("TabShKalkulace"))),
              QStringList({QStringLiteral("TabShKalkulace"), QStringLiteral("TabShRekapitulace"), QStringLiteral("TabShObsah"),
                           QStringLiteral("TabShUcty")}));
    ASSERT_TRUE(zakazka->BoxProcProperty());
    EXPECT_EQ(zakazka->BoxProcProperty()->KodTridy(), QStringLiteral("OBPCZA"));
    zakazka->PgCtrViewObjct()->setCurrentWidget(zakazka->TabShObsah());
    TFrameObsahZakazky* obsah = zakazka->FrameObsah();
    ASSERT_TRUE(obsah && obsah->QueObsahZak()->Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(obsah->QueObsahZak()->RecordCount(), 1);
    EXPECT_TRUE(obsah->KActQueDelete()->isEnabled());
    obsah->KActQueInsertExecute();
    // Only a name and a quantity are entered. The row's link to the job must come from the frame's
    // insert, otherwise radky(), which selects by ID_ZAKAZ_DOKOV, would not list it.
    obsah->QueObsahZak()->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Doprava"));
    obsah->QueObsahZak()->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->SetAsInteger(1);
    obsah->QueObsahZak()->Post();
    const auto radky = [&] {
        return Hodnota("SELECT string_agg(NAZEV_DOKOV, ',' ORDER BY ID_DOKOV) FROM TDOKOV WHERE ID_ZAKAZ_DOKOV = $1",
                       {nova.toLongLong()});
    };
    EXPECT_EQ(radky(), QStringLiteral("Montáž,Doprava"));
    // The delete asks first; a "no" keeps the row.
    obsah->QueObsahZak()->First();
    // The answers are assigned, not appended, so nothing left from an earlier question can answer
    // this one.
    dialog->Odpovedi = {mrNo};
    obsah->KActQueDeleteExecute();
    EXPECT_EQ(radky(), QStringLiteral("Montáž,Doprava"));
    dialog->Odpovedi = {mrYes};
    obsah->KActQueDeleteExecute();
    EXPECT_EQ(radky(), QStringLiteral("Doprava"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = $1", {nova.toLongLong()}), QStringLiteral("1"));
    // Showing the tab again reads nothing; another job reads its rows.
    const TKWQueryObsahZakazka* rows = obsah->QueObsahZak();
    zakazka->PgCtrViewObjct()->setCurrentWidget(zakazka->TabShDetail());
    zakazka->PgCtrViewObjct()->setCurrentWidget(zakazka->TabShObsah());
    EXPECT_EQ(rows->RecordCount(), 1);
    obsah->SetAktObj(nullptr);
    // Without a job the rows query is closed and inserting is disabled, so no row can be started
    // that has no job to belong to.
    EXPECT_FALSE(obsah->QueObsahZak()->Active());
    EXPECT_FALSE(obsah->KActQueInsert()->isEnabled());
    // The quick view and its popup item go together.
    obsah->KXItemPanelDetailVisible()->trigger();
    EXPECT_FALSE(obsah->PanelDetail()->isVisibleTo(obsah));
    EXPECT_FALSE(obsah->ItMnQuicViewVisible()->isChecked());
    zakazka->close();

    // A job made from a customer is the customer's; from a contract it has none.
    TFmView* novy = OtevriNovy(QStringLiteral("OBPCZA"), kzp_Novy, [&](TKZadostOprohlizec& zadost) {
        // The request receives an address, and the lambda returns before the viewer is finished. A
        // static object keeps that address valid; a local one would be gone by then.
        static const TKDatObjekt master = Objekt(zakaznik);
        zadost.SetMasterObjekt(&master);
    });
    ASSERT_TRUE(Vklada(novy)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(novy->QueObjekt()->FieldByName(QStringLiteral("ID_SUBJC_ZAKAZ"))->AsString(), zakaznik);
    novy->Akce().ActCancelObjekt->trigger();
    novy->close();
}

// The activity is driven directly, without a viewer. ExecuteCinnost returns false both when it
// only warns and when it recomputes, so the outcome is judged by the message, the offered list and
// the price on the server.
TEST_F(FmeViewSmlouvaTest, ThePriceListActivityRecomputesTheOrdersListOrWarnsWithoutOne)
{
    TKActCinnostResetProdCenik cinnost;
    EXPECT_TRUE(cinnost.JeProTridu(QStringLiteral("OBDMSMBZ"), false));
    EXPECT_TRUE(cinnost.JeProTridu(QStringLiteral("OBDMSMBD"), false));
    EXPECT_FALSE(cinnost.JeProTridu(QStringLiteral("OBDMSMBE"), false));
    EXPECT_FALSE(cinnost.JeProTridu(QStringLiteral("OBDMSMBV"), false));
    const QString objednavka = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka bez ceníku"));
    const QString produkt = NovyObjekt(QStringLiteral("OBPDNS"), QStringLiteral("Služba bez ceníku"));
    Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV) "
                      "VALUES (%1, %2, 'Služba', 1)")
           .arg(objednavka, produkt));
    const TKDatObjekt objekt = Objekt(objednavka);
    cinnost.SetAktObjekt(&objekt);
    VymazZpravy();
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Není žádný ceník, který by mělo smysl přehodnocovat.")))
        << Zpravy().join(u'\n').toStdString();
    // With the product in a sale price list the user may recompute, the list
    // is offered and its price for the product written from the rule.
    const QString cenik = NovyObjekt(QStringLiteral("OBDMSMCP"), QStringLiteral("Ceník služeb"));
    Pg(QStringLiteral("UPDATE TCNPRO SET ZAKLAD_CNPRO = 'PNC', METODA_CNPRO = 'PRO', PARAMETR_CNPRO = 1.5 "
                      "WHERE ID_CNPRO = %1; UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 100 WHERE ID_PRODU = %2; "
                      "INSERT INTO TCNPOB (ID_CNPRO_CNPOB, ID_PRODU_CNPOB) VALUES (%1, %2)")
           .arg(cenik, produkt));
    QStringList nabidka;
    // The hook runs when a dialog is shown and copies the offered names before the queued mrOk
    // closes it. It captures a local list by reference and is therefore removed right after the
    // call.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* form = dynamic_cast<TRadioButtonForm*>(&okno))
            nabidka = form->RadioGroup()->Items();
    };
    runner->Odpovez(mrOk);
    EXPECT_FALSE(cinnost.ExecuteCinnost());
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(nabidka, QStringList{QStringLiteral("Ceník služeb")}) << Zpravy().join(u'\n').toStdString();
    // The product's 100 times the list's parameter 1.5 gives 150.00. string_agg would join further
    // prices with a comma, so the comparison also proves that exactly one price was written.
    EXPECT_EQ(Hodnota("SELECT string_agg(CENA_OPER_BEZ_CNPOC::numeric(18, 2)::text, ',') FROM TCNPOC JOIN TCNPOB ON "
                      "ID_CNPOB = ID_CNPOB_CNPOC WHERE ID_CNPRO_CNPOB = $1 AND ID_PRODU_CNPOB = $2",
                      {cenik.toLongLong(), produkt.toLongLong()}),
              QStringLiteral("150.00"));
    // A business case linked at its urgency shows the contract's button.
    const QString smlouva = NovyObjekt(QStringLiteral("OBDMSMBE"), QStringLiteral("Smlouva s příležitostí"));
    EXPECT_FALSE(KSmlouva::ExistujeObchPrilezitost(Session(), smlouva));
    const QString pripad = NovyObjekt(QStringLiteral("OBKOHV"), QStringLiteral("Obchodní případ"));
    const QString vazba = Vazba(106, smlouva, pripad);
    Pg(QStringLiteral("UPDATE TVAZBY SET NALEH_VAZBY = 50 WHERE ID_VAZBY = %1").arg(vazba));
    // The same question was answered with false above, before the relation of role 106 existed. It
    // turns true once the relation is there with NALEH_VAZBY at 50.
    EXPECT_TRUE(KSmlouva::ExistujeObchPrilezitost(Session(), smlouva));
}

} // namespace
