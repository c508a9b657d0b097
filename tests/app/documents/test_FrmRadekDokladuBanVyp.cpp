// The bank statement row editor over a new statement of the demo account:
// a document that is no statement refused, a zero amount refused with
// nothing written, the base pre-contation and its dialog, PageUp and
// PageDown over the content, the rates of a foreign currency, the paired invoice's forecast filling the amount with
// the sign of a receipt or an expense, pairing by a variable symbol with
// none, one or several documents (the choice), a new contact for the
// counter-account (warned when the account exists, rolled back whole when
// it fails), and a new paired document: its checks, a template without a
// row refused, and the issued invoice made from a template (its viewer
// and the new contact's opened when asked). The captions "Párovaný
// doklad", "Účet" and the payer's open what they name; the search for the
// paired document starts at the open documents of the currency and payer.
#include "app/documents/FrmRadekDokladuBanVyp.h"
#include "app/documents/model/KQueryRadekBanVyp.h"
#include "app/documents/model/KRadekBanVyp.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A click (a release) or a double click on the widget.
void Klikni(QWidget* w, QEvent::Type typ = QEvent::MouseButtonRelease)
{
    // ASSERT_NE ends only this helper, not the calling test, so a null widget marks the test as
    // failed while its later lines still run.
    ASSERT_NE(w, nullptr);
    // The local point (1, 1) lies just inside the widget's corner, and its global position is
    // mapped from the same point so that the two agree. The button defaults to a release, which is
    // what the captions in these tests are clicked with.
    QMouseEvent udalost(typ, QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    // sendEvent delivers synchronously, so whatever the click opens has already run and been
    // answered when this returns. Any answer for a dialog must therefore be queued before the
    // call.
    QApplication::sendEvent(w, &udalost);
}

// The text typed into the edit so far, as its key release reports it.
void Napis(QLineEdit* edit, const QString& text)
{
    // setText alone is a programmatic change and not typing. The key release sent after it is what
    // tells the form to look at the text again, so the text has to be in place first. The release
    // of the A key adds no letter of its own.
    edit->setText(text);
    QKeyEvent udalost(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(edit, &udalost);
}

// The value and start value of a search panel's parameter ("" when none).
QString Parametr(TKZadostOVyhledavac& zadost, int sekce, const char* jmeno)
{
    // Both values are joined by a slash, so "1/2" reads as value 1 with start value 2, and "CZK/"
    // as a value without a start value. A parameter that is absent gives an empty string, while
    // one present with both values empty would give "/".
    const TKFilterParam* p = zadost.DejFilterParams()->Sekce(sekce)->DejParam(QLatin1String(jmeno));
    return p ? p->Value().toString() + QLatin1Char('/') + p->ValueStart().toString() : QString();
}

// Holds what a form needs to live: the statement's header query, its content query and the form
// over both. Tests call Vypis first and Okno second, because Okno passes the two queries on as raw
// pointers. The statement, rows and invoices are real database records, while dialogs are answered
// from the queue in runner and messages are read through Zpravy.
class FrmRadekDokladuBanVypTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the login and everything after it build on what it sets
        // up.
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // The remainder runs from 0 to 89999999, so the symbol lies between 10000000 and 99999999
        // and has eight digits whatever the hash. Tests append one digit or a suffix such as "-77"
        // to get related symbols and account numbers that should not meet those of other tests.
        vs = QString::number(qHash(test::UniqueName("vs")) % 90000000 + 10000000);
    }
    void TearDown() override
    {
        // A test that ended early may leave a row being inserted or edited. It is cancelled while
        // the form and its queries still exist.
        if (okno && okno->Edituje())
            okno->QueRadek()->Cancel();
        // The form goes first because it was given plain pointers to the content and header
        // queries. The session they use is left to the base class, which is torn down last.
        okno.reset();
        obsah.reset();
        hlavicka.reset();
        ProhlizeceTest::TearDown();
    }

    // A new statement of the demo account, not issued, its header and
    // content open.
    QString Vypis(const QString& kodTridy = QStringLiteral("OBDOPEBV"), const QString& mena = QStringLiteral("CZK"))
    {
        // The lowest identifier makes the choice of account repeatable when there are several of
        // this class.
        const QString ucet = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLDKBU'");
        // The statement is created under the account, which later serves as its parent when a new
        // invoice's payment account is checked. Any other class goes through NovyObjekt without a
        // parent, which is enough for the refusal test.
        const QString id = kodTridy == QLatin1String("OBDOPEBV")
            ? Hodnota("SELECT CREATE_OBJCT($1, 'Výpis', NULL, NULL, NULL, $2)", {kodTridy, ucet.toLongLong()})
            : NovyObjekt(kodTridy, QStringLiteral("Doklad"));
        // Currency, issue flag and period are written before the queries are opened, so the form
        // sees them from the start. The placeholders are numbered by argument, not by position: %2
        // is the currency although it stands first in the text.
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = '%2', VYSTAVEN_DOKLA = false, "
                          "IDI_DPHOB_DOKLA = 202601 WHERE ID_DOKLA = %1").arg(id, mena));
        // Assigning new queries destroys those of an earlier call, so a row still being inserted
        // over the old ones has to be cancelled before Vypis is called again.
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(&Session());
        hlavicka->SetKodTridy(kodTridy);
        hlavicka->SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and "
                                                "ID_DOKLA = :PAR_ID"));
        // The identifier fills PAR_ID, which the command uses twice to join the object with its
        // document, so it is set before Open.
        hlavicka->SetIdObjektu(id);
        hlavicka->Open();
        obsah = std::make_unique<TKWQueryObsah>();
        obsah->SetConnection(&Session());
        obsah->SetKodTridy(kodTridy);
        obsah->SetIdObjektu(id);
        obsah->Open();
        return id;
    }
    // An issued, unsettled invoice with the balance and the symbol.
    QString Faktura(double zustatek, const QString& symbol)
    {
        // The object is created first and then altered directly in the tables, which puts the
        // invoice into the needed state without going through its own editor.
        const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura ") + symbol);
        // The pairing record is inserted only when creation has not already made one, and the last
        // UPDATE then finds exactly one record either way. The first arg call fills %1 and %2
        // together, and the second fills the remaining %3 in both amounts.
        Pg(QStringLiteral("UPDATE TDOKLA SET MENA_DOKLA = 'CZK', VYSTAVEN_DOKLA = true, STRANA_PAROV_DOKLA = 'M' "
                          "WHERE ID_DOKLA = %1;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %1 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE "
                          "ID_PARDO = %1);"
                          "UPDATE TPARDO SET VARS_PARDO = '%2', CASTKA_AKT_PARDO = %3, CASTKA_A_NM_PARDO = %3, "
                          "VYROVNAN_PARDO = false WHERE ID_PARDO = %1")
               .arg(id, symbol)
               .arg(zustatek));
        return id;
    }
    // Builds the form in the given mode over the current queries and keeps it in okno. The new
    // form is constructed before the old one is destroyed, and a reference returned by an earlier
    // call is dead from then on.
    TFormRadekDokladuBanVyp& Okno(quint8 rezim, const QVariantMap& parametry = {})
    {
        okno = std::make_unique<TFormRadekDokladuBanVyp>(nullptr, parametry, rezim, obsah.get(), hlavicka.get());
        // Loaded is called by hand after construction, and the tests use the form only once it has
        // finished.
        okno->Loaded();
        return *okno;
    }
    // Reads from whichever form okno holds now, not from a form the test still has a reference to.
    // Setting a field through it triggers the row's own reactions, such as pairing by the symbol.
    TField* Pole(const char* jmeno) const { return okno->QueRadek()->FieldByName(QLatin1String(jmeno)); }
    int Radku(const QString& vypis) const
    {
        // Counts in the database and not in the open query, so it tells what was really written.
        return Hodnota("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1", {vypis.toLongLong()}).toInt();
    }

    QString vs;
    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    std::unique_ptr<TKWQueryObsah> obsah;
    std::unique_ptr<TFormRadekDokladuBanVyp> okno;
};

TEST_F(FrmRadekDokladuBanVypTest, ADocumentThatIsNoStatementIsRefused)
{
    Vypis(QStringLiteral("OBDODDPR"));
    // Built on the stack and without Loaded, because the refusal has to come from the constructor
    // itself. The exact message list below also proves that it is said just once.
    TFormRadekDokladuBanVyp jiny(nullptr, {}, TFormRadekDokladuBanVyp::RezimNovy, obsah.get(), hlavicka.get());
    EXPECT_FALSE(jiny.Platny());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Doklad není bankovní výpis")});
    // The opening function has to report the same refusal by returning false and not show an
    // editor.
    EXPECT_FALSE(OtevriRadekBanVyp(nullptr, obsah.get(), hlavicka.get(), TFormRadekDokladuBanVyp::RezimNovy));
}

TEST_F(FrmRadekDokladuBanVypTest, AnAmountBelowAHundredthIsRefusedAndAnotherIsSaved)
{
    const QString vypis = Vypis();
    TFormRadekDokladuBanVyp& o = Okno(TFormRadekDokladuBanVyp::RezimNovy);
    // The messages are printed on failure because a refused insert explains itself there.
    ASSERT_TRUE(o.VkladaSe()) << Zpravy().join(u'|').toStdString();
    EXPECT_TRUE(o.windowTitle().endsWith(QStringLiteral(" - prohlížeč řádku [nový řadek]"))) << o.windowTitle().toStdString();
    // No parameters were passed, so the row takes the receipt as its direction by default.
    EXPECT_EQ(Pole("PV_BANOB")->AsString(), QStringLiteral("P"));
    // The direction from its code list, chosen while the row is new and
    // locked once the choice is left.
    auto* smer = o.findChild<QComboBox*>(QStringLiteral("KDBComboCiselnikSmer"));
    ASSERT_NE(smer, nullptr);
    EXPECT_EQ(smer->count(), 2);
    EXPECT_EQ(smer->currentText(), QStringLiteral("Příjem"));
    EXPECT_TRUE(smer->isEnabled());
    // Its own list opening keeps it; Tab to the next control locks it.
    QFocusEvent seznam(QEvent::FocusOut, Qt::PopupFocusReason);
    // Opening the drop-down list takes the focus away from the combo box too. If every loss of
    // focus locked it, the user could never pick from the list, so the popup reason has to be told
    // apart.
    QApplication::sendEvent(smer, &seznam);
    EXPECT_TRUE(smer->isEnabled());
    QFocusEvent odchod(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(smer, &odchod);
    EXPECT_FALSE(smer->isEnabled());
    // The limit is one hundredth in either direction. 0,009 is 90 and -0,004 is -40 in
    // ten-thousandths, and both fall below the 100 that counts as an amount. The decimal comma is
    // that of the user's input.
    for (const char* castka : {"0", "0,009", "-0,004"}) {
        VymazZpravy();
        o.EdMnozstvi()->setText(QLatin1String(castka));
        o.Akce(QStringLiteral("ActPostRadek"))->trigger();
        // Still inserting means that the refusal leaves the row open for correction.
        EXPECT_TRUE(o.VkladaSe()) << castka;
        EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Částka v řádku bankovního výpisu nesmí být nula")}) << castka;
    }
    EXPECT_EQ(Radku(vypis), 0);
    // The base pre-contation: its group follows the row, and an unnamed
    // row takes its name from the dialog.
    const QString predkontace = Hodnota("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, NAZEV_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) "
                                        "VALUES ($1, 'Úhrada odběratele', '221000', '311000') RETURNING ID_DOKPU",
                                        {vypis.toLongLong()});
    // Setting the field is enough: the name and both accounts on the labels follow the row without
    // a refresh being called.
    Pole("ID_DOKPU_Z_DOKOB")->SetAsString(predkontace);
    EXPECT_EQ(o.findChild<QLabel*>(QStringLiteral("LblPredkontaceNazev"))->text(), QStringLiteral("Úhrada odběratele"));
    EXPECT_EQ(o.findChild<QLabel*>(QStringLiteral("LblPredkontaceUcty"))->text(), QStringLiteral("221000 / 311000"));
    ASSERT_TRUE(o.Akce(QStringLiteral("ActQuePredkontaceZakl"))->isEnabled());
    // Answers are queued before the action, as the dialog runs inside trigger. Even though it is
    // cancelled here, the empty row name is still filled from the pre-contation.
    runner->Odpovez(mrCancel);
    o.Akce(QStringLiteral("ActQuePredkontaceZakl"))->trigger();
    ASSERT_EQ(runner->Spustena().size(), 1);
    EXPECT_TRUE(runner->Spustena().first().startsWith(QStringLiteral("Předkontace dokladu: ")))
        << runner->Spustena().first().toStdString();
    EXPECT_EQ(Pole("NAZEV_DOKOV")->AsString(), QStringLiteral("Úhrada odběratele"));
    VymazZpravy();
    // Type B is not a pairing row, so it can be saved without a paired document.
    Pole("TYP_POL_DOKOB")->SetAsString(QStringLiteral("B"));
    Pole("NAZEV_DOKOV")->SetAsString(QStringLiteral("Úhrada"));
    Pole("CISLO_BANUC_BANOB")->SetAsString(QStringLiteral("19-2000145399"));
    Pole("SWIFT_BANOB")->SetAsString(QStringLiteral("0800"));
    o.EdMnozstvi()->setText(QStringLiteral("250,5"));
    o.Akce(QStringLiteral("ActPostRadek"))->trigger();
    EXPECT_TRUE(o.RadekUlozen()) << Zpravy().join(u'|').toStdString();
    // The inner joins return a line only if the row has its record in all three tables, so this
    // one comparison proves both that the parts were written together and that their values are
    // right.
    EXPECT_EQ(Hodnota("SELECT r.MNOZ_DOKOB::numeric(18, 2) || ' ' || b.PV_BANOB || ' ' || b.CISLO_BANUC_BANOB || ' ' || "
                      "r.CASTKA_DPH_DOKOB::numeric(18, 2) FROM TDOKOB r JOIN TBANOB b ON b.ID_BANOB = r.ID_DOKOB "
                      "JOIN TPEDOB p ON p.ID_PEDOB = r.ID_DOKOB WHERE r.ID_DOKLA_DOKOB = $1",
                      {vypis.toLongLong()}),
              QStringLiteral("250.50 P 19-2000145399 0.00"));
    // Browsing shows the saved row.
    ASSERT_FALSE(obsah->IsEmpty());
    // Replaces the form, so the reference o must not be used below. The content query already
    // stands on the saved row, which the browsing form picks up.
    TFormRadekDokladuBanVyp& prohlizeni = Okno(TFormRadekDokladuBanVyp::RezimProhlizeni);
    ASSERT_TRUE(prohlizeni.QueRadek()->Active());
    ASSERT_FALSE(prohlizeni.QueRadek()->IsEmpty()) << obsah->GetIdRadku().toStdString();
    EXPECT_EQ(Pole("CISLO_BANUC_BANOB")->AsString(), QStringLiteral("19-2000145399"));
    // The text is parsed before comparing so that its formatting does not matter. Raw counts
    // ten-thousandths, which makes 250.5 into 2505000.
    EXPECT_EQ(StrToCurrDef(prohlizeni.EdMnozstvi()->text(), Currency()).Raw(), 2505000);
    EXPECT_FALSE(prohlizeni.Akce(QStringLiteral("ActQuePredkontaceZakl"))->isEnabled());
    // A second row; PageUp and PageDown walk the content list while the
    // row is browsed, not while it is edited nor with a modifier.
    TFormRadekDokladuBanVyp& druhy = Okno(TFormRadekDokladuBanVyp::RezimNovy);
    Pole("TYP_POL_DOKOB")->SetAsString(QStringLiteral("B"));
    Pole("CISLO_BANUC_BANOB")->SetAsString(QStringLiteral("35-1234567890"));
    Pole("SWIFT_BANOB")->SetAsString(QStringLiteral("0800"));
    druhy.EdMnozstvi()->setText(QStringLiteral("10"));
    druhy.Akce(QStringLiteral("ActPostRadek"))->trigger();
    ASSERT_TRUE(druhy.RadekUlozen()) << Zpravy().join(u'|').toStdString();
    TFormRadekDokladuBanVyp& listovani = Okno(TFormRadekDokladuBanVyp::RezimProhlizeni);
    // Sends the key to the form and returns the account number then shown. The two rows differ in
    // that number, so the result tells which row the form stands on.
    const auto stiskni = [&](Qt::Key klavesa, Qt::KeyboardModifiers modifikatory = Qt::NoModifier) {
        QKeyEvent udalost(QEvent::KeyPress, klavesa, modifikatory);
        QApplication::sendEvent(&listovani, &udalost);
        return Pole("CISLO_BANUC_BANOB")->AsString();
    };
    // The form opens on the row saved last, so the walk starts at the end of the list.
    ASSERT_EQ(Pole("CISLO_BANUC_BANOB")->AsString(), QStringLiteral("35-1234567890"));
    EXPECT_EQ(stiskni(Qt::Key_PageUp), QStringLiteral("19-2000145399"));
    // The amount sits in a plain edit that has to be refilled on each move, so it is checked apart
    // from the database field.
    EXPECT_EQ(StrToCurrDef(listovani.EdMnozstvi()->text(), Currency()).Raw(), 2505000);
    // At the first row another PageUp stays put: it neither wraps round nor empties the form.
    EXPECT_EQ(stiskni(Qt::Key_PageUp), QStringLiteral("19-2000145399"));
    EXPECT_EQ(stiskni(Qt::Key_PageDown, Qt::ShiftModifier), QStringLiteral("19-2000145399"));
    EXPECT_EQ(stiskni(Qt::Key_PageDown), QStringLiteral("35-1234567890"));
    listovani.Akce(QStringLiteral("ActEditRadek"))->trigger();
    ASSERT_TRUE(listovani.Edituje());
    // Moving away during an edit would lose or misplace the changes, so the key leaves the row
    // where it is.
    EXPECT_EQ(stiskni(Qt::Key_PageUp), QStringLiteral("35-1234567890"));
    // Back to browsing, because the checks that follow concern a row that is not being edited.
    listovani.QueRadek()->Cancel();
    // Without a payer "Kontakt" is off and the payer's caption says why;
    // "Účet", button or caption, shows the account's usage.
    EXPECT_FALSE(listovani.findChild<QPushButton*>(QStringLiteral("BitBtnKontakt"))->isEnabled());
    VymazZpravy();
    Klikni(listovani.LblPlatce(), QEvent::MouseButtonDblClick);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není určen plátce/příjemce - nelze jej tedy zobrazit.\r\nUrčete jej "
                                                   "nejprve v editačním poli.")});
    // The button and the caption must lead to the same dialog, so both go through one loop. The
    // cast tells them apart: a button is clicked by its own method, while a label has to be sent a
    // mouse event.
    for (QWidget* ucet : {static_cast<QWidget*>(listovani.findChild<QPushButton*>(QStringLiteral("BtnUcet"))),
                          static_cast<QWidget*>(listovani.findChild<QLabel*>(QStringLiteral("LblUcet")))}) {
        runner->Odpovez(mrCancel);
        if (auto* tlacitko = qobject_cast<QPushButton*>(ucet))
            tlacitko->click();
        else
            Klikni(ucet);
        // No answer left over means that the dialog really ran and took it. The title alone could
        // be left from the previous pass.
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        EXPECT_EQ(runner->Spustena().constLast(), QStringLiteral("Použití bankovního účtu"));
    }
    // With a payer: "Kontakt" opens the payer's viewer, modally.
    const QString platce = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Kontakt ") + vs);
    // The payer is written directly to the table so that the row does not enter editing. Refresh
    // then reads it, and RefrAkce brings the state of the buttons in line with it.
    Pg(QStringLiteral("UPDATE TPEDOB SET ID_SUBJC_PEDOB = %1 WHERE ID_PEDOB = %2").arg(platce, listovani.QueRadek()->IdRadku()));
    listovani.QueRadek()->Refresh();
    listovani.RefrAkce();
    auto* kontakt = listovani.findChild<QPushButton*>(QStringLiteral("BitBtnKontakt"));
    ASSERT_TRUE(kontakt->isEnabled());
    // The count before the click is kept because earlier dialogs are still on the list, and only
    // the increase by one belongs to this click.
    const qsizetype spusteno = runner->Spustena().size();
    runner->Odpovez(mrCancel);
    kontakt->click();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << Zpravy().join(u'|').toStdString();
    EXPECT_EQ(runner->Spustena().size(), spusteno + 1);
}

TEST_F(FrmRadekDokladuBanVypTest, TheForecastFillsAnEmptyAmountWithTheSignOfTheMovement)
{
    // Receipt and expense each get their own invoice with the same balance, so only the direction
    // can make the difference in sign.
    for (const char* smer : {"P", "V"}) {
        // The last digit keeps the two invoices apart: under a shared symbol the second pass would
        // find two documents and ask for a choice. The comparison goes through QByteArray because
        // comparing two char pointers would compare addresses.
        const QString symbol = vs + QLatin1String(smer == QByteArray("P") ? "1" : "2");
        const QString faktura = Faktura(1000, symbol);
        Vypis();
        // The direction is passed as an opening parameter and is therefore in place before the
        // symbol pairs the invoice.
        TFormRadekDokladuBanVyp& o = Okno(TFormRadekDokladuBanVyp::RezimNovy, {{QStringLiteral("PV_BANOB"), QLatin1String(smer)}});
        ASSERT_TRUE(o.VkladaSe());
        Pole("TYP_POL_DOKOB")->SetAsString(QStringLiteral("P"));
        Pole("VARS_PEDOB")->SetAsString(symbol);
        // Setting the symbol has already paired the invoice. This must hold first, since the
        // forecast is taken from the paired document.
        ASSERT_EQ(o.QueRadek()->GetIdParDokladu(), faktura) << smer;
        o.PrepoctiZustatek();
        // The balance of 1000 is 10000000 in ten-thousandths, kept for a receipt and negated for
        // an expense. The amount is checked both in the edit and in the row's prices, which have
        // to agree.
        EXPECT_EQ(StrToCurrDef(o.EdMnozstvi()->text(), Currency()).Raw(), smer == QByteArray("P") ? 10000000 : -10000000)
            << o.EdMnozstvi()->text().toStdString();
        // The balance after the row: nothing left to pay for the receipt.
        EXPECT_EQ(o.QueRadek()->Ceny().Mnozstvi.Raw(), smer == QByteArray("P") ? 10000000 : -10000000) << smer;
        if (smer == QByteArray("P")) {
            // The fallback is 1 and not zero, so a label that is empty or unreadable fails here
            // and does not pass for a settled balance.
            EXPECT_EQ(StrToCurrDef(o.LblZustatek()->text(), Currency(1)).Raw(), 0)
                << o.LblZustatek()->text().toStdString() << " " << o.QueRadek()->Ceny().CnCelkBez.Raw() << " "
                << o.QueRadek()->Ceny().CnJednBez;
        }
        o.QueRadek()->Cancel();
        // The form is dropped before the next pass replaces the queries it points to.
        okno.reset();
    }
}

TEST_F(FrmRadekDokladuBanVypTest, AVariableSymbolPairsNoneOneOrTheChosenOfSeveral)
{
    // One invoice has the symbol ending in 1 and two share the one ending in 2, while the ending 9
    // is left without any. These are the three cases a symbol can meet.
    const QString jedna = Faktura(500, vs + QStringLiteral("1"));
    const QString prvni = Faktura(300, vs + QStringLiteral("2"));
    const QString druha = Faktura(400, vs + QStringLiteral("2"));
    Vypis();
    TFormRadekDokladuBanVyp& o = Okno(TFormRadekDokladuBanVyp::RezimNovy);
    ASSERT_TRUE(o.VkladaSe());
    Pole("VARS_PEDOB")->SetAsString(vs + QStringLiteral("9"));
    // A symbol that matches nothing leaves the row unpaired and opens no dialog. The list of
    // dialogs checked below covers this case together with the single match.
    EXPECT_EQ(o.QueRadek()->GetIdParDokladu(), QString());
    Pole("VARS_PEDOB")->SetAsString(vs + QStringLiteral("1"));
    EXPECT_EQ(o.QueRadek()->GetIdParDokladu(), jedna);
    EXPECT_EQ(runner->Spustena(), QStringList());
    // "Párovaný doklad" opens the paired invoice's viewer, modally.
    runner->Odpovez(mrCancel);
    Klikni(o.findChild<QLabel*>(QStringLiteral("LblParDo")));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << Zpravy().join(u'|').toStdString();
    ASSERT_EQ(runner->Spustena().size(), 1);
    // The search for another: issued and unsettled invoices of the
    // statement's currency (the user may widen either), of the payer.
    EXPECT_FALSE(o.EdParDo()->isReadOnly());
    for (const char* smer : {"P", "V"}) {
        const QString platce = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Plátce ") + vs + QLatin1String(smer));
        Pole("PV_BANOB")->SetAsString(QLatin1String(smer));
        Pole("ID_SUBJC_PEDOB")->SetAsString(platce);
        TKZadostOVyhledavac zadost;
        ASSERT_TRUE(o.EdParDo()->OnUpresniZadost);
        // The handler is called directly with an empty request, so the parameters can be read
        // without opening the search. The direction chooses the class of invoice searched, and the
        // payer is a different one in each pass to show that the current value is used.
        o.EdParDo()->OnUpresniZadost(nullptr, &zadost);
        EXPECT_EQ(zadost.DejKodTridy(), smer == QByteArray("P") ? QStringLiteral("OBDODDPR") : QStringLiteral("OBDODDNA"));
        // Value 1 asks for issued documents and, below, 0 for unsettled ones. The 2 after the
        // slash is the start value of both.
        EXPECT_EQ(Parametr(zadost, kfs_Trida, "VYSTAVEN_CHBSTATE"), QStringLiteral("1/2"));
        EXPECT_EQ(Parametr(zadost, kfs_Trida, "VYROVNAN_CHBSTATE"), QStringLiteral("0/2"));
        EXPECT_EQ(Parametr(zadost, kfs_Trida, "MENA_DOKLA"), QStringLiteral("CZK/"));
        EXPECT_EQ(Parametr(zadost, kfs_Obecna, "ID_AKTER"), platce + QLatin1Char('/'));
    }
    // The loop ended on an expense, while the invoices made above belong to the class searched for
    // receipts.
    Pole("PV_BANOB")->SetAsString(QStringLiteral("P"));
    // Several: the choice, its first document taken.
    runner->Odpovez(mrOk);
    Pole("VARS_PEDOB")->SetAsString(vs + QStringLiteral("2"));
    EXPECT_EQ(runner->Spustena().constLast(), QStringLiteral("Výběr dokladu"));
    const QString zvoleny = o.QueRadek()->GetIdParDokladu();
    // Either invoice is accepted, as the test does not rely on the order in which the choice
    // offers them.
    EXPECT_TRUE(zvoleny == prvni || zvoleny == druha) << zvoleny.toStdString();
    // Cancel keeps the document paired so far.
    Pole("VARS_PEDOB")->SetAsString(vs + QStringLiteral("1"));
    runner->Odpovez(mrCancel);
    Pole("VARS_PEDOB")->SetAsString(vs + QStringLiteral("2"));
    EXPECT_EQ(o.QueRadek()->GetIdParDokladu(), jedna);
    // A symbol with SQL in it is only a symbol.
    Pole("VARS_PEDOB")->SetAsString(QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(o.QueRadek()->GetIdParDokladu(), QString());
}

TEST_F(FrmRadekDokladuBanVypTest, ANewContactIsRefusedForAKnownAccountAndLeavesNothingWhenItFails)
{
    const QString cislo = vs + QStringLiteral("-77");
    const QString drzitel = NovyObjekt(QStringLiteral("OBSUOR"), test::UniqueName("drzitel"));
    // Links the account to a contact in advance, so that it is already known when the row asks for
    // a new one.
    Pg(QStringLiteral("CALL Pripoj_SubUc(%1, '0800', '%2', 'CZK', NULL)").arg(drzitel, cislo));
    Vypis();
    TFormRadekDokladuBanVyp& o = Okno(TFormRadekDokladuBanVyp::RezimNovy);
    Pole("CISLO_BANUC_BANOB")->SetAsString(cislo);
    Pole("SWIFT_BANOB")->SetAsString(QStringLiteral("0800"));
    o.RefrAkce();
    ASSERT_TRUE(o.Akce(QStringLiteral("ActNovyKont"))->isEnabled());
    // What is being typed counts: a payer named, or the account emptied,
    // leaves nothing to make a contact for.
    QAction* novyKontakt = o.Akce(QStringLiteral("ActNovyKont"));
    auto* platce = o.findChild<QLineEdit*>(QStringLiteral("KDBEdObjSubjc"));
    auto* ucet = o.findChild<QLineEdit*>(QStringLiteral("KDBEditUcet"));
    // The text is only typed and not yet stored in the row's field, so the action has to follow
    // the edits themselves. Two letters of a name are enough to switch it off.
    Napis(platce, QStringLiteral("No"));
    EXPECT_FALSE(novyKontakt->isEnabled());
    Napis(platce, QString());
    EXPECT_TRUE(novyKontakt->isEnabled());
    Napis(ucet, QString());
    EXPECT_FALSE(novyKontakt->isEnabled());
    Napis(ucet, cislo);
    ASSERT_TRUE(novyKontakt->isEnabled());
    o.Akce(QStringLiteral("ActNovyKont"))->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Účet již existuje, je evidován u těchto kontaktů\r\n")
                                    + Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {drzitel.toLongLong()})});
    // The known account leads only to the warning: its holder is not taken over as the payer.
    EXPECT_TRUE(Pole("ID_SUBJC_PEDOB")->IsNull());

    // A new account: the contact, the account and the link, or none of them.
    const QString nove = vs + QStringLiteral("-78");
    const QString nazev = TKRadekBanVyp::NazevNovehoKontaktu(nove, QStringLiteral("0800"));
    // Counts contacts of the new name, accounts of the new number and links to it in one text. "0
    // 0 0" means nothing was kept and "1 1 1" that each was made once.
    const auto pocty = [&] {
        return Hodnota("SELECT (SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = $1) || ' ' || (SELECT count(*) FROM "
                       "TBANUC WHERE CISLO_BANUC = $2) || ' ' || (SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC = $2)",
                       {nazev, nove});
    };
    // Called with a class code for which the creation fails. The exception has to reach the
    // caller, and the counts and the closed transaction below show that nothing stays behind,
    // neither written nor pending.
    EXPECT_ANY_THROW(TKRadekBanVyp::NovyKontakt(Session(), QStringLiteral("OBSUNENI"), nove, QStringLiteral("0800"),
                                                QStringLiteral("CZK")));
    EXPECT_EQ(pocty(), QStringLiteral("0 0 0"));
    EXPECT_FALSE(Session().InTransaction());
    // Only the number changes. The bank code set earlier stays in the row and belongs to the new
    // account as well.
    Pole("CISLO_BANUC_BANOB")->SetAsString(nove);
    // The kind offered with the person first; the organisation chosen, its
    // viewer asked for.
    runner->OnZobrazeno = [&](QDialog&) {
        EXPECT_EQ(o.DialogParDokl()->Form()->Check()->text(), QStringLiteral("Zobrazit kontakt"));
        EXPECT_EQ(o.DialogParDokl()->SelectedItem(), QStringLiteral("OBSUOS"));
    };
    // The answer confirms with item 1, counted from zero, and with the box ticked. That is the
    // second kind, whereas the preselected first one is what the hook sees.
    runner->PridejOdpoved({mrOk, 1, std::nullopt, Qt::Checked});
    VymazZpravy();
    o.Akce(QStringLiteral("ActNovyKont"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->Spustena().constLast(), QStringLiteral("Druh kontaktu"));
    EXPECT_EQ(pocty(), QStringLiteral("1 1 1")) << Zpravy().join(u'|').toStdString();
    const QString kontakt =
        Hodnota("SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT = $1 AND TRIDA_OBJCT = 'OBSUOR'", {nazev});
    // The row takes the contact just made as its payer. The lookup also asks for the class, which
    // proves that the chosen kind was created and not the preselected one.
    EXPECT_EQ(Pole("ID_SUBJC_PEDOB")->AsString(), kontakt);
    EXPECT_NE(Prohlizec(kontakt), nullptr);
}

TEST_F(FrmRadekDokladuBanVypTest, AChosenPayerGivesTheCounterAccountOrIsLinkedToIt)
{
    const QString jmeno = test::UniqueName("platce");
    // Three contacts cover the cases: one with a single account, one with none, and a stranger who
    // owns the account typed later.
    const QString jeden = NovyObjekt(QStringLiteral("OBSUOR"), jmeno + QStringLiteral("_1"));
    const QString zadny = NovyObjekt(QStringLiteral("OBSUOR"), jmeno + QStringLiteral("_0"));
    const QString cizi = NovyObjekt(QStringLiteral("OBSUOR"), jmeno + QStringLiteral("_x"));
    const QString c1 = vs + QStringLiteral("-11"), c2 = vs + QStringLiteral("-12"), c3 = vs + QStringLiteral("-13");
    Pg(QStringLiteral("CALL Pripoj_SubUc(%1, '0800', '%2', 'CZK', NULL); CALL Pripoj_SubUc(%3, '0800', '%4', 'CZK', NULL)")
           .arg(jeden, c1, cizi, c2));
    Vypis();
    TFormRadekDokladuBanVyp& o = Okno(TFormRadekDokladuBanVyp::RezimNovy);
    // Setting the field and calling PlatceZvolen stand together for one choice of a payer, since
    // it is the call that looks at the accounts. It reads the payer from the row, so the field
    // comes first.
    const auto platce = [&](const QString& id) {
        Pole("ID_SUBJC_PEDOB")->SetAsString(id);
        o.PlatceZvolen();
    };
    // The only account of the payer fills the row's.
    platce(jeden);
    EXPECT_EQ(Pole("CISLO_BANUC_BANOB")->AsString(), c1);
    EXPECT_EQ(Pole("SWIFT_BANOB")->AsString(), QStringLiteral("0800"));
    // None: said so, nothing filled.
    for (const char* p : {"CISLO_BANUC_BANOB", "SWIFT_BANOB"})
        Pole(p)->Clear();
    platce(zadny);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Tento kontakt nemá žádný účet")});
    EXPECT_TRUE(Pole("CISLO_BANUC_BANOB")->IsNull());
    // Another contact's account: asked, then linked.
    VymazZpravy();
    Pole("CISLO_BANUC_BANOB")->SetAsString(c2);
    Pole("SWIFT_BANOB")->SetAsString(QStringLiteral("0800"));
    // The answer to a question goes into the queue of dialog, not of runner, and has to be there
    // before the payer is chosen.
    dialog->Odpovedi.push_back(mrYes);
    platce(zadny);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_EQ(Zpravy().front(), QStringLiteral("Účet ") + c2 + QStringLiteral(" je již připojen ke kontaktu ")
                                    + Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {cizi.toLongLong()})
                                    + QStringLiteral(". Propojit také s tímto kontaktem?"));
    // Two links: that of the first holder stays and the new payer's is added, so an account can be
    // shared.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TSUBUC WHERE CISLO_BANUC_SUBUC = $1", {c2}), QStringLiteral("2"));
    // An account not recorded: asked, No leaves it unrecorded.
    VymazZpravy();
    Pole("CISLO_BANUC_BANOB")->SetAsString(c3);
    dialog->Odpovedi.push_back(mrNo);
    platce(zadny);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Účet ") + c3 + QStringLiteral(" není v Lumravii zaznamenán. "
                                                                                  "Zaznamenat ho nyní ?")});
    // The account itself is counted, not its links, so No is shown to have recorded nothing.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TBANUC WHERE CISLO_BANUC = $1", {c3}), QStringLiteral("0"));
}

TEST_F(FrmRadekDokladuBanVypTest, AForeignCurrencyShowsTheRatesAndATypedRateConvertsTheAmount)
{
    // A home-currency statement paying a home-currency document: no group.
    Vypis();
    EXPECT_FALSE(Okno(TFormRadekDokladuBanVyp::RezimNovy).GrBoxMenaOper()->isVisible());
    // The new row is cancelled before the next Vypis replaces the queries under this form.
    okno->QueRadek()->Cancel();
    // A statement in euros paying an invoice in crowns: pairing it makes
    // crowns the operative currency.
    const QString faktura = Faktura(1000, vs);
    Vypis(QStringLiteral("OBDOPEBV"), QStringLiteral("EUR"));
    TFormRadekDokladuBanVyp& o = Okno(TFormRadekDokladuBanVyp::RezimNovy);
    ASSERT_TRUE(o.VkladaSe());
    // isVisibleTo asks whether the group would be seen together with its form, so the answer does
    // not depend on the form itself being on the screen.
    EXPECT_TRUE(o.GrBoxMenaOper()->isVisibleTo(&o));
    Pole("TYP_POL_DOKOB")->SetAsString(QStringLiteral("P"));
    Pole("VARS_PEDOB")->SetAsString(vs);
    ASSERT_EQ(o.QueRadek()->GetIdParDokladu(), faktura);
    EXPECT_EQ(o.QueRadek()->GetMenaPedob(), QStringLiteral("CZK"));
    o.RefrAkce();
    // The caption gives the direction of the conversion, from the statement's currency to the
    // operative one. Only this rate can be typed, and the document's own rate stays read-only.
    EXPECT_EQ(o.findChild<QLabel*>(QStringLiteral("LblKursPedok"))->text(), QStringLiteral("EUR/CZK >>"));
    EXPECT_FALSE(o.EdKursPedok()->isReadOnly());
    EXPECT_TRUE(o.EdKursDokla()->isReadOnly()) << o.EdKursDokla()->text().toStdString();
    // The amount is confirmed before the rate, because the rate converts what the row already
    // holds. 100 EUR at 25.5 gives 2550 CZK, which is 25500000 in ten-thousandths.
    o.EdMnozstvi()->setText(QStringLiteral("100"));
    ASSERT_TRUE(o.MnozstviExit());
    o.EdKursPedok()->setText(QStringLiteral("25,5"));
    o.KursPedokExit();
    // An exact comparison is fine here, as 25.5 has an exact binary form.
    EXPECT_EQ(o.QueRadek()->Ceny().CkJednBez, 25.5);
    EXPECT_EQ(o.QueRadek()->Ceny().CnCelkBez.Raw(), 25500000);
    EXPECT_TRUE(o.findChild<QLabel*>(QStringLiteral("LblCastkaOper"))->text().endsWith(QStringLiteral(" CZK")));
    // Browsing: nothing to type.
    o.QueRadek()->Cancel();
    o.RefrAkce();
    EXPECT_TRUE(o.EdKursPedok()->isReadOnly());
}

TEST_F(FrmRadekDokladuBanVypTest, ANewPairedDocumentIsMadeFromATemplateIssuedAndPaired)
{
    const QString platce = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Plátce ") + vs);
    const QString sablona = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Šablona ") + vs);
    // The very low order number is meant to put this template ahead of others, since the answers
    // below take the item at index 0. With the VAT agenda off, the template is not required to
    // enter prices with VAT, so the missing row is the only thing that can stop it.
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1; "
                      "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO, PORADI_SABLO) VALUES (%1, 'x', -1000000); "
                      "UPDATE TDOKLA SET DPH_AGENDA_DOKLA = false, MENA_DOKLA = 'CZK' WHERE ID_DOKLA = %1")
           .arg(sablona));
    const QString vypis = Vypis();
    TFormRadekDokladuBanVyp& o = Okno(TFormRadekDokladuBanVyp::RezimNovy);
    ASSERT_TRUE(o.VkladaSe());
    QAction* akce = o.Akce(QStringLiteral("KActInsertParDokl"));
    // The action is hidden, not merely disabled, for a row that does not pair.
    Pole("TYP_POL_DOKOB")->SetAsString(QStringLiteral("B"));
    o.RefrAkce();
    EXPECT_FALSE(akce->isVisible());
    Pole("TYP_POL_DOKOB")->SetAsString(QStringLiteral("P"));
    o.RefrAkce();
    EXPECT_TRUE(akce->isVisible() && akce->isEnabled());
    // No payer yet: refused before any dialog.
    o.EdMnozstvi()->setText(QStringLiteral("1210"));
    akce->trigger();
    // The amount is already typed, so the payer is the only thing missing and the only one
    // reported.
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Plátce nesmí být prázdný")});
    EXPECT_EQ(runner->Spustena(), QStringList());
    Pole("ID_SUBJC_PEDOB")->SetAsString(platce);
    // No invoice carries this symbol yet, so setting it pairs nothing and the row stays open for a
    // new document.
    Pole("VARS_PEDOB")->SetAsString(vs);
    // The kind, then the template when there are several to choose from.
    const auto zvol = [&](Qt::CheckState zobrazit = Qt::Unchecked) {
        runner->PridejOdpoved({mrOk, 0, std::nullopt, zobrazit});
        if (Hodnota("SELECT count(*) FROM TSABLO s JOIN TOBJCT o ON o.ID_OBJCT = s.ID_SABLO WHERE o.SABLONA_OBJCT "
                    "AND NOT o.DELETED_OBJCT AND o.TRIDA_OBJCT LIKE 'OBDODDPR%'")
                .toInt()
            > 1)
            runner->PridejOdpoved({mrOk, 0});
    };
    const char* faktur = "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR'";
    // A template without a row makes nothing.
    const QString pred = Hodnota(faktur);
    VymazZpravy();
    zvol();
    akce->trigger();
    // Both dialogs have been answered, so the refusal comes after the template is chosen and not
    // before.
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    ASSERT_EQ(Zpravy().size(), 1);
    EXPECT_TRUE(Zpravy().first().startsWith(QStringLiteral("Zvolená šablona nemá žádný řádek.")))
        << Zpravy().first().toStdString();
    EXPECT_EQ(Hodnota(faktur), pred);
    EXPECT_EQ(o.QueRadek()->GetIdParDokladu(), QString());
    // With a row: the invoice paid by transfer to the statement's account,
    // under the row's symbol, its row carrying the amount, issued, paired.
    Pg(QStringLiteral("INSERT INTO TDOKOB (ID_DOKLA_DOKOB) VALUES (%1)").arg(sablona));
    VymazZpravy();
    zvol(Qt::Checked);
    akce->trigger();
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    const QString nova = o.QueRadek()->GetIdParDokladu();
    ASSERT_FALSE(nova.isEmpty()) << Zpravy().join(u'|').toStdString();
    // The row must be paired with a copy, as paying the template itself would spoil it for later
    // use.
    EXPECT_NE(nova, sablona);
    // "Zobrazit doklad" was ticked: the new invoice's viewer is open.
    EXPECT_NE(Prohlizec(nova), nullptr);
    // One text covers the payment form, the account, the symbol, the issue flag and the template
    // it came from. A single NULL would turn the whole text into NULL, so the template comparison
    // is wrapped in coalesce and yields a readable false.
    EXPECT_EQ(Hodnota("SELECT p.FORMA_UHR_PARDO || ' ' || (p.ID_DFLT_PEN_KONT_PARDO = o.OTEC_OBJCT) || ' ' || "
                      "p.VARS_PARDO || ' ' || d.VYSTAVEN_DOKLA || ' ' || coalesce(n.ID_SABLO_OBJCT = $3, false) FROM "
                      "TPARDO p JOIN TDOKLA d ON d.ID_DOKLA = p.ID_PARDO JOIN TOBJCT n ON n.ID_OBJCT = p.ID_PARDO, "
                      "TOBJCT o WHERE p.ID_PARDO = $1 AND o.ID_OBJCT = $2",
                      {nova.toLongLong(), vypis.toLongLong(), sablona.toLongLong()}),
              QStringLiteral("BP true %1 true true").arg(vs));
    // The copy has a single row with quantity 1, and its base and VAT together make the 1210 typed
    // in the statement row.
    EXPECT_EQ(Hodnota("SELECT count(*) || ' ' || sum(MNOZ_DOKOB)::numeric(18, 2) || ' ' || "
                      "sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB)::numeric(18, 2) FROM TDOKOB WHERE ID_DOKLA_DOKOB = $1",
                      {nova.toLongLong()}),
              QStringLiteral("1 1.00 1210.00"));
    // Paired now: a second one is refused.
    VymazZpravy();
    akce->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Párovaný doklad je již určen")});
}

// Calls the checks as plain static functions on given values, without a form or a database, so
// each rule and the order of the rules can be tried on its own.
TEST(RadekBanVyp, ANewPairedDocumentNeedsAPairingRowAPayerAnAmountAndForAnExpenseTheCounterAccount)
{
    // One hundred in ten-thousandths.
    const Currency sto = Currency::FromRaw(1000000);
    const struct {
        const char* typ;
        bool parovan;
        bool platce;
        Currency castka;
        char smer;
        const char* cislo;
        const char* swift;
        const char* vs;
        // The expected message, empty when a new document may be made.
        const char* chyba;
        // The name of the control the error belongs to, empty along with the message.
        const char* ovladac;
    } pripady[] = {
        {"B", true, false, Currency(), 'V', "", "", "", "Nový párovatelný doklad má smysl jem pro Párovací položku",
         "DbCmbCiselnikTypPolozky"},
        {"P", true, false, Currency(), 'V', "", "", "", "Párovaný doklad je již určen", "DbEdCisObjParDo"},
        {"P", false, false, sto, 'P', "", "", "", "Plátce nesmí být prázdný", "KDBEdObjSubjc"},
        {"P", false, true, Currency::FromRaw(-99), 'P', "", "", "", "Částka musí být nenulová", "EdMnozstvi"},
        {"P", false, true, sto, 'P', "", "", "", "", ""},
        {"P", false, true, sto, 'V', " ", "0800", "1", "Číslo účtu nesmí být prázdné", "KDBEditUcet"},
        {"P", false, true, sto, 'V', "19", "", "1", "Swift kód banky nesmí být prázdný", "KDBEditSwift"},
        {"P", false, true, sto, 'V', "19", "0800", "", "Variabilní symbol nesmí být prázdný", "KDBEditVS"},
        {"P", false, true, sto, 'V', "19", "0800", "1", "", ""},
    };
    // The order of the rules shows in the cases that break several at once: the first breaks the
    // type, the pairing, the payer and the amount, yet only the type is reported. An amount of -99
    // is below a hundredth and counts as zero. A receipt passes without an account, bank code or
    // symbol, while an expense needs all three, and an account of one space counts as empty.
    for (const auto& p : pripady) {
        const auto chyba = TKRadekBanVyp::ChybaParDokl(QLatin1String(p.typ), p.parovan, p.platce, p.castka,
                                                       QLatin1Char(p.smer), QLatin1String(p.cislo),
                                                       QLatin1String(p.swift), QLatin1String(p.vs));
        EXPECT_EQ(chyba.Text, QString::fromUtf8(p.chyba)) << p.chyba;
        EXPECT_EQ(chyba.Ovladac, QLatin1String(p.ovladac)) << p.chyba;
    }
    // An unknown direction offers no kinds at all and does not fall back to one of the two.
    EXPECT_EQ(TKRadekBanVyp::TridyParDokl(QLatin1Char('X')), QStringList());
    QStringList kody;
    // Each item is a caption and a class code parted by a bar, and the code is what follows the
    // first bar. The order is compared too, as the dialog's choice goes by position.
    for (const QString& polozka : TKRadekBanVyp::TridyParDokl(QLatin1Char('V')))
        kody << polozka.section(QLatin1Char('|'), 1);
    EXPECT_EQ(kody, (QStringList{QStringLiteral("OBDODDNA"), QStringLiteral("OBDOZLPR"), QStringLiteral("OBDOIN")}));
}

TEST(RadekBanVyp, ATemplateMustEnterPricesWithVatAndHaveARow)
{
    const struct {
        // With the VAT agenda on, the price code must be V. With it off, the code is not looked
        // at, so B passes as long as there is a row.
        bool dph;
        const char* cdph;
        int radku;
        const char* zacatek;
    } pripady[] = {
        {true, "B", 1, "Zvolená šablona nemá nastaveno zadávat ceny včetně DPH."},
        {true, "V", 0, "Zvolená šablona nemá žádný řádek."},
        {false, "B", 0, "Zvolená šablona nemá žádný řádek."},
        {true, "V", 2, ""},
        {false, "B", 1, ""},
    };
    for (const auto& p : pripady) {
        const QString chyba = TKRadekBanVyp::ChybaSablony(QStringLiteral("Šablona"), p.dph, QLatin1String(p.cdph), p.radku);
        // The empty expectation is handled apart, because every text starts with an empty string
        // and the check would pass for any error.
        if (*p.zacatek == 0)
            EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        else
            EXPECT_TRUE(chyba.startsWith(QString::fromUtf8(p.zacatek))) << chyba.toStdString();
    }
    EXPECT_EQ(TKRadekBanVyp::CastkaZeZustatku(Currency::FromRaw(10000000), QLatin1Char('V')).Raw(), -10000000);
    // The two values stand on either side of the limit: 99 ten-thousandths are still nothing, 100
    // make one hundredth. The sign plays no part.
    EXPECT_TRUE(TKRadekBanVyp::JeNulovaCastka(Currency::FromRaw(-99)));
    EXPECT_FALSE(TKRadekBanVyp::JeNulovaCastka(Currency::FromRaw(100)));
    // The wording depends on how many contacts hold the account: none gives a plain offer, and
    // several are listed one to a line. The list is joined with carriage return and line feed,
    // which has to match exactly.
    EXPECT_EQ(TKRadekBanVyp::DotazPropojeni(QStringLiteral("19/0800"), {}),
              QStringLiteral("Účet 19/0800 není připojen k žádnému kontaktu. Propojit s tímto kontaktem?"));
    EXPECT_EQ(TKRadekBanVyp::DotazPropojeni(QStringLiteral("19/0800"), {QStringLiteral("A"), QStringLiteral("B")}),
              QStringLiteral("Účet 19/0800 je již připojen k těmto kontaktům:\r\n  A\r\n  B\r\nPropojit také s tímto "
                             "kontaktem?"));
}

} // namespace
