// Call-offs compared with a customer order and applied, and the batch form
// that carries chosen rows of an accepted order into its delivery notes,
// stock documents and other targets: the rules as tables, then runs over
// orders of the demonstration branch.
#include "app/orders/CinnostiObjednavek.h"
#include "app/orders/FmeViewOdvolavka.h"
#include "app/orders/FramCilDokl.h"
#include "app/orders/FrmObjedZapisDavka.h"
#include "app/orders/FrmZpracOdvolavku.h"
#include "app/orders/RegistrujObjednavky.h"
#include "app/orders/model/KObjedZapisDavka.h"
#include "app/orders/model/KOdvolavka.h"

#include "app/documents/model/KZapisDavka.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/data/TField.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/grid/TKDBGrid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QSplitter>

namespace {

using KObjedZapisDavka::TVolbaRadku;

TEST(KOdvolavka, TheOperationItemsAndColoursPerRowKind)
{
    // A row proposed as new may only stay out or be made.
    EXPECT_EQ(KOdvolavka::PolozkyOperaci(QStringLiteral("I")),
              QStringList({"Beze změny - nechat položku v současném stavu|B", "Vytvořit novou položku|I"}));
    // An empty original operation is offered the same three choices as B, U and D. Changing and
    // deleting both need a row that already stands in the order, which is why the proposed "I"
    // above lacks them.
    for (const char* orig : {"B", "U", "D", ""})
        EXPECT_EQ(KOdvolavka::PolozkyOperaci(QString::fromLatin1(orig)),
                  QStringList({"Beze změny - nechat položku v současném stavu|B",
                               "Upravit dosavadní - zapsat jiné hodnoty|U", "Dosavadní položku smazat|D"}))
            << orig;
    using B = KOdvolavka::TBarva;
    // Red, blue and black each belong to one code. Everything else ends in silver: the unchanged
    // "B", an empty code and the unknown "X" alike.
    const std::pair<const char*, B> barvy[] = {{"D", B::Cervena}, {"I", B::Modra}, {"U", B::Cerna},
                                               {"B", B::Stribrna}, {"", B::Stribrna}, {"X", B::Stribrna}};
    for (const auto& [operace, barva] : barvy)
        EXPECT_EQ(KOdvolavka::BarvaOperace(QString::fromLatin1(operace)), barva) << operace;
    // The recipient filter only from an id the server gave.
    EXPECT_EQ(KOdvolavka::FiltrPrijemce(QStringLiteral("15")), "(ID_PRIJEMCE_SMLOU = null) or (ID_PRIJEMCE_SMLOU = 15)");
    // No recipient gives an empty expression, not a condition that matches nothing. The dialog
    // then offers the call-offs unfiltered, as the JePrazdny check in the fixture test expects.
    EXPECT_EQ(KOdvolavka::FiltrPrijemce(QString()), QString());
    // The id becomes part of the filter's text, so a value that is not a plain number is dropped
    // whole and the result is the same as for no id.
    EXPECT_EQ(KOdvolavka::FiltrPrijemce(QStringLiteral("1) or (1=1")), QString());
}

// The batch form derives its direction from the source's class, and its title and row filter from
// that direction, so these tables pin down what NastavZdroj later shows on the form.
TEST(KObjedZapisDavka, TheDirectionSourceKindsAndTexts)
{
    // Smer is the direction asked for and Trida the class of the source. Vysledek, Druh and
    // Titulek are what has to come out of them.
    struct Pripad {
        char Smer;
        const char* Trida;
        char Vysledek;
        int Druh;
        const char* Titulek;
    };
    // 'X' leaves the direction to the class: OBDMSMBZ gives 'V', while OBDMSMBD, OBDODLVY and
    // OBDODDPR give 'P'. An explicit 'V' stays as it is. The kind is 0 for the three OBDMSMB
    // classes, 1 for OBDODLVY and 2 for OBDODDPR.
    const Pripad pripady[] = {
        {'X', "OBDMSMBZ", 'V', 0, "Zpracování expedice"},
        {'X', "OBDMSMBD", 'P', 0, "Zpracování příjmu"},
        {'V', "OBDMSMBV", 'V', 0, "Zpracování expedice"},
        {'X', "OBDODLVY", 'P', 1, "Zpracování příjmu"},
        {'X', "OBDODDPR", 'P', 2, "Zpracování příjmu"},
    };
    for (const Pripad& p : pripady) {
        // The title is checked against the resolved direction and not against p.Smer, because an
        // 'X' passed straight to Titulek has a text of its own.
        const QChar smer = KObjedZapisDavka::UrciSmer(QChar::fromLatin1(p.Smer), QString::fromLatin1(p.Trida));
        EXPECT_EQ(smer, QChar::fromLatin1(p.Vysledek)) << p.Trida;
        EXPECT_EQ(KObjedZapisDavka::DruhZdroje(QString::fromLatin1(p.Trida)), p.Druh) << p.Trida;
        EXPECT_EQ(KObjedZapisDavka::Titulek(smer), QString::fromUtf8(p.Titulek)) << p.Trida;
    }
    EXPECT_EQ(KObjedZapisDavka::Titulek(u'X'), "Zpracování přenosu řádků do více dokladů");
    EXPECT_EQ(KObjedZapisDavka::TextFiltru(u'V'), "Pouze k expedici");
    EXPECT_EQ(KObjedZapisDavka::TextFiltru(u'P'), "Pouze k příjmu");
    // Both conditions here hold whatever the tick box says. A row that has received its
    // ID_DOLIS_DOKOV no longer matches, which is how transferred rows drop out of the list after a
    // batch.
    EXPECT_EQ(KObjedZapisDavka::FiltrRadku(u'V', false), "STAV_OBJED_DOKOV < \"X\" and ID_DOLIS_DOKOV = Null");
    // The tick adds a condition on the recommendation, and the direction picks its codes: EXP and
    // EXU for 'V', SLD and URG for 'P'.
    EXPECT_EQ(KObjedZapisDavka::FiltrRadku(u'V', true),
              "STAV_OBJED_DOKOV < \"X\" and ID_DOLIS_DOKOV = Null and \" EXP EXU \" .=. DOPORUCENI_DOKOV");
    EXPECT_EQ(KObjedZapisDavka::FiltrRadku(u'P', true),
              "STAV_OBJED_DOKOV < \"X\" and ID_DOLIS_DOKOV = Null and \" SLD URG \" .=. DOPORUCENI_DOKOV");
    EXPECT_EQ(KObjedZapisDavka::ZpravaDuplicitniTridy(QStringLiteral("OBDODLVY")),
              "TFormObjedZapisDavka.PridejTridu - třída OBDODLVY už tam je!");
    EXPECT_EQ(KObjedZapisDavka::ZpravaBezCeny(QStringLiteral("Šroub")),
              "V řádku \"Šroub\"\nnení určena cena, nelze tedy přenášet.");
}

// Three decisions are made for a row: whether it belongs to a target at all, the mode it is
// written in, and what happens to its quantity. Each is a function of its arguments alone.
TEST(KObjedZapisDavka, WhichRowGoesWhereAndHow)
{
    // Each key joins a delivery purpose and a target class with a bar. A pair missing from the set
    // is refused, as "SL|OBDODDPR" and "NZ|OBDODLVY" are below.
    const QSet<QString> nutne = {"PZ|OBDODLVY", "PZ|OBDOSKVY", "PZ|OBDODDPR", "SL|OBDODLVY", "SL|OBDOSKVY"};
    struct Pripad {
        const char* Ucel;
        const char* Cil;
        const char* TridaProduktu;
        bool Patri;
    };
    // Being in the set is necessary but not enough. "SL|OBDOSKVY" is a member, yet the row is
    // refused because its product class OBPDSL is not a stock one. An empty product class is
    // refused in the same way.
    const Pripad pripady[] = {
        {"PZ", "OBDODLVY", "OBPDSKZB", true},
        {"PZ", "OBDOSKVY", "OBPDSKZB", true},
        // A stock document takes stock items only, whatever the purpose says.
        {"SL", "OBDOSKVY", "OBPDSL", false},
        {"SL", "OBDOSKVY", "", false},
        {"SL", "OBDODDPR", "OBPDSL", false},
        {"NZ", "OBDODLVY", "OBPDSKZB", false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(KObjedZapisDavka::PatriDoCile(nutne, QString::fromLatin1(p.Ucel), QString::fromLatin1(p.Cil),
                                                QString::fromLatin1(p.TridaProduktu)),
                  p.Patri)
            << p.Ucel << " " << p.Cil << " " << p.TridaProduktu;
    EXPECT_EQ(KObjedZapisDavka::RezimRadku(QStringLiteral("OBDOSKVY"), true), 0);
    // The flag decides between modes 2 and 1 for OBDODDPR. It does not do so for every class:
    // OBDOSKPR gives 1 even with the flag set.
    EXPECT_EQ(KObjedZapisDavka::RezimRadku(QStringLiteral("OBDODDPR"), true), 2);
    EXPECT_EQ(KObjedZapisDavka::RezimRadku(QStringLiteral("OBDODDPR"), false), 1);
    EXPECT_EQ(KObjedZapisDavka::RezimRadku(QStringLiteral("OBDOSKPR"), true), 1);

    // User is the quantity prepared for the transfer and Radek the quantity of the row. Cena says
    // whether the row has a price, DoDl whether it goes into a delivery note.
    struct Volba {
        double User, Radek;
        bool Cena, DoDl;
        TVolbaRadku Vysledek;
    };
    // The order of the checks shows in the overlaps. Zero is skipped before the price is looked
    // at, so 0 of 10 without a price raises no price message. A split needs both a smaller
    // quantity and a delivery note: 4 of 10 splits with DoDl and goes over unsplit without it.
    // Preparing more than the row holds, 12 of 10, is a plain transfer.
    const Volba volby[] = {
        {0, 10, true, true, TVolbaRadku::Preskocit},   {0, 10, false, true, TVolbaRadku::Preskocit},
        {10, 10, false, true, TVolbaRadku::BezCeny},   {10, 10, true, true, TVolbaRadku::Prenest},
        {4, 10, true, true, TVolbaRadku::Rozdelit},    {4, 10, true, false, TVolbaRadku::Prenest},
        {12, 10, true, true, TVolbaRadku::Prenest},
    };
    for (const Volba& v : volby)
        EXPECT_EQ(KObjedZapisDavka::VolbaRadku(v.User, v.Radek, v.Cena, v.DoDl), v.Vysledek)
            << v.User << "/" << v.Radek << " " << v.Cena << v.DoDl;
}

// The fixture writes orders and delivery notes straight into the tables and reads them back as
// compact strings. A test can therefore compare the whole state of an order in one expectation,
// independently of what the forms display.
class ZapisDavkyObjednavekTest : public ProhlizeceTest {
protected:
    // This runs anew for each test, so the orders' registration and the login are in place before
    // a form or viewer is created, and the three ids are looked up afresh.
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        RegistrujObjednavky();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // Taking the lowest id makes the choice repeatable over the same data. The ids stay text
        // because they are pasted into statements and compared with strings.
        zakaznik = Hodnota("SELECT min(ID_OBJCT)::text FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'");
        zbozi = Hodnota("SELECT min(ID_PRODU)::text FROM TPRODU JOIN TOBJCT ON ID_OBJCT = ID_PRODU "
                        "WHERE TRIDA_OBJCT LIKE 'OBPDSK%'");
        // The two product queries exclude each other by class prefix, so sluzba can never be the
        // same product as zbozi. The tests on stock documents depend on that difference.
        sluzba = Hodnota("SELECT min(ID_PRODU)::text FROM TPRODU JOIN TOBJCT ON ID_OBJCT = ID_PRODU "
                         "WHERE TRIDA_OBJCT LIKE 'OBPD%' AND TRIDA_OBJCT NOT LIKE 'OBPDSK%'");
    }

    // An accepted customer order of the demo's first organisation.
    QString Objednavka()
    {
        const QString id = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka dávky"));
        // The customer is written in two places, as the partner of the contract here and as the
        // actor of the object below.
        Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %2, START_SMLOU = localtimestamp WHERE ID_SMLOU = %1")
               .arg(id, zakaznik));
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %2 WHERE ID_OBJCT = %1").arg(id, zakaznik));
        return id;
    }

    // Adds one row at the end of the order. The price and the date are pasted as SQL text, which
    // lets a caller pass NULL; a real date therefore has to bring its own quotes, as in
    // "'2027-01-10'". The name is quoted here and must not contain an apostrophe.
    void Radek(const QString& id, const QString& nazev, const QString& produkt, const char* ucel, double mnoz,
               const char* cena, const char* termin = "NULL")
    {
        // The position is the count of the order's rows plus one, so rows are numbered 1, 2, 3 in
        // the order of the calls. The chained arg calls fill the lowest remaining markers: first
        // %1 to %3, then the number as %4, then %5 to %7. Swapping the calls would put values into
        // the wrong columns.
        Pg(QStringLiteral("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                          "CENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, TS_DODAT_DO_DOKOV) VALUES "
                          "(%1, %2, '%3', (SELECT count(*) + 1 FROM TDOKOV WHERE ID_OBJED_DOKOV = %1), %4, %5, 'N', "
                          "'%6', %7)")
               .arg(id, produkt, nazev)
               .arg(mnoz)
               .arg(QString::fromLatin1(cena), QString::fromLatin1(ucel), QString::fromLatin1(termin)));
    }

    // Creates a delivery note that belongs to the customer and is not issued. Those two properties
    // are what makes it a candidate for the batch form's preselection.
    QString DodaciList(const char* nazev)
    {
        const QString id = NovyObjekt(QStringLiteral("OBDODLVY"), QString::fromUtf8(nazev));
        Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %2, VYSTAVEN_DOKLA = false WHERE ID_DOKLA = %1")
               .arg(id, zakaznik));
        return id;
    }

    // Describes each row as name:quantity:delivery note, with "-" for a row not assigned. For
    // example, 4 pieces on note 77 read as "Zboží:4:77".
    static QString Radky(const QString& id)
    {
        // trim_scale removes trailing zeros, so a stored 10.000 prints as 10 whatever the column's
        // scale. The id after the position keeps the order of rows stable when two share a
        // position.
        return Hodnota("SELECT string_agg(NAZEV_DOKOV || ':' || trim_scale(MNOZ_DL_DOKOV) || ':' || "
                       "coalesce(ID_DOLIS_DOKOV::text, '-'), ' ' ORDER BY PORADI_DOKOV, ID_DOKOV) FROM TDOKOV "
                       "WHERE ID_OBJED_DOKOV = $1",
                       {id.toLongLong()});
    }

    // Text ids filled in SetUp. The customer serves as the partner of the orders, the actor of the
    // documents and later also the recipient.
    QString zakaznik;
    QString zbozi;
    QString sluzba;
};

// The comparison fills work rows in TODVOL, the grid edits them, and applying carries them into
// the order's rows in TDOKOV. The test follows one order along that path, with a second connection
// working beside it.
TEST_F(ZapisDavkyObjednavekTest, ACallOffIsComparedPerConnectionAndAppliedToTheOrder)
{
    const QString id = Objednavka();
    // All three rows use one product because the comparison runs per product. They differ in date,
    // and the call-off's lines are laid out against these dates.
    Radek(id, "Leden", zbozi, "PZ", 10, "100", "'2027-01-10'");
    Radek(id, "Únor", zbozi, "PZ", 5, "100", "'2027-02-10'");
    Radek(id, "Duben", zbozi, "PZ", 7, "100", "'2027-04-10'");
    const QString odvolavka = NovyObjekt(QStringLiteral("OBDMSMOD"), QStringLiteral("Odvolávka leden"));
    // Against the order this gives each outcome once. January has 10 on both sides and stays "B";
    // February goes from 5 to 8, "U"; March with 4 is not in the order, "I"; April is in the order
    // but not here, "D".
    Pg(QStringLiteral("INSERT INTO TDODVO (ID_HLAVA_DODVO, ID_PRODU_DODVO, MNOZSTVI_DODVO, TS_POZAD_TERMIN_DODVO) "
                      "VALUES (%1, %2, 10, '2027-01-10'), (%1, %2, 8, '2027-02-10'), (%1, %2, 4, '2027-03-10')")
           .arg(odvolavka, zbozi));
    const QString prazdna = NovyObjekt(QStringLiteral("OBDMSMOD"), QStringLiteral("Odvolávka prázdná"));

    TKDatObjekt objednavka;
    ASSERT_TRUE(objednavka.Stabilizuj(id));
    TFormZpracOdvolavku dialogOdv;
    dialogOdv.NastavObjednavku(&objednavka);
    // No recipient: every call-off of the customer is offered.
    EXPECT_TRUE(TKFilter::JePrazdny(dialogOdv.KEdObjOdvolavka()->FilterKontext()));

    // A call-off with no lines: no products, the grid closed.
    dialogOdv.KEdObjOdvolavka()->SetIdObjektu(prazdna);
    // The handler is called explicitly after the id is set. It is the step that loads the
    // call-off's products and runs the comparison.
    dialogOdv.KEdObjOdvolavkaChangeOnExit();
    EXPECT_EQ(dialogOdv.KLoCoProdukty()->count(), 0);
    EXPECT_FALSE(dialogOdv.QueOdvolavka()->Active());
    EXPECT_FALSE(dialogOdv.BtnAplikovat()->isEnabled());
    EXPECT_FALSE(dialogOdv.BtnOpenProdukt()->isEnabled());

    // The same dialog goes from the empty call-off to a filled one, so this also shows that the
    // disabled buttons and the closed grid recover.
    dialogOdv.KEdObjOdvolavka()->SetIdObjektu(odvolavka);
    dialogOdv.KEdObjOdvolavkaChangeOnExit();
    ASSERT_EQ(dialogOdv.KLoCoProdukty()->count(), 1);
    EXPECT_EQ(dialogOdv.KLoCoProdukty()->currentData().toString(), zbozi);
    EXPECT_TRUE(dialogOdv.BtnOpenProdukt()->isEnabled());
    EXPECT_TRUE(dialogOdv.BtnAplikovat()->isEnabled());
    TKWQuery* que = dialogOdv.QueOdvolavka();
    QStringList operace;
    for (que->First(); !que->Eof(); que->Next())
        operace << que->FieldByName(QStringLiteral("OPERACE_ODVOL"))->AsString();
    // In date order: equal, changed, new, and the order's row the call-off lacks.
    EXPECT_EQ(operace, QStringList({"B", "U", "I", "D"}));
    // The column's existence is tested first, because a missing column has no index to ask
    // isColumnHidden about. The hidden column keeps the operation first proposed, while
    // OPERACE_ODVOL holds the one currently chosen.
    EXPECT_EQ(dialogOdv.KDBGridOdvolavka()->ColumnByFieldName(QStringLiteral("OPER_ORIG_ODVOL")) >= 0
                  && dialogOdv.KDBGridOdvolavka()->isColumnHidden(
                      dialogOdv.KDBGridOdvolavka()->ColumnByFieldName(QStringLiteral("OPER_ORIG_ODVOL"))),
              true);

    // A second connection compares the same order: each sees and replaces
    // only its own work rows.
    // The same user again, not the superuser, whom row security does not bind.
    std::unique_ptr<TKSQLConnection> druha =
        test::NoveSpojeni(Db->ServerName(), QStringLiteral("DEMOSPRAVCE"), test::DemoPassword);
    druha->SetApplication(Demo->Application());
    druha->SetConnected(true);
    ASSERT_TRUE(druha->Connected());
    // Four rows and not eight: the first connection has already compared the same order and
    // call-off, yet its rows are not counted here.
    KOdvolavka::Napln(*druha, id, odvolavka, zbozi);
    EXPECT_EQ(druha->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TODVOL)")), 4);
    druha->ProvedSQL(QStringLiteral("UPDATE TODVOL SET OPERACE_ODVOL = 'B'"));
    EXPECT_EQ(Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TODVOL where OPERACE_ODVOL <> \"B\")")),
              3);

    // The new row's quantity changed in the grid, the deletion taken back.
    que->First();
    // The loop above left the dataset at its end, hence the First. Two steps on is the third row,
    // March, and the assertion confirms the position before anything is edited.
    que->Next();
    que->Next();
    ASSERT_EQ(que->FieldByName(QStringLiteral("OPER_ORIG_ODVOL"))->AsString(), "I");
    que->Edit();
    // The call-off asks for 4 in March. Changing it to 6 makes it visible later whether applying
    // takes the edited work row or goes back to the call-off's own line.
    que->FieldByName(QStringLiteral("MNOZ_NEW_ODVOL"))->SetAsFloat(6);
    que->Post();
    que->Next();
    // This goes past the open dataset straight to the work rows. April has to survive the
    // applying, so the stored operation is what counts.
    Session().ProvedSQL(QStringLiteral("UPDATE TODVOL SET OPERACE_ODVOL = 'B' where OPERACE_ODVOL = 'D'"));

    // The answer is queued before the click because the question is asked inside it.
    dialog->Odpovedi = {mrYes};
    dialogOdv.BtnAplikovatClick();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz), QStringList{"Opravdu odvolávku aplikovat na objednávku?"});
    EXPECT_EQ(dialog->Informace(), QStringList{"OK - odvolávka byla aplikována."});
    EXPECT_FALSE(dialogOdv.QueOdvolavka()->Active());
    // January is untouched, February took the new 8, March was inserted with the edited 6 instead
    // of 4, and April is still there because its deletion was withdrawn.
    EXPECT_EQ(Hodnota("SELECT string_agg(trim_scale(MNOZ_DL_DOKOV) || '@' || to_char(TS_DODAT_DO_DOKOV, 'MM-DD'), ' ' "
                      "ORDER BY TS_DODAT_DO_DOKOV) FROM TDOKOV WHERE ID_OBJED_DOKOV = $1",
                      {id.toLongLong()}),
              "10@01-10 8@02-10 6@03-10 7@04-10");
    // Applying also marks the call-off itself: it now points to the order and counts one transfer,
    // the number its viewer shows further down.
    EXPECT_EQ(Hodnota("SELECT ID_SMLBZ_SMLOD || ':' || IMPORT_COUNT_SMLOD FROM TSMLOD WHERE ID_SMLOD = $1",
                      {odvolavka.toLongLong()}),
              id + ":1");
    // The other connection's rows are still its own.
    EXPECT_EQ(druha->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TODVOL)")), 4);

    // Two products: stepping through the combo compares nothing, leaving it
    // compares the product chosen; leaving it unchanged keeps the rows.
    const QString dvojita = NovyObjekt(QStringLiteral("OBDMSMOD"), QStringLiteral("Odvolávka dvou produktů"));
    // Both lines fall on the same day and differ in product, so the combo gets two items.
    Pg(QStringLiteral("INSERT INTO TDODVO (ID_HLAVA_DODVO, ID_PRODU_DODVO, MNOZSTVI_DODVO, TS_POZAD_TERMIN_DODVO) "
                      "VALUES (%1, %2, 3, '2027-05-10'), (%1, %3, 1, '2027-05-10')")
           .arg(dvojita, zbozi, sluzba));
    dialogOdv.KEdObjOdvolavka()->SetIdObjektu(dvojita);
    dialogOdv.KEdObjOdvolavkaChangeOnExit();
    QComboBox* produkty = dialogOdv.KLoCoProdukty();
    ASSERT_EQ(produkty->count(), 2);
    const QString prvni = produkty->currentData().toString();
    // With exactly two items, asserted above, 1 minus the current index is the other one: 0 gives
    // 1 and 1 gives 0.
    const QString dalsi = produkty->itemData(1 - produkty->currentIndex()).toString();
    // Counts the work rows of one product on the test's own session, optionally narrowed by a
    // further SQL condition.
    const auto radkuProduktu = [&](const QString& produkt, const char* podminka = "true") {
        return Session().DejSQLInt(
            QStringLiteral("SET :Result = (SELECT count(*) from TODVOL where ID_PRODU_ODVOL = %1 and %2)")
                .arg(produkt, QString::fromLatin1(podminka)));
    };
    EXPECT_GT(radkuProduktu(prvni), 0);
    produkty->setCurrentIndex(1 - produkty->currentIndex());
    EXPECT_EQ(radkuProduktu(dalsi), 0);
    EXPECT_TRUE(dialogOdv.BtnOpenProdukt()->isEnabled());
    // The event is sent directly, so the handler has finished when sendEvent returns and no real
    // change of focus is needed. sendEvent does not take the event over, which allows the same
    // object to be sent again below.
    QFocusEvent odchod(QEvent::FocusOut);
    QCoreApplication::sendEvent(produkty, &odchod);
    // The new comparison replaces the rows of the previous product instead of adding to them.
    EXPECT_EQ(radkuProduktu(prvni), 0);
    // Either product's line of May is new to the order.
    EXPECT_EQ(radkuProduktu(dalsi, "OPERACE_ODVOL = 'I'"), 1);
    // The count is read and not fixed, because it depends on which product came second: the order
    // already has rows of zbozi but none of sluzba.
    const int radkuDalsiho = radkuProduktu(dalsi);
    // Setting all rows to "B" leaves a trace. A repeated comparison would propose "I" for the May
    // line again, so rows still at "B" prove that none was made.
    Session().ProvedSQL(QStringLiteral("UPDATE TODVOL SET OPERACE_ODVOL = 'B'"));
    QCoreApplication::sendEvent(produkty, &odchod);
    EXPECT_EQ(radkuProduktu(dalsi, "OPERACE_ODVOL = 'B'"), radkuDalsiho);

    // A login that takes a client number over finds none of the rows an
    // earlier login with it left; another connection keeps its own.
    druha->ProvedSQL(QStringLiteral("CALL After_login_lumra(0, False, True)"));
    EXPECT_EQ(druha->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) from TODVOL)")), 0);
    EXPECT_EQ(radkuProduktu(dalsi), radkuDalsiho);

    // A recipient narrows the offered call-offs to none or the same one.
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_PRIJEMCE_SMLOU = %2 WHERE ID_SMLOU = %1").arg(id, zakaznik));
    // The filter is built in NastavObjednavku, so the call is repeated after the recipient was
    // written.
    dialogOdv.NastavObjednavku(&objednavka);
    ASSERT_FALSE(TKFilter::JePrazdny(dialogOdv.KEdObjOdvolavka()->FilterKontext()));
    EXPECT_EQ(dialogOdv.KEdObjOdvolavka()->FilterKontext()->Vyraz(),
              QStringLiteral("(ID_PRIJEMCE_SMLOU = null) or (ID_PRIJEMCE_SMLOU = %1)").arg(zakaznik));
    EXPECT_TRUE(dialogOdv.KEdObjOdvolavka()->FilterKontext()->Popis().startsWith("Příjemcem je "));

    // Anything but a customer order is refused by the server.
    EXPECT_THROW(KOdvolavka::Napln(Session(), odvolavka, odvolavka, zbozi), std::exception);

    // The call-off's viewer shows the transfer, its lines and its text.
    Pg(QStringLiteral("INSERT INTO TDOKUM (ID_DOKUM, OBSAH_DOKUM, VASE_CISLO_DOKUM) VALUES (%1, "
                      "convert_to('Šroub, 10, 10.1.2027', 'UTF8'), 'ZAK-7') ON CONFLICT (ID_DOKUM) DO UPDATE SET "
                      "OBSAH_DOKUM = excluded.OBSAH_DOKUM, VASE_CISLO_DOKUM = excluded.VASE_CISLO_DOKUM")
           .arg(odvolavka));
    // Partner and recipient are the same customer, which lets one loop check both address boxes
    // against a single id.
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %2, ID_PRIJEMCE_SMLOU = %2 WHERE ID_SMLOU = %1")
           .arg(odvolavka, zakaznik));
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(odvolavka));
    zadost.SetObjekt(&objekt);
    zadost.SetRezim(kzp_Zobrazit);
    IViewObjct* okno = CreateProhlizec(nullptr, zadost);
    ASSERT_TRUE(okno);
    okno->ShowProhlizec(false);
    // The QPointer turns null if the viewer is destroyed while events are processed. The wait
    // below ends in that case too, and the assertion after it reports the loss instead of reading
    // a dead object.
    QPointer<TFmViewOdvolavka> prohlizec = dynamic_cast<TFmViewOdvolavka*>(okno);
    ASSERT_TRUE(prohlizec);
    // The dataset need not be open when ShowProhlizec returns, so the fields are read after it has
    // become active.
    test::WaitUntil([&] { return !prohlizec || prohlizec->QueObjekt()->Active(); });
    ASSERT_TRUE(prohlizec);
    EXPECT_EQ(prohlizec->Udaj("EdCisloZakaznika")->text(), "ZAK-7");
    EXPECT_EQ(prohlizec->Udaj("EdNazev")->text(), "Odvolávka leden");
    EXPECT_TRUE(prohlizec->Udaj("EdObjednavka")->text().endsWith("Objednávka dávky"));
    EXPECT_EQ(prohlizec->Udaj("EdPocetPrenosu")->text(), "1");
    // The customer and the recipient in their address boxes, read only.
    for (const char* box : {"KBoxAdrZakaznik", "KBoxAdrPrijemce"}) {
        const auto* adresa = prohlizec->findChild<TKBoxAdresa*>(QLatin1String(box));
        ASSERT_TRUE(adresa) << box;
        EXPECT_EQ(adresa->EditObjekt()->IdObjektu(), zakaznik) << box;
        EXPECT_TRUE(adresa->EditObjekt()->isReadOnly()) << box;
    }
    // The lines are checked after their tab has been made current. They are still the three of the
    // call-off; the 6 entered during the comparison went to the order.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShTabulka());
    ASSERT_TRUE(prohlizec->QueDodvo()->Active());
    int radku = 0;
    for (prohlizec->QueDodvo()->First(); !prohlizec->QueDodvo()->Eof(); prohlizec->QueDodvo()->Next())
        ++radku;
    EXPECT_EQ(radku, 3);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShOriginal());
    // The text was stored as UTF-8 bytes, so the "Š" also checks that the viewer decodes them
    // correctly.
    EXPECT_EQ(prohlizec->MemoOriginal()->toPlainText(), "Šroub, 10, 10.1.2027");
    ZavriProhlizece();
}

// A batch first plans what happens to each row and then writes all of it in one transaction. The
// test passes through the refusals first, checking that the order is unchanged, and then lets the
// full run succeed.
TEST_F(ZapisDavkyObjednavekTest, TheBatchFormCarriesChosenRowsIntoItsTargetsInOneTransaction)
{
    const QString id = Objednavka();
    // The four rows stand for the four outcomes of the later run: a split, a whole transfer, a
    // refusal for a missing price, and a skip.
    Radek(id, "Zboží", zbozi, "PZ", 10, "100");
    Radek(id, "Služba", sluzba, "SL", 2, "500");
    Radek(id, "Bez ceny", zbozi, "PZ", 3, "NULL");
    Radek(id, "Nic", zbozi, "PZ", 1, "50");
    // The note has to exist before NastavZdroj, where the form looks for a single unissued one to
    // preselect.
    const QString dl = DodaciList("DL dávky");

    auto formular = std::make_unique<TFormObjedZapisDavka>();
    TKDatObjekt objednavka;
    ASSERT_TRUE(objednavka.Stabilizuj(id));
    formular->NastavZdroj(&objednavka);
    // No direction was passed in; 'V' comes from the order's class OBDMSMBZ, and the title and the
    // tick box text follow from it.
    EXPECT_EQ(formular->Smer(), u'V');
    EXPECT_EQ(formular->windowTitle(), "Zpracování expedice");
    EXPECT_EQ(formular->KChBoxFiltrPouzeExp()->text(), "Pouze k expedici");
    // Delivery notes first, then stock documents, then the rest.
    QStringList tridy;
    for (TFrameCilDokl* ramec : formular->Cile())
        tridy << ramec->DejKodTridy();
    EXPECT_EQ(tridy, QStringList({"OBDODLVY", "OBDOSKVY", "OBDODDPR"}));
    // The customer's single unissued delivery note is preselected and
    // enables the transfer.
    TFrameCilDokl* cilDl = formular->Cil(QStringLiteral("OBDODLVY"));
    ASSERT_TRUE(cilDl);
    EXPECT_EQ(cilDl->IdDokladu(), dl);
    EXPECT_TRUE(formular->BtnPrenesVse()->isEnabled());
    EXPECT_TRUE(formular->BtnPrenesJeden()->isEnabled());
    // The lists read only some of their classes' columns: every column
    // the grids show is among them, in its order.
    EXPECT_EQ(formular->GridObsahDokov()->PoradiSloupcu(),
              QStringList({"VYPORADAN_DOKOV", "KOD_PRODU", "NAZEV_DOKOV", "MNOZ_USER_DOKXX", "MNOZ_DOPOR_DOKXX",
                           "MNOZ_SKLADEM_PRODU", "DOPORUCENI_DOKOV", "CENA_OBJED_DOKOV", "MENA_OBJED_DOKOV",
                           "TS_DODAT_DO_DOKOV", "SPEC_PROD_PRODU", "DRUH_PRSKA", "ID_DOLIS_DOKOV", "ID_OBJED_DOKOV",
                           "UCEL_DODAVKY_DOKOV", "MER_JED_DOKOV", "STAV_OBJED_DOKOV", "OK_DODAV_DOKOV",
                           "PROD_CENA_DOKOV"}));
    EXPECT_EQ(cilDl->GridObsah()->PoradiSloupcu(),
              QStringList({"NAZEV_DOKOV", "MNOZ_DL_DOKOV", "MER_JED_DOKOV", "CENA_OBJED_DOKOV", "CENA_OBJ_CELK_DOKOV",
                           "UCEL_DODAVKY_DOKOV", "OK_DODAV_DOKOV", "ID_OBJED_DOKOV"}));
    // A repeated class is reported and not added, so the number of targets stays at three.
    formular->PridejTridu(QStringLiteral("OBDODLVY"));
    EXPECT_EQ(formular->Cile().size(), 3u);
    EXPECT_EQ(dialog->Chyby(), QStringList{"TFormObjedZapisDavka.PridejTridu - třída OBDODLVY už tam je!"});
    // Messages accumulate in the recorder. Clearing them keeps the next expectations to the
    // messages of their own step.
    dialog->Zpravy.clear();

    // Prepared quantities: 4 of the goods' 10, nothing of "Nic".
    TKWQueryObsDokov* radky = formular->QueObsDokov();
    // Finds a row by its name, which is unique until the split creates a second "Zboží". The
    // lookups below all happen before that.
    const auto idRadku = [&](const char* nazev) {
        return Hodnota("SELECT ID_DOKOV::text FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND NAZEV_DOKOV = $2",
                       {id.toLongLong(), QString::fromUtf8(nazev)});
    };
    // "Služba" and "Bez ceny" get no prepared quantity. The final run still moves the service
    // whole, so a row without an entry counts with its full quantity, unlike "Nic" with its
    // explicit 0.
    KZapisDavka::ZapisMnozstvi(Session(), id, idRadku("Zboží"), 4);
    KZapisDavka::ZapisMnozstvi(Session(), id, idRadku("Nic"), 0);
    // The quantities were written past the open dataset, so it is reopened to read them.
    radky->Close();
    radky->Open();
    // A row with nothing prepared is drawn silver, the others as usual.
    const auto barva = [&](int radek) {
        TKDBGrid* grid = formular->GridObsahDokov();
        QStyleOptionViewItem volby;
        volby.palette.setColor(QPalette::Text, Qt::black);
        grid->OnCustomDrawCell(grid->Model()->index(radek, grid->ColumnByFieldName(QStringLiteral("NAZEV_DOKOV"))),
                               volby);
        return volby.palette.color(QPalette::Text);
    };
    EXPECT_EQ(barva(3), QColor(192, 192, 192));
    EXPECT_EQ(barva(1), QColor(Qt::black));

    // ">" on a row with nothing prepared transfers nothing.
    radky->SetIdRadku(idRadku("Nic"));
    formular->BtnPrenesJedenClick();
    EXPECT_EQ(dialog->Informace(), QStringList{"Napozicovaný řádek není určen k přenosu."});

    // An issued target stops the transfer.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(dl));
    // The note was unissued when the form selected it. The refusal shows that its state is read
    // again at the moment of the transfer.
    formular->BtnPrenesVseClick();
    EXPECT_EQ(dialog->Chyby().value(0), "Cílový doklad je vystaven - expedici nelze provést");
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = false WHERE ID_DOKLA = %1").arg(dl));
    // A price mode that differs from the price lists' stops it too.
    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, CDPH_DOKLA = 'V' WHERE ID_DOKLA = %1").arg(dl));
    dialog->Zpravy.clear();
    formular->BtnPrenesVseClick();
    EXPECT_TRUE(dialog->Chyby().value(0).startsWith("Produkty lze vkládat pouze do dokladu,"))
        << dialog->Chyby().join(u'|').toStdString();
    // Neither refusal touched the order: the goods are still one row of 10, not split into 4 and
    // 6.
    EXPECT_EQ(Radky(id), "Zboží:10:- Služba:2:- Bez ceny:3:- Nic:1:-");
    // Both columns are put back, since the runs below need a target that accepts the rows.
    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = false, CDPH_DOKLA = NULL WHERE ID_DOKLA = %1").arg(dl));

    // A failure in the middle of the batch leaves no half-written target.
    // The server refuses the second row's assignment.
    Pg(QStringLiteral("ALTER TABLE TDOKOV ADD CONSTRAINT zkusebni_chyba CHECK (NAZEV_DOKOV <> 'Služba' OR "
                      "ID_DOLIS_DOKOV IS NULL) NOT VALID"));
    // The temporary constraint fails when "Služba" receives a delivery note, which comes after the
    // goods have been handled. NOT VALID skips checking the existing rows, but new writes are
    // still checked.
    dialog->Zpravy.clear();
    // The split is asked about in this run as well, before the write that fails.
    dialog->Odpovedi = {mrYes};
    formular->BtnPrenesVseClick();
    // The constraint goes before the first expectation, so an assertion that ends the test early
    // cannot leave it in the table.
    Pg(QStringLiteral("ALTER TABLE TDOKOV DROP CONSTRAINT zkusebni_chyba"));
    // The goods' split was undone together with the failed assignment: one row of 10 again and no
    // remainder of 6.
    EXPECT_EQ(Radky(id), "Zboží:10:- Služba:2:- Bez ceny:3:- Nic:1:-");
    // The row without a price was told while planning; the server's reason
    // follows the failure's message.
    ASSERT_EQ(dialog->Chyby().size(), 2) << dialog->Chyby().join(u'|').toStdString();
    EXPECT_EQ(dialog->Chyby().front(), KObjedZapisDavka::ZpravaBezCeny(QStringLiteral("Bez ceny")));
    EXPECT_TRUE(dialog->Chyby().back().startsWith("Přenos řádků se nezdařil, žádný cílový doklad nebyl změněn.\n"));
    EXPECT_TRUE(dialog->Chyby().back().contains("zkusebni_chyba")) << dialog->Chyby().back().toStdString();

    // Now the whole run: the goods split (asked first) and 4 assigned, the
    // service whole, the row without a price refused, "Nic" left.
    dialog->Zpravy.clear();
    // The failed run used up its answer, and the question comes again because the goods are
    // unsplit once more.
    dialog->Odpovedi = {mrYes};
    formular->BtnPrenesVseClick();
    EXPECT_EQ(dialog->Texty(test::TRecordingDialog::dDotaz),
              QStringList{KObjedZapisDavka::DotazRozdeleni(QStringLiteral("Zboží"), 4, 10)});
    EXPECT_EQ(dialog->Chyby(), QStringList{KObjedZapisDavka::ZpravaBezCeny(QStringLiteral("Bez ceny"))});
    // The 10 pieces became 4 on the note and a new unassigned row with the remaining 6, listed
    // right behind. The service went over whole, and the last two rows are as they were.
    EXPECT_EQ(Radky(id), QStringLiteral("Zboží:4:%1 Zboží:6:- Služba:2:%1 Bez ceny:3:- Nic:1:-").arg(dl));
    // Transferred rows leave the list of rows to transfer.
    int zbyva = 0;
    for (radky->First(); !radky->Eof(); radky->Next())
        ++zbyva;
    // What remains is the 6 pieces of goods, the row without a price and "Nic".
    EXPECT_EQ(zbyva, 3);

    // With two unissued delivery notes none is preselected, and without a
    // note's document the transfer stays off.
    DodaciList("DL druhý");
    // A new form is needed because the preselection is made while the source is being set. The
    // first note is still unissued, so there are now two candidates.
    auto druhy = std::make_unique<TFormObjedZapisDavka>();
    druhy->NastavZdroj(&objednavka);
    EXPECT_TRUE(druhy->Cil(QStringLiteral("OBDODLVY"))->IdDokladu().isEmpty());
    EXPECT_FALSE(druhy->BtnPrenesVse()->isEnabled());
}

// Covers what a refused split does to the other rows, which rows a stock issue takes, the panel
// width kept between forms, and the lock held on the order while the expedition's form is open.
TEST_F(ZapisDavkyObjednavekTest, ADeclineShipsNothingAStockTargetTakesStockItemsAndTheExpeditionLocksTheOrder)
{
    const QString id = Objednavka();
    Radek(id, "Zboží", zbozi, "PZ", 10, "100");
    Radek(id, "Služba", sluzba, "SL", 2, "500");
    const QString dl = DodaciList("DL odmítnutí");
    // A stock issue of the same customer, so that the batch has two targets at once and the
    // service could wrongly end up in either.
    const QString vydejka = NovyObjekt(QStringLiteral("OBDOSKVY"), QStringLiteral("Výdejka dávky"));
    Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %2 WHERE ID_DOKLA = %1").arg(vydejka, zakaznik));
    TKDatObjekt objednavka;
    ASSERT_TRUE(objednavka.Stabilizuj(id));
    auto formular = std::make_unique<TFormObjedZapisDavka>();
    formular->NastavZdroj(&objednavka);
    // The earlier notes of the customer are unissued too: this one is chosen.
    formular->Cil(QStringLiteral("OBDODLVY"))->NastavDoklad(dl);
    formular->Cil(QStringLiteral("OBDOSKVY"))->NastavDoklad(vydejka);
    // 4 of 10 into a delivery note is the case that VolbaRadku answers with a split, and so the
    // one that asks a question.
    KZapisDavka::ZapisMnozstvi(Session(), id,
                               Hodnota("SELECT ID_DOKOV::text FROM TDOKOV WHERE ID_OBJED_DOKOV = $1 AND NAZEV_DOKOV = 'Zboží'",
                                       {id.toLongLong()}),
                               4);
    formular->QueObsDokov()->Close();
    formular->QueObsDokov()->Open();
    dialog->Odpovedi = {mrNo};
    formular->BtnPrenesVseClick();
    // Declining the split leaves the goods whole: neither the 4 nor the full 10 is assigned. The
    // refusal concerns that row alone, and the service still goes to the note.
    EXPECT_EQ(Radky(id), QStringLiteral("Zboží:10:- Služba:2:%1").arg(dl)) << dialog->Zpravy.size();
    // The stock issue takes stock items only: never the service.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB JOIN TDOKOV ON ID_DOKOV = ID_DOKOV_DOKOB WHERE ID_DOKLA_DOKOB = $1 "
                      "AND NAZEV_DOKOV = 'Služba'",
                      {vydejka.toLongLong()}),
              "0");

    // The source panel keeps its width for the next form (offscreen the
    // splitter has no room to move, so what it shows is kept).
    formular->Loaded();
    // Loaded comes before showing, as it is the step that restores stored settings. The width is
    // read from the shown form.
    formular->show();
    ASSERT_TRUE(formular->findChild<QSplitter*>(QStringLiteral("SplitterZdroj")));
    const int sirkaZdroje = formular->SirkaZdroje();
    ASSERT_GT(sirkaZdroje, 0);
    // The value is kept in two steps, first as a property of the form and then by SaveIniToField.
    // The form is hidden after both.
    formular->UlozFormProperty();
    formular->SaveIniToField();
    formular->hide();
    {
        TFormObjedZapisDavka dalsi;
        // -1 stands for a width not yet known. It changes to the stored value in Loaded, not in
        // the constructor.
        EXPECT_EQ(dalsi.SirkaZdroje(), -1);
        dalsi.Loaded();
        EXPECT_EQ(dalsi.SirkaZdroje(), sirkaZdroje);
    }

    // The expedition: the order's record another session holds runs
    // nothing; free, the form opens over the order
    // locked, and the lock goes with the form.
    std::unique_ptr<TKSQLConnection> druha = test::NoveSpojeni(Db->ServerName());
    druha->SetApplication(Demo->Application());
    druha->SetConnected(true);
    ASSERT_TRUE(druha->Connected());
    const QString dotazObjednavky = QStringLiteral("SELECT * FROM TOBJCT WHERE ID_OBJCT = ") + id;
    TKWQuery drzitel;
    drzitel.SetConnection(druha.get());
    drzitel.SetCommandText(dotazObjednavky);
    drzitel.Open();
    ASSERT_TRUE(drzitel.LockCurrentRecord(0));
    TKWQuery prohlizena;
    prohlizena.SetConnection(&Session());
    prohlizena.SetCommandText(dotazObjednavky);
    prohlizena.Open();
    TKActCinnostZapisDavkyObj expedice(nullptr, QStringLiteral("OBDMSMBZ"), QStringLiteral("ZPRACOVANI_EXPEDICE"),
                                       QStringLiteral("Zpracování expedice"), u'V', true);
    expedice.SetAktObjekt(&objednavka);
    expedice.ZmenaStavuObjektu(&prohlizena);
    // The runner may already have recorded forms, so the expectations compare against this number
    // and not against zero.
    const std::size_t spustenych = runner->Spustena().size();
    // The activity meets the held record and asks whether to wait. The answer no makes it give up,
    // so no further form is recorded.
    interaction->AnswerLockWait(false);
    expedice.ExecuteCinnost();
    EXPECT_EQ(runner->Spustena().size(), spustenych);
    drzitel.UnlockCurrentRecord();
    // Starts as false, so the later expectation also fails if the callback never ran.
    bool zamceno = false;
    // Runs while the form is open. The other connection tries to lock the order, declines to wait,
    // and its failure proves that the activity holds the lock.
    runner->OnZobrazeno = [&](QDialog&) {
        interaction->AnswerLockWait(false);
        zamceno = !drzitel.LockCurrentRecord(0);
    };
    // Closes the form by cancelling, since the test is concerned with the lock and not with a
    // transfer.
    runner->Odpovez(mrCancel);
    expedice.ExecuteCinnost();
    // The callback refers to local variables of this test, so it is removed before they go out of
    // scope.
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->Spustena().size(), spustenych + 1);
    EXPECT_TRUE(zamceno);
    // The other connection gets the record now, so the activity's lock ended with its form. It is
    // released again at once.
    EXPECT_TRUE(drzitel.LockCurrentRecord(0));
    drzitel.UnlockCurrentRecord();
}

} // namespace
