// The commissions of a contact over the demonstration branch: the list
// statements (exact texts, run on the server), the delivery-note list in
// each state over a small fixture of seeded delivery notes, the settlement
// of chosen notes into a document or into the payroll with its
// all-or-nothing failure, and the finance frame's tabs by the commission
// method.
#include "app/accounting/FramKontaktUcty.h"
#include "app/accounting/RegistrujUcetnictvi.h"
#include "app/contacts/FramKontaktFinance.h"
#include "app/contacts/FramKontaktProvizeDL.h"
#include "app/contacts/FramKontaktProvizeFakt.h"
#include "app/contacts/model/KProvizeKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KPageControl.h"

#include <QAction>
#include <QComboBox>

namespace {

// Checks commissions on three levels: the SQL texts and small calculations of KProvizeKontaktu,
// the delivery-note frame with its dialogs, and the finance frame that chooses between the
// commission frames. SetUp creates one person and takes five delivery notes with a known starting
// state; tests give chosen notes an amount through Provize and then read lists or settle. A
// commission has a realiser half and a seller half, each with its own amount and its own mark of
// the document that paid it, and most expectations follow from the halves being settled
// separately. Dialogs are answered in advance from a queue, so answers must be queued in the order
// the dialogs appear.
class FramKontaktProvizeTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Provizní Petr"));
        // The contact is filled from the new person's id. It is a member because frames receive
        // its address and are local to the tests, so it outlives them.
        ASSERT_TRUE(kontakt.Stabilizuj(osoba)) << Zpravy().join(u'\n').toStdString();
        // Demo delivery notes with rows, each with its first row.
        const QString seznam = Hodnota("SELECT string_agg(n || ':' || r, ',' ORDER BY n) FROM (SELECT ID_DOLIS_DOKOV n, "
                                       "min(ID_DOKOV) r FROM TDOKOV WHERE ID_DOLIS_DOKOV IS NOT NULL GROUP BY 1 "
                                       "ORDER BY 1 LIMIT 5) x");
        // The query returns pairs such as "12:40,15:52", the note before the colon and its lowest
        // row id after it. An empty result gives no pairs thanks to SkipEmptyParts, and the size
        // check below then reports it.
        for (const QString& par : seznam.split(u',', Qt::SkipEmptyParts))
            listy.push_back({par.section(u':', 0, 0), par.section(u':', 1, 1)});
        // Tests index the notes from 0 to 4, so fewer than five would read past the end. The fifth
        // is mostly left without a commission and lends its id where a mark of some other document
        // is needed.
        ASSERT_EQ(listy.size(), 5u) << seznam.toStdString();
        // Both flags are put into a known state, determined and not settled, so that a test
        // changes only the one it is about.
        Pg(QStringLiteral("UPDATE TDOLIS SET PROVIZE_STANOVENA_DOLIS = true, PROVIZE_ZUCTOVANA_DOLIS = false "
                          "WHERE ID_DOLIS IN (%1)")
               .arg(IdListu()));
        // The notes' rows start without the demo salesman's commissions.
        Pg(QStringLiteral("UPDATE TDOKOW SET ID_PRODEJCE_DOKOW = NULL, CAST_PROVIZ_PRODE_NM_DOKOW = 0 WHERE ID_DOKOW IN "
                          "(SELECT ID_DOKOV FROM TDOKOV WHERE ID_DOLIS_DOKOV IN (%1))")
               .arg(IdListu()));
        // The range runs from the lowest to the highest period of the five notes. The period
        // condition of the lists therefore never drops one of them, and a note not listed was
        // dropped for its state. The ids travel as an array literal such as {12,15} that the
        // server casts.
        odIdi = Hodnota("SELECT min(DUCOB_OBJCT) FROM TOBJCT WHERE ID_OBJCT = ANY($1::bigint[])",
                        {QStringLiteral("{") + IdListu() + u'}'})
                    .toInt();
        doIdi = Hodnota("SELECT max(DUCOB_OBJCT) FROM TOBJCT WHERE ID_OBJCT = ANY($1::bigint[])",
                        {QStringLiteral("{") + IdListu() + u'}'})
                    .toInt();
    }

    // A note's id with the id of its first row. Commissions are written to the row, while the
    // settled and determined flags belong to the note.
    struct TList {
        QString Id;
        QString Radek;
    };
    // Ids joined by commas fit both uses: inside IN (...) and, with braces around them, as an
    // array literal.
    QString IdListu() const
    {
        QStringList id;
        for (const TList& l : listy)
            id << l.Id;
        return id.join(u',');
    }
    // Lists and the names of settlement rows show this number and not the id, so expectations are
    // built from it.
    QString Cislo(int i) const { return Hodnota("SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {listy[i].Id.toLongLong()}); }
    // The person's commission on the note's first row: the realiser's and
    // the seller's amount, each settled by the document when given.
    void Provize(int i, const char* realizator, const char* prodejce, const QString& odmenaReal = QStringLiteral("null"),
                 const QString& odmenaProd = QStringLiteral("null"))
    {
        // The insert only makes sure the row exists; the update then sets everything, so a second
        // call for the same note replaces the first. The same person is realiser and seller, and
        // an amount of 0 means no commission in that role, as the lists take only amounts other
        // than 0. The marks are pasted as SQL text, which is why their default is the word null
        // and not an empty string.
        Pg(QStringLiteral("INSERT INTO TDOKOW (ID_DOKOW) VALUES (%1) ON CONFLICT DO NOTHING;"
                          "UPDATE TDOKOW SET ID_REALIZATOR_DOKOW = %2, CAST_PROVIZ_REAL_NM_DOKOW = %3, "
                          "SAZ_PROVIZ_REAL_DOKOW = 5, ID_ODMENA_REAL_DOKOW = %5, ID_PRODEJCE_DOKOW = %2, "
                          "CAST_PROVIZ_PRODE_NM_DOKOW = %4, SAZ_PROVIZ_PRODE_DOKOW = 3, ID_ODMENA_PROD_DOKOW = %6 "
                          "WHERE ID_DOKOW = %1")
               .arg(listy[i].Radek, osoba, QLatin1String(realizator), QLatin1String(prodejce), odmenaReal, odmenaProd));
    }
    // The numbers of the notes the list shows.
    static QStringList Cisla(TKWQuery& que)
    {
        QStringList cisla;
        // A frame that did not open its query counts as an empty list. Reading leaves the cursor
        // behind the last record, so code that needs a certain record positions again.
        if (!que.Active())
            return cisla;
        for (que.First(); !que.Eof(); que.Next())
            cisla << que.FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString();
        return cisla;
    }
    // The person's commissions to settle over the fixture's periods.
    void ZobrazKZuctovani(TFrameKontaktProvizeDL& frame) const
    {
        // Periods and contact are given before the state, so the list that the last line selects
        // already has its person and range.
        frame.SetIdiDucobOd(odIdi);
        frame.SetIdiDucobDo(doIdi);
        frame.SetKontakt(&kontakt);
        frame.ComboFiltr()->setCurrentIndex(KProvizeKontaktu::fpKZuctovani);
    }
    std::vector<KProvizeKontaktu::TDodaciList> Rozsah(std::initializer_list<int> indexy) const
    {
        // Keeps the order of the indexes given. Settlement rows are expected in that order, so
        // Rozsah({0, 1, 2}) is also a statement about their sequence.
        std::vector<KProvizeKontaktu::TDodaciList> rozsah;
        for (int i : indexy)
            rozsah.push_back({listy[i].Id, Cislo(i)});
        return rozsah;
    }

    QString osoba;
    TKDatObjekt kontakt;
    std::vector<TList> listy;
    int odIdi = 0;
    int doIdi = 0;
};

TEST_F(FramKontaktProvizeTest, TheStatementsAreExactAndRunOnTheServer)
{
    // The inner query has two halves joined by UNION ALL. The realiser half puts 0 in the seller's
    // column and the other way round, so the outer sums give one line a note even if the person
    // holds both roles. The settled condition sits inside each half, which lets a note appear with
    // only its unpaid part.
    EXPECT_EQ(KProvizeKontaktu::SqlDodacichListu(KProvizeKontaktu::fpKZuctovani),
              QStringLiteral(
                  "SELECT CISLO_OBJCT, Sum(CAST_PROVIZ_REAL_NM_DOKOW) AS CAST_PROVIZ_REAL_NM_DOKOW, "
                  "Sum(CAST_PROVIZ_PRODE_NM_DOKOW) AS CAST_PROVIZ_PRODE_NM_DOKOW, DUCOB_OBJCT, ID_ACTOR_OBJCT, "
                  "VYPORADAN_DOLIS, UHRAZEN_DOLIS, PROVIZE_STANOVENA_DOLIS, PROVIZE_ZUCTOVANA_DOLIS, "
                  "CAST(Sum(CAST_PROVIZ_NMX_DOKOW) as Numeric(14,2)) AS CAST_PROVIZ_NMX_DOKOW, ID_OBJCT from ("
                  "SELECT ID_DOLIS_DOKOV, CAST_PROVIZ_REAL_NM_DOKOW AS CAST_PROVIZ_REAL_NM_DOKOW, CAST(0 as "
                  "Numeric(18,4)) AS CAST_PROVIZ_PRODE_NM_DOKOW, (SELECT Sum(CASTKA_Z_NM_DOKOB / 100 * "
                  "SAZ_PROVIZ_REAL_DOKOW) from TDOKOB, TOBJCT FAKT where ID_DOKOV_DOKOB = ID_DOKOV and FAKT.ID_OBJCT = "
                  "ID_DOKLA_DOKOB and FAKT.TRIDA_OBJCT = \"OBDODDPR\") AS CAST_PROVIZ_NMX_DOKOW from TDOKOW, TDOKOV "
                  "where ID_DOKOV = ID_DOKOW and ID_REALIZATOR_DOKOW=:<IdOsoby and CAST_PROVIZ_REAL_NM_DOKOW<>0 AND "
                  "ID_ODMENA_REAL_DOKOW IS NULL UNION ALL SELECT ID_DOLIS_DOKOV, CAST(0 as Numeric(18,4)) AS "
                  "CAST_PROVIZ_REAL_NM_DOKOW, CAST_PROVIZ_PRODE_NM_DOKOW AS CAST_PROVIZ_PRODE_NM_DOKOW, (SELECT "
                  "Sum(CASTKA_Z_NM_DOKOB / 100 * SAZ_PROVIZ_PRODE_DOKOW) from TDOKOB, TOBJCT FAKT where "
                  "ID_DOKOV_DOKOB = ID_DOKOV and FAKT.ID_OBJCT = ID_DOKLA_DOKOB and FAKT.TRIDA_OBJCT = \"OBDODDPR\") "
                  "AS CAST_PROVIZ_NMX_DOKOW from TDOKOW, TDOKOV where ID_DOKOV = ID_DOKOW and "
                  "ID_PRODEJCE_DOKOW=:<IdOsoby and CAST_PROVIZ_PRODE_NM_DOKOW<>0 AND ID_ODMENA_PROD_DOKOW IS NULL) "
                  "PROVIZE, TDOLIS, TOBJCT where ID_DOLIS = ID_DOLIS_DOKOV and ID_OBJCT = ID_DOLIS_DOKOV and "
                  "DUCOB_OBJCT BETWEEN :<IdiDucobOd and :<IdiDucobDo AND PROVIZE_STANOVENA_DOLIS group by "
                  "CISLO_OBJCT, DUCOB_OBJCT, ID_ACTOR_OBJCT, ID_OBJCT, VYPORADAN_DOLIS, UHRAZEN_DOLIS, "
                  "PROVIZE_STANOVENA_DOLIS, PROVIZE_ZUCTOVANA_DOLIS order by CISLO_OBJCT"));
    // The person's id is written straight into the text, here 42, and only the two periods remain
    // parameters. The loops below therefore set IdOsoby for the delivery notes but not for the
    // invoices.
    EXPECT_EQ(KProvizeKontaktu::SqlFaktur(QStringLiteral("42"), u'R', false, false),
              QStringLiteral(
                  "SELECT ID_PRODU_DOKOV, NAZEV_DOKOV, ID_DOKLA, ID_DOLIS_DOKOV, MNOZ_DOKOB, JEDN_ZAKL_DOKOB, "
                  "CASTKA_ZAKL_DOKOB, MENA_DOKLA, SAZ_PROVIZ_REAL_DOKOW, CAST ( (CASTKA_Z_NM_DOKOB / 100) * "
                  "SAZ_PROVIZ_REAL_DOKOW as Numeric(14,2) ) as CAST_PROVIZ_NMX_DOKOW, CAST_PROVIZ_REAL_NM_DOKOW from "
                  "TOBJCT, TDOKOB, TDOKOW, TDOKOV, TDOKLA where DUCOB_OBJCT between :<IdiDucobOd and :<IdiDucobDo and "
                  "TRIDA_OBJCT = \"OBDODDPR\" and ID_DOKLA_DOKOB = ID_OBJCT and ID_DOKOW = ID_DOKOV_DOKOB and "
                  "ID_DOKOV = ID_DOKOV_DOKOB and ID_DOKLA = ID_OBJCT and VYSTAVEN_DOKLA and "
                  "(Dej_Provizi_Uzivatele_Sazbu(42, \"R\", ID_REALIZATOR_DOKOW, SAZ_PROVIZ_REAL_DOKOW, "
                  "ID_PRODEJCE_DOKOW, SAZ_PROVIZ_PRODE_DOKOW) <> 0.00 or Dej_Provizi_Uzivatele_Castku(42, \"R\", "
                  "ID_REALIZATOR_DOKOW, CAST_PROVIZ_REAL_NM_DOKOW, ID_PRODEJCE_DOKOW, CAST_PROVIZ_PRODE_NM_DOKOW) <> "
                  "0.00) order by CISLO_OBJCT"));
    // Every list form runs.
    for (int filtr = 0; filtr < 4; ++filtr) {
        // A fresh query for each form, so parameters of one statement cannot linger in the next.
        // The person has no commissions yet; it matters only that the server accepts the statement
        // and its parameters, not what it returns.
        TKWQuery que;
        que.SetConnection(&Session());
        que.SetCommandText(KProvizeKontaktu::SqlDodacichListu(filtr));
        que.ParamByName(QStringLiteral("IdOsoby"))->SetAsLargeInt(osoba.toLongLong());
        que.ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(odIdi);
        que.ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(doIdi);
        EXPECT_NO_THROW(que.Open()) << filtr;
    }
    // Three roles, foreign currency or not, revenues or not: twelve statements, because the text
    // is put together differently by these arguments.
    for (QChar role : {u'X', u'R', u'P'})
        for (bool mena : {false, true})
            for (bool vynosy : {false, true}) {
                TKWQuery que;
                que.SetConnection(&Session());
                que.SetCommandText(KProvizeKontaktu::SqlFaktur(osoba, role, mena, vynosy));
                que.ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(odIdi);
                que.ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(doIdi);
                EXPECT_NO_THROW(que.Open()) << QString(role).toStdString() << mena << vynosy;
            }

    // The name of a settlement row says which parts it pays.
    const std::tuple<int, int, const char*> nazvy[] = {{100, 50, "Provize prod+real za DL7"},
                                                        {100, 0, "Provize prodejce za DL7"},
                                                        {0, 50, "Provize realizátora za DL7"},
                                                        {0, 0, "Provize za DL7"}};
    // The amounts decide the wording and the first of the two is the seller's: 100 and 0 give
    // "Provize prodejce", 0 and 50 "Provize realizátora". With neither, the neutral "Provize za"
    // is left.
    for (const auto& [prodejce, realizator, nazev] : nazvy)
        EXPECT_EQ(KProvizeKontaktu::NazevRadku(Currency::FromInteger(prodejce), Currency::FromInteger(realizator),
                                               QStringLiteral("DL7")),
                  QString::fromUtf8(nazev));
    // A settled note stands out when its invoices expect more than a
    // hundredth apart from what its rows say; an invoice row at any gap.
    const std::tuple<bool, double, double, double, bool> dodaci[] = {
        {true, 100.0, 60.0, 40.0, false}, {true, 100.0, 60.0, 40.01, false}, {true, 100.0, 60.0, 40.02, true},
        {true, 0.0, 0.0, 10.0, true},     {false, 100.0, 0.0, 0.0, false}};
    // Expected 100 against 60 + 40.01 is a gap of one hundredth and still agrees, 60 + 40.02 does
    // not. The first of these lies right on the limit, where doubles are not exact, so the
    // comparison must not tip over on rounding noise. The last case is a hundred apart yet stays
    // plain, because its first flag is false.
    for (const auto& [vyporadan, ocekavana, realizator, prodejce, cervene] : dodaci)
        EXPECT_EQ(KProvizeKontaktu::RozdilDodacihoListu(vyporadan, ocekavana, realizator, prodejce), cervene)
            << vyporadan << ' ' << ocekavana << ' ' << realizator << ' ' << prodejce;
    // No tolerance here, unlike the note: a single hundredth, 12.50 against 12.51, is already a
    // difference.
    EXPECT_FALSE(KProvizeKontaktu::RozdilRadkuFaktury(12.5, 12.5));
    EXPECT_TRUE(KProvizeKontaktu::RozdilRadkuFaktury(12.5, 12.51));
    // The printed list names its periods and, by delivery note, its state.
    const TKSeznamObdobi* obdobi = TDbZakl::Current().GlobInfo().SeznamObdobi();
    ASSERT_NE(obdobi, nullptr);
    // A period that is not found gives an empty name in place of a null pointer being followed,
    // and the check below fails with a readable message.
    const QString od = obdobi->DejDilciObdobiIdi(odIdi) ? obdobi->DejDilciObdobiIdi(odIdi)->Nazev : QString();
    const QString po = obdobi->DejDilciObdobiIdi(doIdi) ? obdobi->DejDilciObdobiIdi(doIdi)->Nazev : QString();
    EXPECT_FALSE(od.isEmpty());
    // Without a state the whole second line goes, including its line break, as the next comparison
    // shows.
    EXPECT_EQ(KProvizeKontaktu::PopisFiltruTisku(obdobi, odIdi, doIdi, QStringLiteral("Zúčtováno")),
              QStringLiteral("Dílčí účetní období od %1 do %2\r\nStav provize \"Zúčtováno\"").arg(od, po));
    EXPECT_EQ(KProvizeKontaktu::PopisFiltruTisku(obdobi, odIdi, doIdi),
              QStringLiteral("Dílčí účetní období od %1 do %2").arg(od, po));
    EXPECT_EQ(KProvizeKontaktu::NadpisTisku(QStringLiteral("Provizní Petr")),
              QStringLiteral("Výpis provizí kontaktu Provizní Petr"));

    // The settlement document the user picks: by kind, the actor's unissued ones.
    const std::tuple<const char*, const char*, const char*, const char*> volby[] = {
        {"I", "OBDOIN", "VYSTAVEN_DOKLA = False and ID_ACTOR_OBJCT = 42 and SPECIALIZACE_DOKLI = \"P\" ",
         "Nevystavené doklady aktéra Provizní Petr a specializace je \"Zúčt.prov.\""},
        {"V", "OBDODDPR", "VYSTAVEN_DOKLA = False and ID_ACTOR_OBJCT = 42", "Nevystavené doklady aktéra Provizní Petr"},
        {"P", "OBDODDNA", "VYSTAVEN_DOKLA = False and ID_ACTOR_OBJCT = 42", "Nevystavené doklady aktéra Provizní Petr"}};
    // The kind decides the class and the condition. Only "I" also asks for the specialisation, and
    // its expression ends with a space that belongs to the exact text.
    for (const auto& [druh, trida, vyraz, popis] : volby) {
        const KProvizeKontaktu::TVolbaDokladu volba = KProvizeKontaktu::VolbaZuctovacihoDokladu(
            QLatin1String(druh), QStringLiteral("42"), QStringLiteral("Provizní Petr"));
        EXPECT_EQ(volba.KodTridy, QLatin1String(trida)) << druh;
        EXPECT_EQ(volba.Vyraz, QString::fromUtf8(vyraz)) << druh;
        EXPECT_EQ(volba.Popis, QString::fromUtf8(popis)) << druh;
    }

    // One reading of the method, whatever the case.
    using M = KProvizeKontaktu::TMetodaProvizi;
    // Small letters count like capitals, and "dl" is read as the delivery-note method too. An
    // empty or unknown setting means no commissions and not an error.
    const std::pair<const char*, M> metody[] = {{"D", M::DodaciListy}, {"dl", M::DodaciListy}, {"F", M::Faktury},
                                                {"f", M::Faktury},     {"N", M::Zadna},        {"", M::Zadna},
                                                {"X", M::Zadna}};
    for (const auto& [nastaveni, metoda] : metody)
        EXPECT_EQ(KProvizeKontaktu::MetodaProvizi(QLatin1String(nastaveni)), metoda) << nastaveni;
}

TEST_F(FramKontaktProvizeTest, EachStateFilterListsItsDeliveryNotes)
{
    // 0 determined, seller unsettled; 1 not determined; 2 the seller part
    // settled; 3 the realiser part settled, the seller's not; 4 nothing of
    // this person.
    Provize(0, "0", "100");
    Provize(1, "50", "0");
    // Clearing the flag moves note 1 from the notes to settle to the expected ones, although its
    // commission of 50 is unpaid like the others.
    Pg(QStringLiteral("UPDATE TDOLIS SET PROVIZE_STANOVENA_DOLIS = false WHERE ID_DOLIS = %1").arg(listy[1].Id));
    // The mark only has to hold the id of an existing object, so the fifth note stands in as the
    // paying document.
    Provize(2, "0", "70", QStringLiteral("null"), listy[4].Id);
    Provize(3, "30", "40", listy[4].Id);
    TKDatObjekt jiny;
    ASSERT_TRUE(jiny.Stabilizuj(NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Bezprovizní Pavel"))));
    TFrameKontaktProvizeDL frame;
    frame.SetIdiDucobOd(odIdi);
    frame.SetIdiDucobDo(doIdi);
    frame.SetKontakt(&kontakt);
    // Note 3 is expected in two lists, to settle and settled: its 30 for the realiser is paid and
    // its 40 for the seller is not. Note 2 has a seller part only and that is paid, so it appears
    // just among the settled.
    const std::pair<int, std::vector<int>> pripady[] = {
        {KProvizeKontaktu::fpVsechny, {0, 1, 2, 3}},
        {KProvizeKontaktu::fpPredpoklad, {1}},
        {KProvizeKontaktu::fpKZuctovani, {0, 3}},
        {KProvizeKontaktu::fpZuctovano, {2, 3}}};
    for (const auto& [filtr, indexy] : pripady) {
        SCOPED_TRACE(filtr);
        frame.ComboFiltr()->setCurrentIndex(filtr);
        QStringList ocekavane;
        for (int i : indexy)
            ocekavane << Cislo(i);
        // Both lists are sorted locally, so the test compares which notes are shown and does not
        // depend on how the server collates their numbers.
        ocekavane.sort();
        QStringList cisla = Cisla(frame.QueProvize());
        cisla.sort();
        EXPECT_EQ(cisla, ocekavane);
        EXPECT_TRUE(frame.ActOtevritDL()->isEnabled());
        // Settling is offered for one state only, while opening a note is possible wherever the
        // list has a record.
        EXPECT_EQ(frame.ActZuctDoklad()->isEnabled(), filtr == KProvizeKontaktu::fpKZuctovani);
    }
    // The to-settle list shows the unsettled seller part of note 3 only.
    frame.ComboFiltr()->setCurrentIndex(KProvizeKontaktu::fpKZuctovani);
    TKWQuery& que = frame.QueProvize();
    for (que.First(); !que.Eof(); que.Next())
        if (que.FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString() == Cislo(3)) {
            // The row holds 30 for the realiser, but that half is paid and is left out of the
            // union, so the sum is 0.0 and not 30.
            EXPECT_EQ(que.FieldByName(QStringLiteral("CAST_PROVIZ_REAL_NM_DOKOW"))->AsFloat(), 0.0);
            EXPECT_EQ(que.FieldByName(QStringLiteral("CAST_PROVIZ_PRODE_NM_DOKOW"))->AsFloat(), 40.0);
            // Besides the value, the field's formatting is checked: decimal comma and two places.
            EXPECT_EQ(que.FieldByName(QStringLiteral("CAST_PROVIZ_PRODE_NM_DOKOW"))->DisplayText(), QStringLiteral("40,00"));
        }

    // Another person has nothing: an empty list and nothing to do.
    frame.SetKontakt(&jiny);
    EXPECT_TRUE(Cisla(frame.QueProvize()).isEmpty());
    EXPECT_FALSE(frame.ActOtevritDL()->isEnabled());
    EXPECT_FALSE(frame.ActZuctDoklad()->isEnabled());
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FramKontaktProvizeTest, SettlingThreeNotesWritesTheirRowsAndMarksExactlyThem)
{
    Provize(0, "0", "100");
    Provize(1, "50", "0");
    Provize(2, "30", "40");
    // Note 3 gets a commission but is not handed to the settlement; it is the witness that nothing
    // outside the scope is touched.
    Provize(3, "25", "0");
    // Note 2's realiser part is settled already: the seller's alone is paid.
    Pg(QStringLiteral("UPDATE TDOKOW SET ID_ODMENA_REAL_DOKOW = %1 WHERE ID_DOKOW = %2").arg(listy[4].Id, listy[2].Radek));
    const QString doklad = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Zúčtování provizí"));
    // The result is the number of notes settled. Note 2 counts as well, though only its seller
    // half was open.
    EXPECT_EQ(KProvizeKontaktu::ZuctujDoDokladu(Session(), osoba, Rozsah({0, 1, 2}), doklad), 3);

    // One line a row in the document's own order, name=amount x quantity. The numeric casts fix
    // the decimals, so the text can be compared exactly, such as 100.00x1.
    const QString radky = Hodnota("SELECT string_agg(v.NAZEV_DOKOV || '=' || b.CASTKA_ZAKL_DOKOB::numeric(18,2) || 'x' || "
                                  "b.MNOZ_DOKOB::numeric(18,0), ';' ORDER BY b.PORADI_DOKOB) FROM TDOKOB b JOIN TDOKOV v "
                                  "ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKLA_DOKOB = $1",
                                  {doklad.toLongLong()});
    EXPECT_EQ(radky, QStringLiteral("Provize prodejce za %1=100.00x1;Provize realizátora za %2=50.00x1;"
                                    "Provize prodejce za %3=40.00x1")
                         .arg(Cislo(0), Cislo(1), Cislo(2)));
    // Exactly the three notes' rows carry the document; the fourth is untouched.
    const QString oznacene = Hodnota(
        "SELECT string_agg(ID_DOKOW || ':' || coalesce(ID_ODMENA_REAL_DOKOW = $1, false) || coalesce(ID_ODMENA_PROD_DOKOW "
        "= $1, false), ',' ORDER BY ID_DOKOW) FROM TDOKOW WHERE ID_ODMENA_REAL_DOKOW = $1 OR ID_ODMENA_PROD_DOKOW = $1",
        {doklad.toLongLong()});
    // After the colon stand two flags, realiser and seller, each true if this document paid the
    // half. Note 2 reads falsetrue although both its halves are paid, since its realiser half
    // carries another document. The query wraps both in coalesce, as a NULL would wipe out the
    // whole joined text.
    QStringList ocekavane{listy[0].Radek + QStringLiteral(":falsetrue"), listy[1].Radek + QStringLiteral(":truefalse"),
                          listy[2].Radek + QStringLiteral(":falsetrue")};
    // The server orders by a numeric id, so the expected entries are compared as numbers too; as
    // text, 100 would come before 20.
    std::sort(ocekavane.begin(), ocekavane.end(), [](const QString& a, const QString& b) {
        return a.section(u':', 0, 0).toLongLong() < b.section(u':', 0, 0).toLongLong();
    });
    EXPECT_EQ(oznacene, ocekavane.join(u','));
    EXPECT_EQ(Hodnota("SELECT (ID_ODMENA_REAL_DOKOW IS NULL)::text FROM TDOKOW WHERE ID_DOKOW = $1", {listy[3].Radek.toLongLong()}),
              QStringLiteral("true"));
    // Settled notes are marked; the fourth keeps an open commission.
    EXPECT_EQ(Hodnota("SELECT string_agg(PROVIZE_ZUCTOVANA_DOLIS::text, ',' ORDER BY ID_DOLIS) FROM TDOLIS WHERE ID_DOLIS "
                      "= ANY($1::bigint[])",
                      {QStringLiteral("{%1,%2,%3,%4}").arg(listy[0].Id, listy[1].Id, listy[2].Id, listy[3].Id)}),
              QStringLiteral("true,true,true,false"));
}

TEST_F(FramKontaktProvizeTest, TheSettlementAsksScopeKindAndActorAndStopsWhereTheUserDoes)
{
    Provize(0, "0", "100");
    Provize(1, "50", "0");
    TFrameKontaktProvizeDL frame;
    ZobrazKZuctovani(frame);
    // Both notes must be on offer first, otherwise the settlement would have nothing to ask about
    // and the dialog checks below would say nothing.
    ASSERT_EQ(Cisla(frame.QueProvize()).size(), 2);

    // "Nic nedělat" of the scope ends at once.
    runner->PridejOdpoved({mrOk, 2});
    frame.ActZuctDokladExecute();
    // Exactly one dialog ran, so choosing the third option ended the action before the kind of
    // document was asked for.
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Určení rozsahu zúčtování provize")});
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);

    // Every note, an internal document, the person not to be the actor: he
    // works nowhere, so he stays the actor after the message; the document
    // choice cancelled writes nothing and the list stays.
    runner->PridejOdpoved({mrOk, 1});
    // An answer holds the dialog's result, the chosen index, an optional value not used here and
    // the state of the check box. The unticked box says that the person is not to be the actor.
    runner->PridejOdpoved({mrOk, 0, std::nullopt, Qt::Unchecked});
    runner->PridejOdpoved({mrCancel});
    // Messages of the first run are cleared so that the text searched below comes from this run.
    VymazZpravy();
    frame.ActZuctDoklad()->trigger();
    // The list of dialogs keeps growing over both runs: index 0 is the scope of the first run, so
    // this run starts at 1. The size is asserted because the elements are read directly.
    ASSERT_GE(runner->Spustena().size(), 3);
    EXPECT_EQ(runner->Spustena()[1], QStringLiteral("Určení rozsahu zúčtování provize"));
    EXPECT_EQ(runner->Spustena()[2], QStringLiteral("Určení druhu zúčtovacího dokladu"));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral(
        "Provizní Petr není propojen(a) s žádnou organizací, ve které by pracoval(a).\r\nMusí zůstat aktérem")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    // Both halves of both rows are tested for a mark. Cancelling the last dialog must leave the
    // database as it was, and the list must still offer the two notes.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOW WHERE (ID_ODMENA_REAL_DOKOW IS NOT NULL OR ID_ODMENA_PROD_DOKOW IS "
                      "NOT NULL) AND ID_DOKOW = ANY($1::bigint[])",
                      {QStringLiteral("{%1,%2}").arg(listy[0].Radek, listy[1].Radek)}),
              QStringLiteral("0"));
    EXPECT_EQ(Cisla(frame.QueProvize()).size(), 2);
    EXPECT_TRUE(frame.ActZuctDoklad()->isEnabled());
}

TEST_F(FramKontaktProvizeTest, AFailedRowLeavesNoMarkAndNoHalfDocument)
{
    Provize(0, "0", "100");
    Provize(1, "50", "0");
    Provize(2, "30", "40");
    const QString doklad = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Nezdařené zúčtování"));
    // The rejected note is the second of three. By then the first has been written, so the test
    // can tell a rollback of everything from a mere stop at the failure.
    const QString vadny = Cislo(1);
    // One statement each: the fixture's Pg splits at semicolons.
    Hodnota(QStringLiteral("CREATE FUNCTION Test_Odmitni_Radek() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                           "IF NEW.NAZEV_DOKOV LIKE '%% %1' THEN RAISE EXCEPTION 'Řádek odmítnut'; END IF; "
                           "RETURN NEW; END $$")
                .arg(vadny)
                .toUtf8()
                .constData());
    // The trigger refuses the row on the server, in the middle of the settlement; no check in the
    // client can catch it beforehand. It looks at the row's name, which ends with the note's
    // number.
    Pg(QStringLiteral("CREATE TRIGGER TRG_TEST_ODMITNI BEFORE INSERT ON TDOKOV FOR EACH ROW EXECUTE FUNCTION "
                      "Test_Odmitni_Radek()"));
    QString zprava;
    // If nothing is thrown, zprava stays empty and the text checks fail, so a settlement that
    // wrongly succeeds is noticed as well.
    try {
        KProvizeKontaktu::ZuctujDoDokladu(Session(), osoba, Rozsah({0, 1, 2}), doklad);
    } catch (std::exception& e) {
        zprava = QString::fromUtf8(e.what());
    }
    // The trigger goes before its function, on which it depends, and both go before the checks,
    // because the last step repeats the settlement and must not be refused.
    Pg(QStringLiteral("DROP TRIGGER TRG_TEST_ODMITNI ON TDOKOV; DROP FUNCTION Test_Odmitni_Radek()"));
    // The message has to carry two things: the number of the note that failed, added by the
    // settlement, and the server's own reason.
    EXPECT_TRUE(zprava.contains(QStringLiteral("dodacího listu ") + vadny)) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("Řádek odmítnut"))) << zprava.toStdString();
    // The three counts cover the three places a settlement writes to: rows of the document, marks
    // on the notes' rows and the settled flag of the notes.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {doklad.toLongLong()}), QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOW WHERE ID_ODMENA_REAL_DOKOW = $1 OR ID_ODMENA_PROD_DOKOW = $1",
                      {doklad.toLongLong()}),
              QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOLIS WHERE PROVIZE_ZUCTOVANA_DOLIS AND ID_DOLIS = ANY($1::bigint[])",
                      {QStringLiteral("{") + IdListu() + u'}'}),
              QStringLiteral("0"));
    // The session goes on: the same settlement succeeds afterwards.
    EXPECT_EQ(KProvizeKontaktu::ZuctujDoDokladu(Session(), osoba, Rozsah({0, 1, 2}), doklad), 3);
}

TEST_F(FramKontaktProvizeTest, ThePayrollRoadSettlesIntoTheOpenMonthOrRefuses)
{
    // Whole currency units, halves to even.
    const std::tuple<double, double, double> sazby[] = {
        {100.5, 0, 100}, {101.5, 0, 102}, {0.4999, 0, 0}, {40.25, 10.25, 50}};
    // The two amounts are added and the sum is rounded: 40.25 + 10.25 = 50.5 gives 50, as does
    // 100.5 give 100, while 101.5 goes up to 102. A half thus moves to the even neighbour and not
    // always upwards.
    for (const auto& [prodejce, realizator, sazba] : sazby)
        EXPECT_EQ(KProvizeKontaktu::SazbaPolozkyMezd(Currency::FromDouble(prodejce), Currency::FromDouble(realizator)),
                  Currency::FromDouble(sazba))
            << prodejce << '+' << realizator;
    // The statement divides the rate by 10000, so the parameter carries it in ten-thousandths: a
    // rate of 100 travels as 1000000. The quantity is fixed at 1 and the source is the delivery
    // note.
    EXPECT_EQ(KProvizeKontaktu::SqlPolozkyMezd(),
              QStringLiteral("INSERT into TSLMES ( ID_PPMES_SLMES, ID_OSMES_SLMES, KOD_CISDM_SLMES, SAZBA_SLMES, "
                             "MNOZSTVI_SLMES, ID_ZDROJE_SLMES, TYP_ZDROJE_SLMES ) VALUES ( :<IdPpmes, :<IdOsmes, "
                             "\"PRP-SL\", CAST(:<Sazba as Numeric(18,4)) / 10000, 1, :<IdDolis, \"D\" )"));

    // The amounts are chosen for the rounding in the final check: 100.5 becomes an item of 100.00
    // and 50.25 one of 50.00.
    Provize(0, "0", "100.5");
    Provize(1, "50.25", "0");
    TFrameKontaktProvizeDL frame;
    ZobrazKZuctovani(frame);
    ASSERT_EQ(Cisla(frame.QueProvize()).size(), 2);
    // Every note, the kind by its index (3 is "Mzdy" for an employee, else
    // "Nic nedělat"), the person the actor or not.
    const auto zuctuj = [&](Qt::CheckState akterem) {
        // Runs the whole action and returns its messages as one text. An empty text means only
        // that nothing was reported, which holds for a settlement and for "Nic nedělat" alike, so
        // callers also count items and marks. The check on the queue proves that both dialogs
        // really appeared.
        VymazZpravy();
        runner->PridejOdpoved({mrOk, 1});
        runner->PridejOdpoved({mrOk, 3, std::nullopt, akterem});
        frame.ActZuctDokladExecute();
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        return Zpravy().join(u'\n');
    };
    // Counts the whole table and not only this person's items, so the zeros expected below also
    // rely on the payroll having no items at the start.
    const auto polozky = [] { return Hodnota("SELECT count(*) FROM TSLMES"); };
    // Counts rows of the first two notes with a mark in either half; a refused settlement must
    // leave it at 0.
    const auto oznacene = [&] {
        return Hodnota("SELECT count(*) FROM TDOKOW WHERE (ID_ODMENA_REAL_DOKOW IS NOT NULL OR ID_ODMENA_PROD_DOKOW IS "
                       "NOT NULL) AND ID_DOKOW = ANY($1::bigint[])",
                       {QStringLiteral("{%1,%2}").arg(listy[0].Radek, listy[1].Radek)});
    };

    // Not an employee: no payroll on offer, index 3 does nothing.
    EXPECT_EQ(zuctuj(Qt::Checked).toStdString(), "");
    EXPECT_EQ(oznacene(), QStringLiteral("0"));

    // The person becomes an employee with two employment records. From here the test climbs
    // through the conditions one at a time: each step supplies what the last refusal asked for and
    // runs into the next one. The order of the steps is therefore the order in which the
    // settlement checks.
    Pg(QStringLiteral("INSERT INTO TZAMES (ID_ZAMES, OSOBNI_CISLO_ZAMES) VALUES (%1, 'P1');"
                      "INSERT INTO TPRPOM (ID_ZAMES_PRPOM, KOD_PRPOM) VALUES (%1, '1'), (%1, '2')")
           .arg(osoba));
    const int otevrene = Hodnota("SELECT GLINF_GetInteger('OBMZ', 'NRM_MZ_OBD_OTEVRENE', 0)").toInt();
    // The setting falls back to 0 when it is not there; the closed month is searched below this
    // number, so it has to be real.
    ASSERT_GT(otevrene, 0);
    // Another actor than the employee himself is refused first.
    EXPECT_TRUE(zuctuj(Qt::Unchecked).contains(QStringLiteral("Pro zúčtování přes MZDY nelze vybrat jiného aktéra")))
        << Zpravy().join(u'\n').toStdString();
    // No record in the open month; in a closed one it does not count.
    const int uzavrene = Hodnota("SELECT max(NRM_MZOBD) FROM TMZOBD WHERE NRM_MZOBD < $1", {otevrene}).toInt();
    ASSERT_GT(uzavrene, 0);
    // The only record so far lies in the nearest month before the open one. The refusal stays the
    // same as with no record at all.
    Pg(QStringLiteral("INSERT INTO TOSMES (ID_ZAMES_OSMES, NRM_MZOBD_OSMES) VALUES (%1, %2)").arg(osoba).arg(uzavrene));
    EXPECT_TRUE(zuctuj(Qt::Checked).contains(QStringLiteral(
        "Není žádná výčetka v otevřeném měsíci pro tohoto zaměstnance.\r\nZúčtování provize nelze provést.")))
        << Zpravy().join(u'\n').toStdString();
    // Two relations in the open month.
    Pg(QStringLiteral("INSERT INTO TOSMES (ID_ZAMES_OSMES, NRM_MZOBD_OSMES) VALUES (%1, %2);"
                      "INSERT INTO TPPMES (ID_OSMES_PPMES, ID_PRPOM_PPMES) SELECT ID_OSMES, ID_PRPOM FROM TOSMES, TPRPOM "
                      "WHERE ID_ZAMES_OSMES = %1 AND NRM_MZOBD_OSMES = %2 AND ID_ZAMES_PRPOM = %1")
           .arg(osoba)
           .arg(otevrene));
    // One monthly record joined with two employments gave two relations, and the settlement does
    // not pick one by itself.
    EXPECT_TRUE(zuctuj(Qt::Checked).contains(QStringLiteral("Je více PP, nelze to provést.")))
        << Zpravy().join(u'\n').toStdString();
    // One relation, but the month has no settlement document (the demo's
    // put aside).
    Pg(QStringLiteral("DELETE FROM TMZDOK WHERE NRM_MZOBD_MZDOK = %1").arg(otevrene));
    Pg(QStringLiteral("DELETE FROM TPPMES WHERE ID_PRPOM_PPMES = (SELECT ID_PRPOM FROM TPRPOM WHERE ID_ZAMES_PRPOM = %1 "
                      "AND KOD_PRPOM = '2')")
           .arg(osoba));
    EXPECT_TRUE(zuctuj(Qt::Checked).contains(QStringLiteral("Nelze zjistit ID mzdového zúčtovacího dokladu.")))
        << Zpravy().join(u'\n').toStdString();
    // Checked once after the whole series: none of the refusals may have left an item or a mark.
    EXPECT_EQ(polozky(), QStringLiteral("0"));
    EXPECT_EQ(oznacene(), QStringLiteral("0"));

    const QString doklad = NovyObjekt(QStringLiteral("OBDOIN"), QStringLiteral("Mzdy zaměstnanců"));
    // The settlement finds its document through this table by the open month, so the new document
    // has to be entered here to be found.
    Pg(QStringLiteral("INSERT INTO TMZDOK (NRM_MZOBD_MZDOK, DRUH_MZDOK, ID_DOKLA_MZDOK) VALUES (%1, 'FUZ', %2)")
           .arg(otevrene)
           .arg(doklad));
    // A failing item of the second note leaves no item and no mark.
    const KProvizeKontaktu::TPracovniPomer pomer{
        Hodnota("SELECT ID_PPMES FROM TPPMES JOIN TOSMES ON ID_OSMES = ID_OSMES_PPMES WHERE ID_ZAMES_OSMES = $1",
                {osoba.toLongLong()}),
        Hodnota("SELECT ID_OSMES FROM TOSMES WHERE ID_ZAMES_OSMES = $1 AND NRM_MZOBD_OSMES = $2",
                {osoba.toLongLong(), otevrene}),
        QStringLiteral("1")};
    // One relation remains although the person still has two employment records and a record in a
    // closed month, so only relations of the open month count. This also confirms that the pomer
    // assembled by SQL above equals what the program itself would choose.
    ASSERT_EQ(KProvizeKontaktu::PracovniPomery(Session(), osoba).size(), 1u);
    EXPECT_EQ(KProvizeKontaktu::PracovniPomery(Session(), osoba).front().IdPpmes, pomer.IdPpmes);
    Hodnota(QStringLiteral("CREATE FUNCTION Test_Odmitni_Polozku() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                           "IF NEW.ID_ZDROJE_SLMES = %1 THEN RAISE EXCEPTION 'Položka odmítnuta'; END IF; "
                           "RETURN NEW; END $$")
                .arg(listy[1].Id)
                .toUtf8()
                .constData());
    // As with the document, the second note is the one refused, so an item of the first has
    // already been inserted when the failure comes.
    Pg(QStringLiteral("CREATE TRIGGER TRG_TEST_ODMITNI BEFORE INSERT ON TSLMES FOR EACH ROW EXECUTE FUNCTION "
                      "Test_Odmitni_Polozku()"));
    QString chyba;
    try {
        // Called directly and not through the frame, with the relation and the document given, so
        // the exception itself reaches the test.
        KProvizeKontaktu::ZuctujDoMezd(Session(), osoba, Rozsah({0, 1}), pomer, doklad);
    } catch (std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    Pg(QStringLiteral("DROP TRIGGER TRG_TEST_ODMITNI ON TSLMES; DROP FUNCTION Test_Odmitni_Polozku()"));
    // The error names the note by its number, though the trigger recognised it by id; the
    // settlement must add the number to the server's reason.
    EXPECT_TRUE(chyba.contains(QStringLiteral("dodacího listu ") + Cislo(1))) << chyba.toStdString();
    EXPECT_TRUE(chyba.contains(QStringLiteral("Položka odmítnuta"))) << chyba.toStdString();
    EXPECT_EQ(polozky(), QStringLiteral("0"));
    EXPECT_EQ(oznacene(), QStringLiteral("0"));

    // Settled: an item a note at the rounded rate, the rows marked with the
    // payroll document, the notes closed; the list to settle is empty.
    EXPECT_EQ(zuctuj(Qt::Checked).toStdString(), "");
    // The items are read as note:relation:record:code:rate x quantity and source type. The
    // expected text lists note 0 first, which matches the ordering because SetUp collected the
    // notes by ascending id.
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_ZDROJE_SLMES || ':' || ID_PPMES_SLMES || ':' || ID_OSMES_SLMES || ':' || "
                      "KOD_CISDM_SLMES || ':' || SAZBA_SLMES::numeric(18,2) || 'x' || MNOZSTVI_SLMES::numeric(18,0) || "
                      "TYP_ZDROJE_SLMES, ',' ORDER BY ID_ZDROJE_SLMES) FROM TSLMES"),
              // The notes go by their ids.
              QStringLiteral("%1:%3:%4:PRP-SL:100.00x1D,%2:%3:%4:PRP-SL:50.00x1D")
                  .arg(listy[0].Id, listy[1].Id,
                       pomer.IdPpmes, pomer.IdOsmes));
    // Note 0 was paid as seller and note 1 as realiser, so coalesce takes whichever mark is
    // filled. Two rows mean that both carry the payroll document.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDOKOW WHERE coalesce(ID_ODMENA_REAL_DOKOW, ID_ODMENA_PROD_DOKOW) = $1",
                      {doklad.toLongLong()}),
              QStringLiteral("2"));
    EXPECT_EQ(Hodnota("SELECT string_agg(PROVIZE_ZUCTOVANA_DOLIS::text, ',') FROM TDOLIS WHERE ID_DOLIS IN ($1, $2)",
                      {listy[0].Id.toLongLong(), listy[1].Id.toLongLong()}),
              QStringLiteral("true,true"));
    // The frame was not told to refresh, so the settlement itself has to read the list again.
    EXPECT_TRUE(Cisla(frame.QueProvize()).isEmpty());

    // The server keeps the rest: the mark is the settlement's alone, and no
    // item goes into a closed month.
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("UPDATE TDOLIS SET PROVIZE_ZUCTOVANA_DOLIS = False WHERE ID_DOLIS = "
                                                    ":<IdDolis"),
                                     {SQLArgId(QStringLiteral("IdDolis"), listy[0].Id)}),
                 std::exception);
    // The record from the closed month, entered earlier to show that it does not count, now serves
    // as the target of a forbidden insert.
    const QString uzavreny = Hodnota("SELECT ID_OSMES FROM TOSMES WHERE ID_ZAMES_OSMES = $1 AND NRM_MZOBD_OSMES = $2",
                                     {osoba.toLongLong(), uzavrene});
    // Inserts a bare item through the application's session, so the rights of whoever is logged in
    // at the moment of the call apply. It is used twice, for a closed month and for another user.
    const auto vlozPolozku = [this](const QString& idOsmes) {
        Session().ProvedSQL(QStringLiteral("INSERT into TSLMES ( ID_OSMES_SLMES, KOD_CISDM_SLMES ) VALUES ( :<IdOsmes, "
                                           "\"PRP-SL\" )"),
                            {SQLArgId(QStringLiteral("IdOsmes"), idOsmes)});
    };
    EXPECT_THROW(vlozPolozku(uzavreny), std::exception);
    // Payroll is the payroll accountants': a salesman neither reads the
    // items nor writes one, not even into the open month.
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    // Two items exist at this point, yet the salesman counts 0: reading does not fail, the rows
    // are simply not visible to him.
    EXPECT_EQ(Session().DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT count(*) FROM TSLMES))")),
              QStringLiteral("0"));
    // The record belongs to the open month on purpose, so a closed month cannot be the reason for
    // the refusal.
    EXPECT_THROW(vlozPolozku(pomer.IdOsmes), std::exception);
}

TEST_F(FramKontaktProvizeTest, TheFinanceTabsFollowTheCommissionMethodAndKeepThePeriods)
{
    // Accounting gives the page its pairable documents and accounts.
    RegistrujUcetnictvi();
    // The setting, whether the commission tab is visible and, if so, whether it holds the invoice
    // frame instead of the delivery-note one.
    struct TPripad {
        const char* Metoda;
        bool Provize;
        bool Faktury;
    };
    const TPripad pripady[] = {{"D", true, false}, {"f", true, true}, {"F", true, true}, {"N", false, false},
                               {"", false, false}, {"X", false, false}};
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Metoda);
        // The setting is written before the frame is created, and each case builds its own frame,
        // so none is left with the method of the previous case.
        Pg(QStringLiteral("CALL GLINF_SetString('OBSU', 'METODA_PROVIZI', '%1')").arg(QLatin1String(p.Metoda)));
        TFrameKontaktFinance finance;
        finance.SetKontakt(&kontakt);
        EXPECT_EQ(finance.TabProvize()->TabVisible(), p.Provize);
        // The default tab is filled, the commissions' not yet.
        EXPECT_NE(finance.RamecAgendy(QStringLiteral("TabShParDokl")), nullptr);
        // Pages are filled when first shown. Only the default one has its frame here, and the
        // period boxes are disabled because that page does not use them.
        EXPECT_EQ(finance.RamecAgendy(QStringLiteral("TabShUcty")), nullptr);
        EXPECT_FALSE(finance.ComboDucobOd()->isEnabled());
        EXPECT_EQ(finance.ProvizeDL(), nullptr);
        // With the tab hidden there is no commission page to switch to; the remaining checks need
        // one.
        if (!p.Provize)
            continue;
        finance.PgCtrFinance()->setCurrentWidget(finance.TabProvize());
        EXPECT_TRUE(finance.ComboDucobOd()->isEnabled());
        // Exactly one of the two frames is made, depending on the method; the other pointer stays
        // null.
        EXPECT_EQ(finance.ProvizeFakt() != nullptr, p.Faktury);
        EXPECT_EQ(finance.ProvizeDL() != nullptr, !p.Faktury);
        if (finance.ProvizeDL()) {
            // The contact was set before this frame existed, so the finance frame must hand it
            // over when it creates the page.
            EXPECT_EQ(finance.ProvizeDL()->Kontakt().Id(), osoba);
        }
        if (finance.ProvizeFakt()) {
            EXPECT_EQ(finance.ProvizeFakt()->Kontakt().Id(), osoba);
        }
        finance.PgCtrFinance()->setCurrentWidget(finance.TabAgendy(QStringLiteral("TabShParDokl")));
        // The boxes are switched with the page in both directions, not just enabled once.
        EXPECT_FALSE(finance.ComboDucobOd()->isEnabled());
        // The accounts take the whole range, for the same contact.
        finance.PgCtrFinance()->setCurrentWidget(finance.TabAgendy(QStringLiteral("TabShUcty")));
        EXPECT_TRUE(finance.ComboDucobOd()->isEnabled());
        auto* ucty = dynamic_cast<TFrameKontaktUcty*>(finance.RamecAgendy(QStringLiteral("TabShUcty")));
        ASSERT_TRUE(ucty);
        EXPECT_EQ(ucty->GetAktObj()->Id(), osoba);
        // The accounts frame was created just now and already has the end of the range, so it
        // takes the period from the box and not a default of its own.
        EXPECT_EQ(ucty->DucobDo(), finance.ComboDucobDo()->GetObdobi()->Idi);
    }
    // Puts the setting back to empty, so the frames below start without a commission method.
    Pg(QStringLiteral("CALL GLINF_SetString('OBSU', 'METODA_PROVIZI', '')"));

    // The range is kept in the settings; nothing or below 1 leaves the defaults.
    TKIniFile ini;
    TFrameKontaktFinance vychozi;
    ASSERT_NE(vychozi.ComboDucobDo()->GetObdobi(), nullptr);
    // The default is read from a frame that never loaded any settings, which keeps the test
    // independent of the periods in the database.
    const int vychoziDo = vychozi.ComboDucobDo()->GetObdobi()->Idi;
    for (int ulozene : {0, -3}) {
        // The value is planted straight under the key the frame reads. Neither 0 nor -3 can be a
        // period, and the box must stay on its default instead of going empty.
        ini.WriteInteger(QStringLiteral("TFrameKontaktFinance"), QStringLiteral("IdiDucobDo"), ulozene);
        TFrameKontaktFinance finance;
        finance.NactiIni(&ini);
        ASSERT_NE(finance.ComboDucobDo()->GetObdobi(), nullptr);
        EXPECT_EQ(finance.ComboDucobDo()->GetObdobi()->Idi, vychoziDo) << ulozene;
    }
    // Another period than the default one goes there and back.
    TFrameKontaktFinance ulozena;
    // Both boxes go to their first period, so the start does not lie after the end.
    ulozena.ComboDucobOd()->setCurrentIndex(0);
    ulozena.ComboDucobDo()->setCurrentIndex(0);
    ASSERT_NE(ulozena.ComboDucobDo()->GetObdobi(), nullptr);
    const int prvni = ulozena.ComboDucobDo()->GetObdobi()->Idi;
    // If the first period were the default one, the comparison at the end would pass even with
    // nothing saved.
    ASSERT_NE(prvni, vychoziDo);
    // Saving into the same settings replaces the -3 left there by the loop, so the value loaded
    // next can only come from this call.
    ulozena.UlozIni(&ini);
    TFrameKontaktFinance nactena;
    nactena.NactiIni(&ini);
    ASSERT_NE(nactena.ComboDucobDo()->GetObdobi(), nullptr);
    EXPECT_EQ(nactena.ComboDucobDo()->GetObdobi()->Idi, prvni);
}

} // namespace
