// The issued and received invoice viewers on the demonstration branch: the
// defaults of a new invoice, the due date as days or a date, the money
// account and symbols by the payment form, the contacts that follow each
// other, the balance question before the first save, the amounts and days
// past maturity of a stored invoice, and the server routines they call.
#include "app/accounting/KDBComboBanUcet.h"
#include "app/documents/CinnostiDokladu.h"
#include "app/documents/FmeViewDoklFakPrij.h"
#include "app/documents/FmeViewDoklFakVyd.h"
#include "app/documents/FmeViewDoklObecny.h"
#include "app/documents/FmeViewDoklZLPrij.h"
#include "app/documents/FmeViewDoklZLVyd.h"
#include "app/documents/FramObsahDokladu.h"
#include "app/documents/FramObsahZalTemp.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/documents/model/KSplatnostFaktury.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/PdfText.h"
#include "report/Presentation.h"
#include "common/WaitUntil.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryFaktPrij.h"
#include "nonvisual/queries/TKWQueryFaktVyd.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace KSplatnostFaktury;

// Month comes first, then day, in the fixed year 2026: D(3, 5) is 5 March 2026. The fixed year
// keeps the expected day counts independent of the day the tests run.
QDate D(int mesic, int den)
{
    return QDate(2026, mesic, den);
}

// Checks the pure rule ZakladSplatnosti without a viewer or a database: today's date is passed in,
// so the received invoice's case that depends on it has a fixed answer.
TEST(KSplatnostFakturyTest, TheBaseOfTheDueDateByItsLetterAndTheInvoicesKind)
{
    // The three dates are the supply, the document and the issue date, in that order. They differ
    // from each other and from dnes, so the day returned (5, 10, 12 or 20 March) tells which one
    // the rule took.
    const TDatumyFaktury datumy{D(3, 5), D(3, 10), D(3, 12)};
    const QDate dnes = D(3, 20);
    struct Pripad {
        const char* Nazev;
        QChar Zaklad;
        bool Platce;
        bool Vydana;
        // The setting decides the result just in the last two rows, a received invoice whose
        // letter is neither P nor U. In the other rows the letter, the VAT flag or the issued flag
        // has already settled the base.
        QChar ZpUrc;
        QDate Ocekavano;
    };
    // The last three rows share the letter V. The issued one gives 12 March. The received one
    // gives 10 March with the setting U, and with D the later of 10 and 20 March, so 20 March.
    const Pripad pripady[] = {
        {"P for a VAT payer: the date of supply", u'P', true, true, u'U', D(3, 5)},
        {"P outside VAT: the document date", u'P', false, true, u'U', D(3, 10)},
        {"U: the document date", u'U', true, false, u'X', D(3, 10)},
        {"other, issued invoice: the issue date", u'V', true, true, u'X', D(3, 12)},
        {"other, received, setting U: the document date", u'V', true, false, u'U', D(3, 10)},
        {"other, received, other setting: the later of the document date and today", u'V', true, false, u'D', dnes},
    };
    for (const Pripad& p : pripady) {
        // The loop goes on after a failed EXPECT, so the trace is what names the row that failed.
        SCOPED_TRACE(p.Nazev);
        EXPECT_EQ(ZakladSplatnosti(p.Zaklad, datumy, p.Platce, p.Vydana, p.ZpUrc, dnes), p.Ocekavano);
    }
}

// TSplatnost carries a date, a number of days and the mode that says which of the two was entered.
// When the base moves, the entered half stays and the other one is counted again.
TEST(KSplatnostFakturyTest, TheEnteredHalfRulesAndAMovedBaseKeepsIt)
{
    // 15 March plus 14 days is 29 March. The mode becomes Dny, and that mode makes the next step
    // move the date and not the days.
    TSplatnost s = PoZmeneDni(14, D(3, 15));
    EXPECT_EQ(s.Datum, D(3, 29));
    EXPECT_EQ(s.Rezim, TRezimSplatnosti::Dny);
    // The base moves by one day under the days rule: the 14 days stay and the date goes from 29 to
    // 30 March.
    s = PoZmeneZakladu(s, D(3, 16));
    EXPECT_EQ(s.Datum, D(3, 30));
    EXPECT_EQ(s.Dny, 14);

    // From 16 March to 10 April there are 15 days to the end of March and 10 more, so 25. Entering
    // the date switches the mode to Datum.
    s = PoZmeneData(D(4, 10), D(3, 16));
    EXPECT_EQ(s.Dny, 25);
    EXPECT_EQ(s.Rezim, TRezimSplatnosti::Datum);
    // Now the date is the fixed half: with the base on 20 March the same 10 April is 11 + 10 = 21
    // days away.
    s = PoZmeneZakladu(s, D(3, 20));
    EXPECT_EQ(s.Dny, 21);
    EXPECT_EQ(s.Datum, D(4, 10));
    // A due date before the base is negative days.
    EXPECT_EQ(PoZmeneData(D(3, 10), D(3, 20)).Dny, -10);

    // Stored: the days rule when set, else the date, else nothing; an
    // issued invoice shows what it stored.
    EXPECT_EQ(ZobrazenaSplatnost(10, QDate(), D(3, 1), false).Datum, D(3, 11));
    // Zero stored days count as not set, so the stored date is used and the days are counted back
    // from it: 11 March less 1 March is 10.
    EXPECT_EQ(ZobrazenaSplatnost(0, D(3, 11), D(3, 1), false).Dny, 10);
    EXPECT_EQ(ZobrazenaSplatnost(0, QDate(), D(3, 1), false).Rezim, TRezimSplatnosti::Zadny);
    // The same stored values as two lines above, with the issued flag on: the days stay 0 and the
    // mode Zadny, with no 10 counted from the date.
    const TSplatnost vystavena = ZobrazenaSplatnost(0, D(3, 11), D(3, 1), true);
    EXPECT_EQ(vystavena.Dny, 0);
    EXPECT_EQ(vystavena.Rezim, TRezimSplatnosti::Zadny);
}

// Each row gives a payment form and the invoice's direction, and expects the class of account
// offered, whether an account can be chosen, whether the symbols can be edited and whether the
// counter-party's account applies.
TEST(KSplatnostFakturyTest, WhatThePaymentFormAllowsOfTheAccountAndTheSymbols)
{
    struct Pripad {
        const char* Forma;
        bool Vydana;
        const char* Trida;
        bool Volit;
        bool Symboly;
        bool UcetProtistrany;
    };
    // The direction matters for SL: both rows offer the class OBSLDK, but the symbols can be
    // edited on the issued invoice and not on the received one. UC still names a class although no
    // account may be chosen.
    const Pripad pripady[] = {
        {"BP", true, "OBSLDKBU", true, true, true},    {"IN", false, "OBSLDKBU", true, true, true},
        {"HO", true, "OBSLDKPO", true, false, false},  {"SL", true, "OBSLDK", true, true, false},
        {"SL", false, "OBSLDK", true, false, false},   {"UC", true, "OBSLDK", false, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.Forma) + (p.Vydana ? " issued" : " received"));
        const TFormaUhrady f = PravidlaFormyUhrady(QLatin1String(p.Forma), p.Vydana);
        EXPECT_EQ(f.TridaUctu, QLatin1String(p.Trida));
        EXPECT_EQ(f.LzeVolitUcet, p.Volit);
        EXPECT_EQ(f.SymbolyEditovatelne, p.Symboly);
        EXPECT_EQ(f.UcetProtistrany, p.UcetProtistrany);
    }
}

// The viewer tests read and write through the fields of the viewer's dataset and not by typing
// into its controls. What they then check is how the viewer reacts to a changed field, whoever
// changed it.
class FakturaViewerTest : public NovyObjektTest {
protected:
    // The base fixture is set up first and RegistrujDoklady runs after it, so both are done before
    // a test body opens its first viewer.
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujDoklady();
    }

    // An empty string comes back for a NULL value and also for a field the dataset lacks. A test
    // that expects an empty string therefore has to name a field that exists.
    static QString Pole(TFmView& prohlizec, const char* jmeno)
    {
        const TField* pole = prohlizec.QueObjekt()->FindField(QLatin1String(jmeno));
        return pole && !pole->IsNull() ? pole->AsString() : QString();
    }

    // A null QVariant clears the field to NULL; another value is assigned. The tests call this
    // while the viewer inserts or edits, since the field belongs to the open record.
    static void Nastav(TFmView& prohlizec, const char* jmeno, const QVariant& hodnota)
    {
        TField* pole = prohlizec.QueObjekt()->FieldByName(QLatin1String(jmeno));
        if (hodnota.isNull())
            pole->Clear();
        else
            pole->SetAsVariant(hodnota);
    }

    // NULL gives an invalid QDate. The time of day is dropped, so the comparisons in the tests are
    // by whole days.
    static QDate Datum(TFmView& prohlizec, const char* jmeno)
    {
        const TField* pole = prohlizec.QueObjekt()->FieldByName(QLatin1String(jmeno));
        return pole->IsNull() ? QDate() : pole->AsDateTime().date();
    }

    // A new organisation of the demo firm; with a unit ("OBSUOJ") of it.
    static QString Organizace(const QString& nazev)
    {
        // The id comes back as text: it can be compared with Pole directly and put into SQL, and
        // is converted with toLongLong where a number is needed.
        return NovyObjekt(QStringLiteral("OBSUOR"), nazev);
    }
};

// Opens four new viewers one after another and looks at the fields before anything is saved. Each
// insert is ended by the cancel action, so the next viewer starts without an open edit behind it.
TEST_F(FakturaViewerTest, ANewInvoiceOfEitherKindStartsWithItsDefaults)
{
    QPointer<TFmView> vydana = OtevriNovy(QStringLiteral("OBDODDPR"));
    // A wrong viewer class has to stop the test here, because the lines below use the pointer
    // without another check. The messages collected so far are printed as the likely reason.
    ASSERT_TRUE(qobject_cast<TFmViewDoklFakVyd*>(vydana.data())) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(Vklada(vydana));
    EXPECT_TRUE(dynamic_cast<TKWQueryFaktVyd*>(vydana->QueObjekt()));
    EXPECT_EQ(Pole(*vydana, "STRANA_PAROV_DOKLA"), QStringLiteral("M"));
    EXPECT_EQ(Pole(*vydana, "DPH_TYPPLN_DOKLA"), QStringLiteral("U"));
    EXPECT_EQ(Pole(*vydana, "UCEL_DODAV_DOKLA"), QStringLiteral("PR"));
    // The expectation follows the firm's own VAT setting, so the agenda flag and the group's title
    // are checked correctly for a VAT payer as well as for a firm outside VAT.
    const bool platce = TDbZakl::Current().GlobInfo().PlatceDph();
    EXPECT_EQ(vydana->QueObjekt()->FieldByName(QStringLiteral("DPH_AGENDA_DOKLA"))->AsBoolean(), platce);
    EXPECT_EQ(qobject_cast<TFmViewDoklFakVyd*>(vydana.data())->GrpDatumyDph()->title(),
              platce ? QStringLiteral("Datumy, DPH") : QStringLiteral("Datumy"));
    // The date of the accounting event names its part period.
    auto* datVzniku = vydana->findChild<TKDBEdit*>(QStringLiteral("DBDAT_VZNIK_OBJCT"));
    ASSERT_TRUE(datVzniku);
    // The expected period is looked up by the start of the event's day. The lookup may find none,
    // and then the tool tip has to end in three question marks.
    const TKDilciUcObdobi* dnes = TDbZakl::Current().GlobInfo().SeznamObdobi()->DejDilciObdobiKDatu(
        FromQDateTime(Datum(*vydana, "DAT_VZNIK_OBJCT").startOfDay()));
    EXPECT_EQ(datVzniku->toolTip(),
              QStringLiteral("Účetní období: ") + (dnes ? dnes->Nazev : QStringLiteral("???")));
    // The recipient is a contact until it is typed by hand.
    auto* fv = qobject_cast<TFmViewDoklFakVyd*>(vydana.data());
    // Button 0 is the contact and button 2 the text typed by hand. isVisibleTo asks whether the
    // control would show if the viewer did, so the check holds even when the window itself is not
    // on screen.
    EXPECT_EQ(fv->UrceniPrijemce()->checkedId(), 0);
    EXPECT_TRUE(fv->CmbPrijemce()->isVisibleTo(fv));
    EXPECT_FALSE(fv->EdPrijemceText()->isVisibleTo(fv));
    // A real click runs the same path as the user's: the field gets the letter R and the combo
    // gives way to the text edit.
    fv->UrceniPrijemce()->button(2)->click();
    EXPECT_EQ(Pole(*vydana, "URCENI_PRIJEMCE_PRODE"), QStringLiteral("R"));
    EXPECT_FALSE(fv->CmbPrijemce()->isVisibleTo(fv));
    EXPECT_TRUE(fv->EdPrijemceText()->isVisibleTo(fv));
    vydana->Akce().ActCancelObjekt->trigger();

    QPointer<TFmView> prijata = OtevriNovy(QStringLiteral("OBDODDNA"));
    ASSERT_TRUE(qobject_cast<TFmViewDoklFakPrij*>(prijata.data())) << Zpravy().join(u'\n').toStdString();
    ASSERT_TRUE(Vklada(prijata));
    EXPECT_EQ(Pole(*prijata, "STRANA_PAROV_DOKLA"), QStringLiteral("D"));
    EXPECT_EQ(Pole(*prijata, "DPH_TYPPLN_DOKLA"), QStringLiteral("P"));
    // A received invoice starts with today as its due date, so the field is filled before the user
    // enters days or a date.
    EXPECT_EQ(Datum(*prijata, "DAT_SPLAT_PARDO"), QDate::currentDate());
    EXPECT_EQ(Pole(*prijata, "ZPUS_DOPR_DADOK"), QStringLiteral("ODB"));
    EXPECT_EQ(Pole(*prijata, "UCEL_DODAV_DOKLA"), QStringLiteral("NA"));
    prijata->Akce().ActCancelObjekt->trigger();

    // An internal document made from a contact is the contact's.
    const QString kontakt = Organizace(QStringLiteral("Kontakt interního dokladu s.r.o."));
    // The request gets the address of this local object, so it has to live at least through the
    // opening of the viewer.
    TKDatObjekt master = Objekt(kontakt);
    QPointer<TFmView> interni = OtevriNovy(QStringLiteral("OBDOIN"), kzp_Novy,
                                           [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); });
    ASSERT_TRUE(qobject_cast<TFmViewDoklObecny*>(interni.data()) && Vklada(interni)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*interni, "ID_ACTOR_DOKLA"), kontakt);
    interni->Akce().ActCancelObjekt->trigger();

    // A document made from another document takes its date and the
    // counter-party's number; its rows wait until it is stored.
    const QString zdroj = Hodnota("SELECT CREATE_OBJCT('OBDOIN', 'Zdrojový doklad')");
    // A fixed past date and a number of its own make the copy recognisable: had the new document
    // kept its own defaults, neither 15 March 2026 nor VC-77 would appear in it.
    Pg(QStringLiteral("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2026-03-15' WHERE ID_OBJCT = %1; "
                      "UPDATE TDOKLA SET VASE_CISLO_DOKLA = 'VC-77' WHERE ID_DOKLA = %1")
           .arg(zdroj));
    TKDatObjekt zdrojovy = Objekt(zdroj);
    QPointer<TFmView> odvozeny = OtevriNovy(QStringLiteral("OBDOIN"), kzp_Novy,
                                            [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&zdrojovy); });
    ASSERT_TRUE(odvozeny && Vklada(odvozeny)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Datum(*odvozeny, "DAT_VZNIK_OBJCT"), QDate(2026, 3, 15));
    EXPECT_EQ(Pole(*odvozeny, "VASE_CISLO_DOKLA"), QStringLiteral("VC-77"));
    auto* doklad = qobject_cast<TFmViewDokl*>(odvozeny.data());
    ASSERT_TRUE(doklad);
    // The message quotes the caption of the detail tab, so the expected text takes the caption
    // from the tab itself instead of repeating it here.
    const QString detail = doklad->PgCtrViewObjct()->tabText(doklad->PgCtrViewObjct()->indexOf(doklad->TabShDetail()));
    // Earlier messages are dropped first, because the comparison below is with the whole list and
    // has to contain just what the page switch caused.
    VymazZpravy();
    doklad->PgCtrViewObjct()->setCurrentWidget(doklad->TabShObsah());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Dokud nebude doklad uložen, nelze zadávat řádky.\r\nPřejděte na kartu %1, "
                                                   "vyplňte potřebné údaje a doklad uložte.")
                                        .arg(detail)});
    odvozeny->Akce().ActCancelObjekt->trigger();
}

// Drives the rules of KSplatnostFaktury through a live viewer: a write to one field has to update
// its counterpart. Two saves then show what reaches the database in each mode.
TEST_F(FakturaViewerTest, TheDueDateFollowsTheDaysOrTheDateAndOnlyTheEnteredOneIsStored)
{
    QPointer<TFmView> okno = OtevriNovy(QStringLiteral("OBDODDPR"));
    auto* prohlizec = qobject_cast<TFmViewDoklFakVyd*>(okno.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec));
    // The base day is read from the new invoice, and the expected dates are counted from it and
    // not from a fixed date.
    const QDate den = Datum(*prohlizec, "DAT_VZNIK_OBJCT");
    ASSERT_TRUE(den.isValid());
    // With the letter U the base is the document date, so changing DAT_VZNIK_OBJCT below is a move
    // of the base.
    Nastav(*prohlizec, "ZAKL_SPLAT_DADOK", QStringLiteral("U"));
    Nastav(*prohlizec, "SPLAT_DADOK", 14);
    EXPECT_EQ(Datum(*prohlizec, "DAT_SPLAT_PARDO"), den.addDays(14));
    EXPECT_EQ(prohlizec->RezimSplatnosti(), TRezimSplatnosti::Dny);
    // The base moves by one day while the days rule: the 14 days stay, and the due date becomes 1
    // + 14 = 15 days after the original day.
    Nastav(*prohlizec, "DAT_VZNIK_OBJCT", QDateTime(den.addDays(1), QTime()));
    EXPECT_EQ(Datum(*prohlizec, "DAT_SPLAT_PARDO"), den.addDays(15));

    // The base is now den + 1, so a due date of den + 31 is 30 days away. Writing the date also
    // makes it the entered half.
    Nastav(*prohlizec, "DAT_SPLAT_PARDO", QDateTime(den.addDays(31), QTime()));
    EXPECT_EQ(Pole(*prohlizec, "SPLAT_DADOK"), QStringLiteral("30"));
    EXPECT_EQ(prohlizec->RezimSplatnosti(), TRezimSplatnosti::Datum);
    // Back on the original day the entered date stays at den + 31 and the days grow from 30 to 31.
    Nastav(*prohlizec, "DAT_VZNIK_OBJCT", QDateTime(den, QTime()));
    EXPECT_EQ(Pole(*prohlizec, "SPLAT_DADOK"), QStringLiteral("31"));
    EXPECT_EQ(Datum(*prohlizec, "DAT_SPLAT_PARDO"), den.addDays(31));

    // A due date before the base shows red days.
    Nastav(*prohlizec, "DAT_SPLAT_PARDO", QDateTime(den.addDays(-3), QTime()));
    EXPECT_EQ(Pole(*prohlizec, "SPLAT_DADOK"), QStringLiteral("-3"));
    EXPECT_TRUE(prohlizec->EdDny()->styleSheet().contains(QLatin1String("red")));
    // This is the last entry before the save, so the invoice is stored in the date mode. It also
    // shows that the red style goes away once the days are positive again.
    Nastav(*prohlizec, "DAT_SPLAT_PARDO", QDateTime(den.addDays(20), QTime()));
    EXPECT_FALSE(prohlizec->EdDny()->styleSheet().contains(QLatin1String("red")));

    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Faktura se splatností datem"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // The invoice's tables share one id, which is why ID_PARDO is joined to ID_DADOK. In the date
    // mode the days are stored as zero or NULL, which coalesce makes the same, and the date is den
    // + 20.
    EXPECT_EQ(Hodnota("SELECT coalesce(SPLAT_DADOK, 0) || '/' || DAT_SPLAT_PARDO::date FROM TDADOK, TPARDO "
                      "WHERE ID_DADOK = $1 AND ID_PARDO = ID_DADOK",
                      {id.toLongLong()}),
              QStringLiteral("0/") + den.addDays(20).toString(Qt::ISODate));

    // Entered as days, the date is not stored; browsing shows it counted.
    prohlizec->Akce().KActQueEditObjekt->trigger();
    // Writing the days turns the mode round: the 20-day date stored before has to disappear from
    // the database, not stay beside the new 10 days.
    Nastav(*prohlizec, "SPLAT_DADOK", 10);
    prohlizec->Akce().ActSaveObjekt->trigger();
    // The dataset returns to browsing after a successful save. Without this stop a refused save
    // would show up below as a puzzling difference in the stored values.
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT SPLAT_DADOK || '/' || coalesce(DAT_SPLAT_PARDO::text, 'null') FROM TDADOK, TPARDO "
                      "WHERE ID_DADOK = $1 AND ID_PARDO = ID_DADOK",
                      {id.toLongLong()}),
              QStringLiteral("10/null"));
    // The labels are what the user sees while browsing. The stored date is NULL, so the date shown
    // has to come from the base plus the 10 days.
    EXPECT_EQ(prohlizec->LbDny()->text(), QStringLiteral("10"));
    EXPECT_EQ(prohlizec->LbDatSplat()->text(), den.addDays(10).toString(QStringLiteral("d.M.yyyy")));
}

// Walks one unsaved invoice through the forms BP, HO, SL and UC. The order matters, because each
// step starts from the fields that the previous form left filled.
TEST_F(FakturaViewerTest, ThePaymentFormSwitchesTheAccountClassAndClearsWhatItDoesNotAllow)
{
    // Gives the organisation a default cash account, so that the switch to HO below has a known id
    // to expect.
    Pg(QStringLiteral("UPDATE TVLORG SET ID_DFLT_CASH_VLORG = (SELECT min(ID_SLPOK) FROM TSLPOK)"));
    QPointer<TFmView> okno = OtevriNovy(QStringLiteral("OBDODDPR"));
    auto* prohlizec = qobject_cast<TFmViewDoklFakVyd*>(okno.data());
    ASSERT_TRUE(prohlizec && Vklada(prohlizec));
    Nastav(*prohlizec, "FORMA_UHR_PARDO", QStringLiteral("BP"));
    EXPECT_EQ(prohlizec->CmbPenKont()->KodTridy(), QStringLiteral("OBSLDKBU"));
    EXPECT_FALSE(prohlizec->EdKonsSymbol()->ReadOnly());
    // The three fields are filled while the form allows them; otherwise their being empty after
    // the next switch would prove nothing.
    Nastav(*prohlizec, "KONS_PARDO", QStringLiteral("0308"));
    Nastav(*prohlizec, "SPES_PARDO", QStringLiteral("77"));
    Nastav(*prohlizec, "CISLO_BANUC_PARDO", QStringLiteral("123456789"));

    // Cash changes several things at once: the class of accounts offered, the symbols locked and
    // emptied, the counter-party's account emptied and the cash default filled in.
    Nastav(*prohlizec, "FORMA_UHR_PARDO", QStringLiteral("HO"));
    EXPECT_EQ(prohlizec->CmbPenKont()->KodTridy(), QStringLiteral("OBSLDKPO"));
    EXPECT_TRUE(prohlizec->EdKonsSymbol()->ReadOnly());
    for (const char* jmeno : {"KONS_PARDO", "SPES_PARDO", "CISLO_BANUC_PARDO"})
        EXPECT_EQ(Pole(*prohlizec, jmeno), QString()) << jmeno;
    EXPECT_EQ(Pole(*prohlizec, "ID_DFLT_PEN_KONT_PARDO"), Hodnota("SELECT ID_DFLT_CASH_VLORG FROM TVLORG"));

    // A slip carries the symbols: they stay editable on any money account.
    Nastav(*prohlizec, "FORMA_UHR_PARDO", QStringLiteral("SL"));
    EXPECT_EQ(prohlizec->CmbPenKont()->KodTridy(), QStringLiteral("OBSLDK"));
    EXPECT_FALSE(prohlizec->EdKonsSymbol()->ReadOnly());
    // UC allows no money account at all: the combo is disabled and the account left by the earlier
    // forms is cleared.
    Nastav(*prohlizec, "FORMA_UHR_PARDO", QStringLiteral("UC"));
    EXPECT_FALSE(prohlizec->CmbPenKont()->isEnabled());
    EXPECT_EQ(Pole(*prohlizec, "ID_DFLT_PEN_KONT_PARDO"), QString());
    prohlizec->Akce().ActCancelObjekt->trigger();
}

// The user picks a unit, not the organisation. The viewer has to find the organisation through the
// unit's link and fill both counter-party fields, while the unit stays in its own field.
TEST_F(FakturaViewerTest, AUnitChosenAsRecipientOrIssuerBringsItsOrganisationAsTheCounterParty)
{
    const QString organizace = Organizace(QStringLiteral("Mateřská a.s."));
    const QString jednotka = NovyObjekt(QStringLiteral("OBSUOJ"), QStringLiteral("Pobočka Brno"));
    // Ties the unit to its organisation. The counter-party expected below is the other end of this
    // link.
    Vazba(130, jednotka, organizace);
    // The bank account may already be known, hence ON CONFLICT. The second statement makes it the
    // organisation's default one by STD_SUBUC, and its number is what the issued invoice is
    // expected to take.
    Pg(QStringLiteral("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC) VALUES ('0100', '4455667788') ON CONFLICT DO NOTHING; "
                      "INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC, STD_SUBUC) "
                      "VALUES (%1, '0100', '4455667788', true)")
           .arg(organizace));

    struct Pripad {
        const char* Trida;
        const char* PoleJednotky;
    };
    // The unit sits in a different field by direction: the recipient on an issued invoice, the
    // issuer on a received one.
    for (const Pripad& p : {Pripad{"OBDODDPR", "ID_PRIJEMCE_PRODE"}, Pripad{"OBDODDNA", "ID_VYDEJCE_NAKUP"}}) {
        SCOPED_TRACE(p.Trida);
        QPointer<TFmView> prohlizec = OtevriNovy(QLatin1String(p.Trida));
        ASSERT_TRUE(prohlizec && Vklada(prohlizec));
        // The counter-party is emptied first, so that a value found there afterwards must have
        // come from the unit.
        Nastav(*prohlizec, "ID_ACTOR_OBJCT", QVariant());
        Nastav(*prohlizec, p.PoleJednotky, jednotka.toLongLong());
        EXPECT_EQ(Pole(*prohlizec, "ID_ACTOR_OBJCT"), organizace) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(Pole(*prohlizec, "ID_ACTOR_DOKLA"), organizace);
        EXPECT_EQ(Pole(*prohlizec, p.PoleJednotky), jednotka);
        // The account number follows the organisation on the issued invoice alone; on the received
        // one the field stays empty.
        EXPECT_EQ(Pole(*prohlizec, "CISLO_BANUC_PARDO"),
                  QLatin1String(p.Trida) == QLatin1String("OBDODDPR") ? QStringLiteral("4455667788") : QString());
        prohlizec->Akce().ActCancelObjekt->trigger();
    }
}

// Saves one invoice for a counter-party without a balance and one for a counter-party the firm
// owes, and compares the titles of the dialogs that appeared, in their order.
TEST_F(FakturaViewerTest, TheFirstSaveAsksAboutTheCounterPartysBalanceOnlyWhenThereIsOne)
{
    const QString dluzny = Organizace(QStringLiteral("Věřitel s.r.o."));
    const QString cisty = Organizace(QStringLiteral("Bez dluhů s.r.o."));
    // The firm owes the first one for a received invoice of yesterday.
    const QString nakup = Hodnota("SELECT CREATE_OBJCT('OBDODDNA', 'Nákup od věřitele')");
    // Builds a debt by hand: the account kinds, a received invoice on account 321 for the
    // creditor, and its amounts of -1210 dated yesterday. The pairing row is inserted only when
    // missing, so the update after it has a row to change.
    Pg(QStringLiteral("UPDATE TUROZS SET DRUH_UROZS = CASE UCET_UROZS WHEN '311' THEN 'POH' WHEN '321' THEN 'ZAV' "
                      "ELSE DRUH_UROZS END; "
                      "UPDATE TDOKLA SET ID_ACTOR_DOKLA = %1, STRANA_PAROV_DOKLA = 'M', UCET_MD_DOKLA = '321' "
                      "WHERE ID_DOKLA = %2; "
                      "INSERT INTO TPARDO (ID_PARDO) VALUES (%2) ON CONFLICT DO NOTHING; "
                      "UPDATE TPARDO SET CASTKA_P_NM_PARDO = -1210, CASTKA_A_NM_PARDO = -1210 WHERE ID_PARDO = %2; "
                      "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = localtimestamp - interval '1 day' WHERE ID_OBJCT = %2")
           .arg(dluzny, nakup));

    struct Pripad {
        const char* Nazev;
        QString Odberatel;
        bool Dotaz;
    };
    for (const Pripad& p : {Pripad{"owed nothing", cisty, false}, Pripad{"owed", dluzny, true}}) {
        SCOPED_TRACE(p.Nazev);
        QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBDODDPR"));
        ASSERT_TRUE(prohlizec && Vklada(prohlizec));
        Nastav(*prohlizec, "ID_ACTOR_OBJCT", p.Odberatel.toLongLong());
        QStringList titulky;
        QString text;
        // Runs for each dialog shown. The titles are collected from all of them, the label texts
        // from the first one only, which is the balance question when there is a debt.
        runner->OnZobrazeno = [&](QDialog& okno) {
            titulky << okno.windowTitle();
            if (titulky.size() == 1)
                for (const QLabel* label : okno.findChildren<QLabel*>())
                    text += label->text();
        };
        // Answers are queued in the order the dialogs come: the balance question first, then the
        // choice of procedure. Swapped, the cancel would land on the balance question.
        if (p.Dotaz)
            runner->PridejOdpoved({mrOk, 0});
        // How the content is entered is asked after the balance; here left.
        runner->PridejOdpoved({mrCancel});
        const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Faktura ") + QLatin1String(p.Nazev));
        // The hook holds references to the local titulky and text, so it has to be taken off
        // before they go out of scope at the end of this pass.
        runner->OnZobrazeno = nullptr;
        // Cancelling the choice of procedure does not undo the save: the invoice still has an id.
        EXPECT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
        const QStringList ocekavane = p.Dotaz ? QStringList{QStringLiteral("Kontrola závazků"), QStringLiteral("Volba postupu")}
                                              : QStringList{QStringLiteral("Volba postupu")};
        EXPECT_EQ(titulky, ocekavane);
        if (p.Dotaz) {
            EXPECT_TRUE(text.contains(QStringLiteral("jsou evidovány"))) << text.toStdString();
            // Ordinary and no-break spaces are removed, so the check does not depend on how
            // thousands are separated: 1 210,00 and 1210,00 compare alike. The debt is held as
            // -1210 and shown without the sign.
            text.remove(QRegularExpression(QStringLiteral("[\\s\\x{00a0}]")));
            EXPECT_TRUE(text.contains(QStringLiteral("závazkyvcelkovévýši1210,00"))) << text.toStdString();
        }
        // Zero answers left means that each queued answer met its dialog.
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    }
}

// After a new invoice's first save the user chooses how its content is
// entered: the plain row opens the content page and its row editor, and the
// next new invoice offers that choice first.
TEST_F(FakturaViewerTest, TheFirstSaveLeadsIntoTheContentTheWayTheUserChose)
{
    QStringList volby;
    QString vybrana;
    // The row editor also goes through the runner, so the hook skips other titles. It records the
    // choices offered and the one preselected at the moment of showing, before the queued answer
    // is applied.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (okno.windowTitle() != QLatin1String("Volba postupu"))
            return;
        // The list is emptied for each showing, so it holds the choices of the latest dialog and
        // not those of two dialogs together.
        volby.clear();
        for (const QRadioButton* volba : okno.findChildren<QRadioButton*>()) {
            volby << volba->text();
            if (volba->isChecked())
                vybrana = volba->text();
        }
    };
    QPointer<TFmView> prvni = OtevriNovy(QStringLiteral("OBDODDPR"));
    ASSERT_TRUE(prvni && Vklada(prvni));
    // The second number is the index of the choice, counted from zero: 1 is the plain row, the
    // second of the three choices checked below.
    runner->PridejOdpoved({mrOk, 1});
    runner->PridejOdpoved({mrCancel}); // the row editor
    // Questions of the message kind are answered through interaction and not through the runner's
    // queue, so this one does not count among the answers left.
    interaction->AnswerMessage(mrNo);    // and its pre-contations, left unsaved
    EXPECT_FALSE(UlozPodNazvem(*prvni, QStringLiteral("Faktura s řádkem")).isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(volby, (QStringList{QStringLiteral("Zadávat obsah - volbou produktu"), QStringLiteral("Zadávat obsah - běžným řádkem"),
                                  QStringLiteral("Zadávat obsah - položkami z jiného dokladu")}));
    // The first time the product choice is preselected, although the answer then takes the plain
    // row. The difference shows that the later preselection comes from the user's choice.
    EXPECT_EQ(vybrana, QStringLiteral("Zadávat obsah - volbou produktu"));
    auto* doklad = qobject_cast<TFmViewDokl*>(prvni.data());
    ASSERT_TRUE(doklad);
    EXPECT_EQ(doklad->PgCtrViewObjct()->currentWidget(), doklad->TabShObsah());
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0) << "the row editor was opened";
    // The first viewer is closed before the second invoice, whose dialog should start from the
    // remembered choice alone.
    ZavriProhlizece();

    QPointer<TFmView> druha = OtevriNovy(QStringLiteral("OBDODDPR"));
    ASSERT_TRUE(druha && Vklada(druha));
    // This answer is just a way out of the dialog: the hook has already noted the preselected
    // choice when the dialog appeared.
    runner->PridejOdpoved({mrCancel});
    EXPECT_FALSE(UlozPodNazvem(*druha, QStringLiteral("Faktura další")).isEmpty());
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(vybrana, QStringLiteral("Zadávat obsah - běžným řádkem"));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

// The payable is stored on the credit side with a minus, and the viewer has to show it without
// one. The second half changes the due date in the database under the open viewer.
TEST_F(FakturaViewerTest, AStoredReceivedInvoiceShowsItsPayablePositiveAndTheDaysPastMaturity)
{
    const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDNA', 'Přijatá po splatnosti')");
    // The invoice is for 500 with 200 still to pay, both stored negative, and it was due five days
    // ago. Hence the 500,00, the red 200,00 and the 5 days past maturity below.
    Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'D', VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1; "
                      "INSERT INTO TPARDO (ID_PARDO) VALUES (%1) ON CONFLICT DO NOTHING; "
                      "UPDATE TPARDO SET CASTKA_POC_PARDO = -500, CASTKA_AKT_PARDO = -200, "
                      "DAT_SPLAT_PARDO = current_date - 5 WHERE ID_PARDO = %1")
           .arg(id));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDoklFakPrij*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->LbCelkem()->text(), QStringLiteral("500,00"));
    EXPECT_EQ(prohlizec->LbUhradit()->text(), QStringLiteral("200,00"));
    EXPECT_TRUE(prohlizec->LbUhradit()->styleSheet().contains(QLatin1String("red")));
    EXPECT_EQ(prohlizec->LbDnySplat()->text(), QStringLiteral("5"));
    EXPECT_EQ(prohlizec->LbDnySplatPopis()->text(), QStringLiteral("Po splatnosti dní"));
    EXPECT_FALSE(prohlizec->EdCastkaOrig()->isVisibleTo(prohlizec));

    // Before maturity the days are counted down.
    Pg(QStringLiteral("UPDATE TPARDO SET DAT_SPLAT_PARDO = current_date + 3 WHERE ID_PARDO = %1").arg(id));
    // The test does not refresh the viewer itself; the viewer picks up the change some time after
    // the update, so the caption is waited for. Once it has changed, the number of days is read
    // directly.
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->LbDnySplatPopis()->text() == QStringLiteral("Zbývá dní"); }))
        << prohlizec->LbDnySplatPopis()->text().toStdString();
    EXPECT_EQ(prohlizec->LbDnySplat()->text(), QStringLiteral("3"));
}

// Checks the server's choice of an organisation's default account, and then the total and the
// account list that the viewers build from stored rows.
TEST_F(FakturaViewerTest, TheServerGivesTheDefaultAccountAndThePairedAmountBySide)
{
    const QString firma = Organizace(QStringLiteral("Účty s.r.o."));
    // An organisation without an account gives an empty number and not an error.
    EXPECT_EQ(KFaktury::DfltUcetSubjektu(Session(), firma).Cislo, QString());
    // The default account is the second of the two, so a result of 222/0800 must come from the
    // STD_SUBUC mark and not from the order of insertion.
    Pg(QStringLiteral("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC) VALUES ('0300', '111'), ('0800', '222') "
                      "ON CONFLICT DO NOTHING; "
                      "INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC, STD_SUBUC) "
                      "VALUES (%1, '0300', '111', false), (%1, '0800', '222', true)")
           .arg(firma));
    const KFaktury::TUcetSubjektu ucet = KFaktury::DfltUcetSubjektu(Session(), firma);
    EXPECT_EQ(ucet.Cislo + u'/' + ucet.Swift, QStringLiteral("222/0800"));

    // Not issued, an invoice pairs what its rows hold: the receivable on
    // the debit side positive, the payable on the credit side negative.
    struct Pripad {
        const char* Trida;
        const char* Strana;
        const char* Celkem;
    };
    // Both kinds expect the same text, because the viewers show the amount without the side's
    // sign: 1000 of base and 210 of VAT make 1210,00.
    for (const Pripad& p : {Pripad{"OBDODDPR", "M", "1210,00"}, Pripad{"OBDODDNA", "D", "1210,00"}}) {
        SCOPED_TRACE(p.Trida);
        const QString id = Hodnota("SELECT CREATE_OBJCT($1, 'Faktura s řádkem')", {QString::fromLatin1(p.Trida)});
        Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = '%2' WHERE ID_DOKLA = %1; "
                          "INSERT INTO TPARDO (ID_PARDO) VALUES (%1) ON CONFLICT DO NOTHING; "
                          "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, "
                          "CASTKA_D_NM_DOKOB) VALUES (%1, 1000, 210, 1000, 210)")
               .arg(id, QLatin1String(p.Strana)));
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        TFmView* prohlizec = Prohlizec(id);
        ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
        // One of the two casts succeeds by the class opened. The pointer that is set then selects
        // the label holding the total, as the two viewers name it differently.
        auto* vydana = qobject_cast<TFmViewDoklFakVyd*>(prohlizec);
        auto* prijata = qobject_cast<TFmViewDoklFakPrij*>(prohlizec);
        ASSERT_TRUE(vydana || prijata);
        QString text = vydana ? vydana->LbCelkemPocZust()->text() : prijata->LbCelkem()->text();
        // Digits, the comma and the minus are kept. Separators and the currency do not matter, but
        // a payable shown as negative would still fail.
        text.remove(QRegularExpression(QStringLiteral("[^0-9,-]")));
        EXPECT_EQ(text, QLatin1String(p.Celkem));
        if (!vydana)
            continue;
        // "Další detaily" is made when first shown; its customer's account
        // lists the customer's accounts, the default first.
        EXPECT_FALSE(vydana->EdHmotnostBrutto());
        // The invoice gets the account 111, which is not the customer's default. So the list can
        // show 222 first while 111 stays the current one.
        Pg(QStringLiteral("UPDATE TPRODE SET ID_ODBERATEL_PRODE = %2 WHERE ID_PRODE = %1; UPDATE TPARDO SET "
                          "CISLO_BANUC_PARDO = '111', SWIFT_BANUC_PARDO = '0300' WHERE ID_PARDO = %1")
               .arg(id, firma));
        // The database was changed behind the viewer, so it is reread before the page is made and
        // its controls first take their values.
        vydana->QueObjekt()->Refresh();
        // Showing the page creates its controls: EdHmotnostBrutto was null just above and has to
        // exist after this.
        vydana->PgCtrViewObjct()->setCurrentWidget(vydana->TabShDalsiDetaily());
        auto* ucty = vydana->findChild<TKDBComboBanUcet*>(QStringLiteral("DBCISLO_BANUC_PARDO"));
        ASSERT_TRUE(ucty && vydana->EdHmotnostBrutto());
        EXPECT_EQ(ucty->currentText(), QStringLiteral("111"));
        vydana->QueObjekt()->Edit();
        QStringList polozky;
        // The bank codes run parallel to the combo's items, so the same index gives both halves.
        // The entry for no choice comes first, with the bank code 0.
        for (int i = 0; i < ucty->count(); ++i)
            polozky << ucty->itemText(i) + u'/' + ucty->Swifty().value(i);
        EXPECT_EQ(polozky.join(u' '), QStringLiteral("<Není zvoleno>/0 222/0800 111/0300"));
        EXPECT_EQ(ucty->currentText(), QStringLiteral("111"));
        vydana->QueObjekt()->Cancel();
    }
}

// The approval asks, switches on the server and back; a user without the
// activity is refused by the server and the invoice stays as it was.
// An invoice made for an order takes the order's recipient and is not
// linked to the order; one made for a contract is linked to the contract's
// item, and a link the server refuses leaves the save as it is. The VAT
// period is a combo of the periods on both kinds, and "Další detaily" shows
// the gross weight of the billed stock items.
TEST_F(FakturaViewerTest, AnInvoiceForAnOrderOrAContractItsVatPeriodAndItsWeight)
{
    const QString prijemce = Organizace(QStringLiteral("Příjemce objednávky s.r.o."));
    const QString objednavka = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka k fakturaci"));
    // The order's recipient is stored before the order is used as a master, since the new invoice
    // should start with it.
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_PRIJEMCE_SMLOU = %1 WHERE ID_SMLOU = %2").arg(prijemce, objednavka));
    TKDatObjekt masterObjednavka = Objekt(objednavka);
    QPointer<TFmView> okno = OtevriNovy(QStringLiteral("OBDODDPR"), kzp_Novy,
                                        [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&masterObjednavka); });
    auto* vydana = qobject_cast<TFmViewDoklFakVyd*>(okno.data());
    ASSERT_TRUE(vydana && Vklada(vydana)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*vydana, "ID_PRIJEMCE_PRODE"), prijemce);

    // The VAT period's combo follows its field both ways.
    auto* obdobi = vydana->findChild<TKDBComboDphObdobi*>(QStringLiteral("DBIDI_DPHOB_DOKLA"));
    ASSERT_TRUE(obdobi);
    const QString prvni = Hodnota("SELECT min(IDI_DPHOB) FROM TDPHOB");
    // The smallest period id is used as a period that surely exists. Writing the field has to move
    // the combo to the same period.
    Nastav(*vydana, "IDI_DPHOB_DOKLA", prvni.toInt());
    ASSERT_TRUE(obdobi->GetObdobi());
    EXPECT_EQ(QString::number(obdobi->GetObdobi()->Idi), prvni);
    // The combo is usable only when the firm is a VAT payer, so the expectation follows the
    // setting.
    EXPECT_EQ(obdobi->isEnabled(), TDbZakl::Current().GlobInfo().PlatceDph());
    const QString faktura = UlozPodNazvem(*vydana, QStringLiteral("Faktura k objednávce"));
    ASSERT_FALSE(faktura.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // Counts links between two objects whichever of them stands on side A or B, so a link stored
    // in the opposite direction cannot slip past the check.
    const auto spojeny = [](const QString& a, const QString& b) {
        return Hodnota("SELECT count(*) FROM TVAZBY WHERE $1 IN (ID_A_VAZBY, ID_B_VAZBY) AND $2 IN (ID_A_VAZBY, ID_B_VAZBY)",
                       {a.toLongLong(), b.toLongLong()}) != QLatin1String("0");
    };
    EXPECT_FALSE(spojeny(faktura, objednavka));

    // Two rows of a stock product billed: their units' weight.
    const QString produkt = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01'");
    ASSERT_FALSE(produkt.isEmpty());
    // One stock item of 2.5 per unit is billed in two rows of 3 and 1. That is 4 units, so both
    // the viewer and the server function have to give 4 × 2.5 = 10.00.
    Pg(QStringLiteral("INSERT INTO TPRSKA (ID_PRSKA, HMOTNOST_PRSKA) VALUES (%2, 2.5) "
                      "ON CONFLICT (ID_PRSKA) DO UPDATE SET HMOTNOST_PRSKA = 2.5; "
                      "WITH v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV) "
                      "VALUES (%1, %2, 'Vážené zboží', 4) RETURNING ID_DOKOV) "
                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB) "
                      "SELECT %1, ID_DOKOV, m FROM v, (VALUES (3), (1)) AS x(m)")
           .arg(faktura, produkt));
    // The page is opened only after the rows are stored, because its weight has to include them.
    vydana->PgCtrViewObjct()->setCurrentWidget(vydana->TabShDalsiDetaily());
    // The expected text is made by FormatFloat, so it has the same decimal separator as the
    // viewer. The server's result below is compared with a point.
    EXPECT_EQ(vydana->EdHmotnostBrutto()->text(), FormatFloat(QStringLiteral("0.00"), 10.0));
    EXPECT_EQ(Hodnota("SELECT Dej_Hmot_Netto_Pro_Doklad($1, 'OBDODDPR')::numeric(18, 2)", {faktura.toLongLong()}),
              QStringLiteral("10.00"));
    vydana->close();

    QPointer<TFmView> prijata = OtevriNovy(QStringLiteral("OBDODDNA"), kzp_Novy,
                                           [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&masterObjednavka); });
    ASSERT_TRUE(prijata && Vklada(prijata));
    EXPECT_TRUE(prijata->findChild<TKDBComboDphObdobi*>(QStringLiteral("DBIDI_DPHOB_DOKLA")));
    Nastav(*prijata, "FORMA_UHR_PARDO", QStringLiteral("HO"));
    const QString nakup = UlozPodNazvem(*prijata, QStringLiteral("Přijatá k objednávce"));
    ASSERT_FALSE(nakup.isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(spojeny(nakup, objednavka));
    prijata->close();

    // Predmet picks the contract's item, the asset or the organisation; Vazba says whether the
    // link is expected. In the second case the missing link must not cost the user the saved
    // invoice.
    struct TPripad {
        const char* Popis;
        bool Predmet;
        bool Vazba;
    };
    const QString majetek = NovyObjekt(QStringLiteral("OBPRMJ"), QStringLiteral("Kopírka ve smlouvě"));
    for (const TPripad& p : {TPripad{"the contract's item", true, true},
                             TPripad{"an organisation as the item: refused, the save goes on", false, false}}) {
        SCOPED_TRACE(p.Popis);
        const QString smlouva = NovyObjekt(QStringLiteral("OBDMSMBE"), QStringLiteral("Smlouva o servisu"));
        const QString predmet = p.Predmet ? majetek : prijemce;
        Pg(QStringLiteral("UPDATE TSMLOU SET ID_PREDM_SMLOU = %1 WHERE ID_SMLOU = %2").arg(predmet, smlouva));
        TKDatObjekt masterSmlouva = Objekt(smlouva);
        QPointer<TFmView> servis = OtevriNovy(QStringLiteral("OBDODDPR"), kzp_Novy,
                                              [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&masterSmlouva); });
        ASSERT_TRUE(servis && Vklada(servis));
        const QString id = UlozPodNazvem(*servis, QStringLiteral("Faktura za servis"));
        ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
        // Each link is given as text: its kind, then the ids of sides A and B. The item has to
        // stand on side A and the invoice on side B. The save was already checked above, so a
        // refused link shows here only as a missing entry.
        EXPECT_EQ(Vazby(id).contains(QStringLiteral("243 %1 %2").arg(predmet, id)), p.Vazba) << Vazby(id).join(u'|').toStdString();
        servis->close();
    }
}

// Runs the activity as the user would and reads the approval from the database after each run, so
// the test sees the stored state and not what the activity believes.
TEST_F(FakturaViewerTest, ThePurchaseApprovalIsSwitchedAndRefusedWithoutTheActivity)
{
    const QString id = NovyObjekt(QStringLiteral("OBDODDNA"), QStringLiteral("Ke schválení"));
    const auto schvalen = [&] { return Hodnota("SELECT SCHVALEN_NAKUP FROM TNAKUP WHERE ID_NAKUP = $1", {id.toLongLong()}); };
    // Each run makes a new activity and points it at the invoice again, so nothing is carried over
    // from the previous run. The answers are queued before the start, because the question comes
    // during ExecuteCinnost.
    const auto spust = [&](std::deque<qint16> odpovedi) {
        TKActCinnostSchvalenNakup akce;
        EXPECT_TRUE(akce.AktObjekt()->Stabilizuj(id));
        VymazZpravy();
        dialog->Odpovedi = std::move(odpovedi);
        akce.ExecuteCinnost();
        return Zpravy();
    };
    // After No there is just the question, without a further message, and the stored value stays
    // f.
    EXPECT_EQ(spust({mrNo}), QStringList{QStringLiteral("Opravdu schválit?")});
    EXPECT_EQ(schvalen(), QStringLiteral("f"));
    spust({mrYes});
    EXPECT_EQ(schvalen(), QStringLiteral("t"));
    // The same activity asks the opposite question, because the invoice is approved by now. One
    // activity thus switches both ways.
    EXPECT_EQ(spust({mrYes}).value(0), QStringLiteral("Opravdu zrušit schválení?"));
    EXPECT_EQ(schvalen(), QStringLiteral("f"));

    // The second user gets past the question with Yes, but the stored value stays f and the
    // refusal appears among the messages.
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QStringList zpravy = spust({mrYes});
    EXPECT_EQ(schvalen(), QStringLiteral("f"));
    EXPECT_TRUE(zpravy.join(u'|').contains(QStringLiteral("Nemáte právo schvalovat nákup"))) << zpravy.join(u'|').toStdString();
}

// Reverse charge over a received invoice with one row of the basic rate:
// no target kind warns and makes nothing, one is taken, of two the user
// chooses; the row holds the VAT at the rate and a new run replaces it.
TEST_F(FakturaViewerTest, ReverseChargeRowsForNoneOneOrTwoCandidateKinds)
{
    const QString id = NovyObjekt(QStringLiteral("OBDODDNA"), QStringLiteral("Přenesená povinnost"));
    // The tax date and the VAT period agree, as the period is derived from the same day. The one
    // row has a base of 1000 and hangs on a VAT kind of the document, and from it the reverse
    // charge is counted.
    Pg(QStringLiteral("UPDATE TDOKLA SET DAT_PLNENI_DOKLA = '2026-03-15', IDI_DPHOB_DOKLA = Dej_IDI_Dphob('2026-03-15'), "
                      "OBLAST_URC_DOKLA = 'T' WHERE ID_DOKLA = %1; "
                      "WITH p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, NAZEV_DOKPU) "
                      "VALUES (%1, 'D', 7, 'DPH 21 %') RETURNING ID_DOKPU) "
                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB) "
                      "SELECT %1, ID_DOKPU, 1000, 1000 FROM p")
           .arg(id));
    // The activity is offered by its rule in each run, even when there is no kind to generate. The
    // lack of one is told only after the start.
    const auto spust = [&] {
        TKActCinnostGenRadkyRevers akce;
        EXPECT_TRUE(akce.AktObjekt()->Stabilizuj(id));
        EXPECT_TRUE(akce.GetEnabledPrava());
        VymazZpravy();
        akce.ExecuteCinnost();
        return Zpravy();
    };
    // The generated rows are told from the original by their zero base. Each gives its kind and
    // VAT amount; coalesce turns the NULL of an empty aggregate into an empty string, which
    // Pole-like comparisons can use.
    const auto radky = [&] {
        return Hodnota("SELECT coalesce(string_agg(p.IDI_DPHDR_DOKPU || ':' || b.CASTKA_DPH_DOKOB::numeric(18, 2), ',' "
                       "ORDER BY b.ID_DOKOB), '') FROM TDOKOB b JOIN TDOKPU p ON p.ID_DOKPU = b.ID_DOKPU_D_DOKOB "
                       "WHERE b.ID_DOKLA_DOKOB = $1 AND b.CASTKA_ZAKL_DOKOB = 0",
                       {id.toLongLong()});
    };
    const QString sazba = QStringLiteral("\"Základní sazba\"");

    EXPECT_EQ(spust(), QStringList{QStringLiteral("Není žádný cílový druh DPH v sazbě ") + sazba
                                   + QStringLiteral(", který by bylo možno generovat")});
    EXPECT_EQ(radky(), QString());

    // With a single candidate no dialog is expected. The row holds 21 % of the base: 1000 gives
    // 210.00.
    Pg(QStringLiteral("INSERT INTO TDPHDR (IDI_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, ZPUS_ZDAN_DPHDR, PRIZ_ODP_DPHDR, "
                      "UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR, NAZEV_DPHDR) VALUES "
                      "(901, 'P', 'T', 'Z', 'P', '343-121', '343-021', '10', 'Přenesení - stavební práce')"));
    EXPECT_EQ(spust(), QStringList{QStringLiteral("OK - řádek pro sazbu ") + sazba + QStringLiteral(" byl v dokladu vytvořen")});
    EXPECT_EQ(radky(), QStringLiteral("901:210.00"));

    // The second kind makes two candidates for the same rate, and then the activity has to ask.
    // The line numbers 10 and 11 come first in the choices offered.
    Pg(QStringLiteral("INSERT INTO TDPHDR (IDI_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, ZPUS_ZDAN_DPHDR, PRIZ_ODP_DPHDR, "
                      "UCET_MD_DPHDR, UCET_DAL_DPHDR, C_RADKU_DPHDR, NAZEV_DPHDR) VALUES "
                      "(902, 'P', 'X', 'Z', 'P', '343-121', '343-021', '11', 'Přenesení - zboží')"));
    QStringList nabidka;
    runner->OnZobrazeno = [&](QDialog& okno) {
        for (const QRadioButton* volba : okno.findChildren<QRadioButton*>())
            nabidka << volba->text();
    };
    // Index 1 takes the second choice, the kind 902.
    runner->PridejOdpoved({mrOk, 1});
    spust();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("10 - Přenesení - stavební práce"),
                                    QStringLiteral("11 - Přenesení - zboží")}));
    // The row of the kind 902 stands beside the one of 901 after this run, each with 210.00, in
    // the order in which they were made.
    EXPECT_EQ(radky(), QStringLiteral("901:210.00,902:210.00"));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
    // The two added kinds are taken away again, because as candidates they would change the number
    // of choices for the basic rate.
    Pg(QStringLiteral("DELETE FROM TDPHDR WHERE IDI_DPHDR IN (901, 902)"));
}

// Taxing an advance: only an issued one outside the VAT agenda and not
// settled, a received one only from a counter-party with a VAT number; a
// zero balance is told and opens no dialog.
TEST_F(FakturaViewerTest, AnAdvanceIsTaxedOnlyWhenIssuedUnsettledOutsideTheAgenda)
{
    const QString id = NovyObjekt(QStringLiteral("OBDOZLPR"), QStringLiteral("Záloha ke zdanění"));
    const QString dodavatel = Organizace(QStringLiteral("Zálohový dodavatel s.r.o."));
    // The advance starts issued, outside the agenda, unsettled and with a balance of 300. What it
    // lacks is the supplier's VAT number, so the first case fails for that reason alone.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, DPH_AGENDA_DOKLA = false, STRANA_PAROV_DOKLA = 'D', "
                      "ID_ACTOR_DOKLA = %2 WHERE ID_DOKLA = %1; INSERT INTO TPARDO (ID_PARDO) VALUES (%1) "
                      "ON CONFLICT DO NOTHING; UPDATE TPARDO SET CASTKA_AKT_PARDO = 300, VYROVNAN_PARDO = false "
                      "WHERE ID_PARDO = %1")
           .arg(id, dodavatel));
    TKActCinnostZdaneniZalohy akce;
    ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(id));
    // A query of its own stands in for a viewer's dataset: it joins the three parts by one id, and
    // the activity reads the fields it decides by from it.
    TKWQueryTridaDokla zaloha;
    zaloha.SetConnection(&Session());
    zaloha.SetKodTridy(QStringLiteral("OBDOZLPR"));
    zaloha.SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA, TPARDO where ID_OBJCT = :PAR_ID and "
                                         "ID_DOKLA = :PAR_ID and ID_PARDO = :PAR_ID"));
    zaloha.SetIdObjektu(id);
    // Applies the change, reopens the query so that it reads the new values, and hands it to the
    // activity before asking. Without the reopening the activity would decide by the previous
    // case. The markers are replaced by name, because QString::arg fills the lowest marker present
    // and a text with only %2 would get the wrong id.
    const auto povoleno = [&](const QString& zmena) {
        if (!zmena.isEmpty())
            Pg(QString(zmena).replace(QStringLiteral("%1"), id).replace(QStringLiteral("%2"), dodavatel));
        zaloha.Close();
        zaloha.Open();
        akce.ZmenaStavuObjektu(&zaloha);
        return akce.Povoleno();
    };
    struct TPripad {
        const char* Popis;
        const char* Zmena;
        bool Povoleno;
    };
    // The cases build on one another: each begins with what the previous one left. So the one in
    // the agenda first issues the advance again and the settled one first leaves the agenda, which
    // leaves one reason for each refusal. Their order must be kept.
    const TPripad pripady[] = {
        {"no VAT number of the supplier", "", false},
        {"with it", "INSERT INTO TVATNO (VATNO_VATNO, STAT_VATNO) VALUES ('CZ99887766', 'CZ'); "
                    "INSERT INTO TVATOR (ID_ORGAN_VATOR, VATNO_VATOR) VALUES (%2, 'CZ99887766')", true},
        {"not issued", "UPDATE TDOKLA SET VYSTAVEN_DOKLA = false WHERE ID_DOKLA = %1", false},
        {"in the VAT agenda", "UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, DPH_AGENDA_DOKLA = true WHERE ID_DOKLA = %1",
         false},
        {"settled", "UPDATE TDOKLA SET DPH_AGENDA_DOKLA = false WHERE ID_DOKLA = %1; "
                    "UPDATE TPARDO SET VYROVNAN_PARDO = true WHERE ID_PARDO = %1", false},
        {"open again", "UPDATE TPARDO SET VYROVNAN_PARDO = false WHERE ID_PARDO = %1", true},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(povoleno(QString::fromUtf8(p.Zmena)), p.Povoleno) << p.Popis;

    // A balance to tax opens the dialog; none is only told.
    runner->Odpovez(mrCancel);
    // The dialog is cancelled at once; it is enough that it was opened, which its title at the end
    // of the runner's list shows.
    akce.ExecuteCinnost();
    EXPECT_EQ(runner->Spustena().value(runner->Spustena().size() - 1), QStringLiteral("Zdanění zálohy"))
        << Zpravy().join(u'\n').toStdString();
    // The number of dialogs so far is kept, so that a zero balance can be shown to open no further
    // one.
    const qsizetype spusteno = runner->Spustena().size();
    // Called for its effect and not its result: it clears the balance and passes the new state to
    // the activity.
    povoleno(QStringLiteral("UPDATE TPARDO SET CASTKA_AKT_PARDO = 0 WHERE ID_PARDO = %1"));
    VymazZpravy();
    EXPECT_FALSE(akce.ExecuteCinnost());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Není co zdaňovat - nulový aktuální zůstatek")});
    EXPECT_EQ(runner->Spustena().size(), spusteno);

    // The branch has no accounting period, so none taxes advances by its accounts.
    EXPECT_TRUE(akce.Visible());
}

// Resetting the row names: after Yes, the rows made from a product take
// its name and the others keep theirs; an issued document is refused by
// the activity's rule and by the server.
TEST_F(FakturaViewerTest, RowNamesAreResetFromTheirProductsOnlyBeforeTheIssue)
{
    const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Přejmenované řádky"));
    const QString produkt = Hodnota("SELECT min(ID_PRODU) FROM TPRODU");
    ASSERT_FALSE(produkt.isEmpty());
    // Two rows are billed: one made from a product with an old name, one with the user's own text
    // and no product. Only the first has a name to go back to.
    Pg(QStringLiteral("WITH v AS (INSERT INTO TDOKOV (NAZEV_DOKOV, ID_PRODU_DOKOV) VALUES ('starý název', %2), "
                      "('vlastní text', NULL) RETURNING ID_DOKOV) "
                      "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB) SELECT %1, ID_DOKOV FROM v")
           .arg(id, produkt));
    // Joins the names in the order in which the rows were made, so the product's row is on the
    // left and the user's text on the right.
    const auto nazvy = [&] {
        return Hodnota("SELECT string_agg(v.NAZEV_DOKOV, '|' ORDER BY v.ID_DOKOV) FROM TDOKOB b JOIN TDOKOV v "
                       "ON v.ID_DOKOV = b.ID_DOKOV_DOKOB WHERE b.ID_DOKLA_DOKOB = $1",
                       {id.toLongLong()});
    };
    const QString nazevProduktu = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {produkt.toLongLong()});
    TKActCinnostResetNazvuRadku akce;
    ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(id));
    EXPECT_TRUE(akce.GetEnabledPrava());
    // A No ends the activity with false and the names stay as they were.
    dialog->Odpovedi = {mrNo};
    EXPECT_FALSE(akce.ExecuteCinnost());
    EXPECT_EQ(nazvy(), QStringLiteral("starý název|vlastní text"));
    dialog->Odpovedi = {mrYes};
    EXPECT_TRUE(akce.ExecuteCinnost()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(nazvy(), nazevProduktu + QStringLiteral("|vlastní text"));

    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = %1").arg(id));
    // A new activity is made after the issue, so its rule is asked about the issued state and not
    // about the one before it.
    TKActCinnostResetNazvuRadku vystaveny;
    ASSERT_TRUE(vystaveny.AktObjekt()->Stabilizuj(id));
    EXPECT_FALSE(vystaveny.GetEnabledPrava());
    // The procedure is called directly, past the activity's rule. The server has to refuse an
    // issued document on its own.
    EXPECT_THROW(Session().ProvedSQL(QStringLiteral("CALL Reset_Nazvu_Radku_Dokladu(%1)").arg(id)), std::exception);
}

// A template's pre-contations: the chosen template's come into the
// document once (a second run finds none new), a cancelled choice copies
// nothing, and the activity is not offered for delivery notes.
TEST_F(FakturaViewerTest, ATemplatesPreContationsAreCopiedOnce)
{
    const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura bez předkontací"));
    QStringList sablony;
    // A template is an ordinary invoice with the template flag and a row of its own in TSABLO.
    // Both are new; the first is given two pre-contations below and the second stays without.
    for (const char* nazev : {"Šablona s předkontacemi", "Šablona prázdná"}) {
        const QString sablona = NovyObjekt(QStringLiteral("OBDODDPR"), QString::fromUtf8(nazev));
        Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1; "
                          "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, '%2')")
               .arg(sablona, QString::fromUtf8(nazev)));
        sablony << sablona;
    }
    Pg(QStringLiteral("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU, "
                      "IMPLICIT_DOKPU) VALUES (%1, 'Z', '311', '604', 'Tržby za zboží', true), "
                      "(%1, 'D', '311', '343', 'DPH 21 %', false)")
           .arg(sablony[0]));
    const auto predkontaci = [&] {
        return Hodnota("SELECT count(*) FROM TDOKPU WHERE ID_DOKLA_DOKPU = $1", {id.toLongLong()}).toInt();
    };
    // A new invoice may already have pre-contations of its own, so the later counts are compared
    // with this number and not with zero.
    const int predem = predkontaci();
    TKActCinnostCopyPredkontace akce;
    EXPECT_TRUE(akce.JeProTridu(QStringLiteral("OBDODDPR"), false));
    EXPECT_FALSE(akce.JeProTridu(QStringLiteral("OBDODLVY"), false));
    ASSERT_TRUE(akce.AktObjekt()->Stabilizuj(id));
    // Picks the template in the dialog by its position in the list of templates, then checks that
    // the queued answer was used. The messages are cleared before the run, so the result belongs
    // to that run alone.
    const auto spust = [&](const QString& sablona, TModalResult odpoved) {
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* volba = dynamic_cast<TFormVolbaSablony*>(&okno))
                volba->LbPredlohy()->setCurrentRow(int(volba->Predlohy().indexOf(sablona)));
        };
        runner->Odpovez(odpoved);
        VymazZpravy();
        akce.ExecuteCinnost();
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        return Zpravy();
    };
    // A cancelled choice gives no message at all, and the count stays the same.
    EXPECT_TRUE(spust(sablony[0], mrCancel).isEmpty());
    EXPECT_EQ(predkontaci(), predem);
    EXPECT_EQ(spust(sablony[0], mrOk), QStringList{QStringLiteral("Byly zkopírovány předkontace ze šablony \"Šablona s "
                                                                  "předkontacemi\".\r\nPočet zpracovaných předkontací: \"2\".")});
    EXPECT_EQ(predkontaci(), predem + 2);
    const QStringList znovu{QStringLiteral("Nebyly nalezeny žádné předkontace.")};
    // The second run with the same template and the run with the empty one end with the same
    // message: both find nothing new to copy.
    EXPECT_EQ(spust(sablony[0], mrOk), znovu);
    EXPECT_EQ(spust(sablony[1], mrOk), znovu);
    EXPECT_EQ(predkontaci(), predem + 2);
}

// After the first save an advance offers its next step: a received one
// without rows only the entry, an issued one made from a started customer
// order also the order's whole sum, which fills one expected row.
TEST_F(FakturaViewerTest, TheNextStepAfterAnAdvancesFirstSaveOffersTheOrderSum)
{
    QPointer<TFmView> prijata = OtevriNovy(QStringLiteral("OBDOZLPR"));
    ASSERT_TRUE(qobject_cast<TFmViewDoklZLPrij*>(prijata.data())) << Zpravy().join(u'\n').toStdString();
    QStringList polozky;
    // Gathers the choices of the dialogs shown; the list is shared by both halves of the test and
    // is therefore emptied before the second one.
    runner->OnZobrazeno = [&](QDialog& okno) {
        for (const QRadioButton* volba : okno.findChildren<QRadioButton*>())
            polozky << volba->text();
    };
    runner->Odpovez(mrCancel);
    Nastav(*prijata, "FORMA_UHR_PARDO", QStringLiteral("HO"));
    ASSERT_FALSE(UlozPodNazvem(*prijata, QStringLiteral("Záloha od dodavatele")).isEmpty()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(polozky, QStringList{QStringLiteral("Zadávat obsah")});

    const QString objednavka = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Objednávka se zálohou"));
    // The first row is 10 × 1234.56 = 12345.60. The row in the state X would add 5 × 100 = 500 and
    // has to be left out. The order's number is built from its id, so the text of the new row can
    // be predicted.
    Pg(QStringLiteral("UPDATE TSMLOU SET START_SMLOU = localtimestamp WHERE ID_SMLOU = %1; "
                      "UPDATE TOBJCT SET CISLO_OBJCT = 'OBJ-%1' WHERE ID_OBJCT = %1; "
                      "INSERT INTO TDOKOV (ID_OBJED_DOKOV, NAZEV_DOKOV, MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, STAV_OBJED_DOKOV) "
                      "VALUES (%1, 'Papír', 10, 1234.56, 'N'), (%1, 'Zrušený', 5, 100, 'X')")
           .arg(objednavka));
    TKDatObjekt master = Objekt(objednavka);
    QPointer<TFmView> vydana = OtevriNovy(QStringLiteral("OBDOZLVY"), kzp_Novy,
                                          [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); });
    auto* prohlizec = qobject_cast<TFmViewDoklZLVyd*>(vydana.data());
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Pole(*prohlizec, "ID_SMLOU_ZALIS"), objednavka);
    polozky.clear();
    // Index 1 is the order's whole sum; index 0 is the plain entry offered to the received advance
    // as well.
    runner->PridejOdpoved({mrOk, 1});
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Záloha na objednávku"));
    runner->OnZobrazeno = nullptr;
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // The size is checked before the second item is used. On failure both the choices and the
    // messages are printed, as a missing sum usually has its reason there.
    ASSERT_EQ(polozky.size(), 2) << polozky.join(u'|').toStdString() << Zpravy().join(u'|').toStdString();
    QString suma = polozky.value(1);
    // The spaces are removed together with the no-break ones of the amount, so the expected text
    // is written without them.
    suma.remove(QRegularExpression(QStringLiteral("[\\s\\x{00a0}]")));
    EXPECT_EQ(suma, QStringLiteral("Vytvořitřádekprocelkovousumuobjednávky(12345,60CZK)"));
    // The choice stores one row named after the order's number, with the sum of the counted order
    // rows.
    EXPECT_EQ(Hodnota("SELECT NAZEV_ZALEX || '/' || CAST_ZAKL_OPER_ZALEX::numeric(18, 2) FROM TZALEX WHERE ID_DOKLA_ZALEX = $1",
                      {id.toLongLong()}),
              QStringLiteral("Záloha na OBJ-") + objednavka + QStringLiteral("/12345.60"));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

// An issued unpaid advance past its due date shows its amount red and
// bold, blue once taxed, plain once paid; a request's content is the
// settlement frame, a tax document's the document rows.
TEST_F(FakturaViewerTest, AnAdvancesColoursAndContentFollowItsPaymentAndTaxation)
{
    const QString id = NovyObjekt(QStringLiteral("OBDOZLVY"), QStringLiteral("Záloha po splatnosti"));
    // The advance was due two days ago and 300 is still to be paid: issued, unpaid and late is the
    // state in which red and bold are expected.
    Pg(QStringLiteral("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true, STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = %1; "
                      "INSERT INTO TPARDO (ID_PARDO) VALUES (%1) ON CONFLICT DO NOTHING; "
                      "UPDATE TPARDO SET DAT_SPLAT_PARDO = current_date - 2, CASTKA_AKT_PARDO = 300 WHERE ID_PARDO = %1")
           .arg(id));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDoklZLVyd*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    // The style is read again at each call, because it changes as the viewer follows the database.
    const auto styl = [&] { return prohlizec->EdPozadovana()->styleSheet(); };
    EXPECT_TRUE(styl().contains(QLatin1String("red")) && styl().contains(QLatin1String("bold"))) << styl().toStdString();
    EXPECT_EQ(prohlizec->LbCastka()->text(), QStringLiteral("Požadovaná"));
    EXPECT_EQ(prohlizec->LbDph()->text(), QStringLiteral("Neovlivňuje agendu DPH"));
    EXPECT_FALSE(prohlizec->EdDatPlneni()->isVisibleTo(prohlizec));
    // A request has no VAT period: the note says why.
    EXPECT_FALSE(prohlizec->CmbObdobiDph()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->LbMimoDph()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->CmbUcetDodavatele());
    // The content frame is made when its page is shown, so the page is switched before the frame
    // is asked for.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    ASSERT_TRUE(prohlizec->FramObsahZalTemp());
    EXPECT_TRUE(prohlizec->FramObsahZalTemp()->isVisibleTo(prohlizec));

    Pg(QStringLiteral("UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true WHERE ID_DOKLA = %1").arg(id));
    // The viewer learns of the change some time later. The caption serves as the sign that it has
    // caught up; the colour is checked after that.
    ASSERT_TRUE(test::WaitUntil([&] { return prohlizec->LbCastka()->text() == QStringLiteral("Zaplacená"); }));
    EXPECT_TRUE(styl().contains(QLatin1String("blue"))) << styl().toStdString();
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    // isVisibleTo is false for controls on a page that is not the current one, so the detail page
    // has to be in front before its fields are checked.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDetail());
    EXPECT_TRUE(prohlizec->EdDatPlneni()->isVisibleTo(prohlizec));
    EXPECT_TRUE(prohlizec->CmbObdobiDph()->isVisibleTo(prohlizec));
    EXPECT_FALSE(prohlizec->LbMimoDph()->isVisibleTo(prohlizec));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShObsah());
    // The settlement frame still exists but is hidden, and the page now uses the frame of the
    // document's rows.
    EXPECT_FALSE(prohlizec->FramObsahZalTemp()->isVisibleTo(prohlizec));
    EXPECT_TRUE(qobject_cast<TFrameObsahDokladu*>(prohlizec->FramePage(prohlizec->TabShObsah())));

    Pg(QStringLiteral("UPDATE TPARDO SET UHRAZEN_PARDO = true WHERE ID_PARDO = %1").arg(id));
    ASSERT_TRUE(test::WaitUntil([&] { return !styl().contains(QLatin1String("blue")); })) << styl().toStdString();
    EXPECT_TRUE(styl().contains(QLatin1String("normal")));

    // A received advance is paid to one of the supplier's accounts, and to
    // none when it is paid in cash.
    const QString dodavatel = Organizace(QStringLiteral("Dodavatel zálohy s.r.o."));
    Pg(QStringLiteral("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC) VALUES ('0600', '333') ON CONFLICT DO NOTHING; "
                      "INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC, STD_SUBUC) "
                      "VALUES (%1, '0600', '333', true)")
           .arg(dodavatel));
    struct TPripad {
        const char* Forma;
        bool Ucet;
    };
    // The two forms differ in whether a supplier's account makes sense: with BP it can be chosen,
    // with HO the combo is read-only.
    for (const TPripad& p : {TPripad{"BP", true}, TPripad{"HO", false}}) {
        SCOPED_TRACE(p.Forma);
        const QString prijata = NovyObjekt(QStringLiteral("OBDOZLPR"), QStringLiteral("Záloha dodavateli"));
        Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %2 WHERE ID_OBJCT = %1; "
                          "UPDATE TZALPR SET ID_DODAVATEL_ZALPR = %2 WHERE ID_ZALPR = %1; "
                          "INSERT INTO TPARDO (ID_PARDO) VALUES (%1) ON CONFLICT DO NOTHING; "
                          "UPDATE TPARDO SET FORMA_UHR_PARDO = '%3' WHERE ID_PARDO = %1")
               .arg(prijata, dodavatel, QLatin1String(p.Forma)));
        GlobAkce().OtevriProhlizecId(prijata, nullptr, false);
        auto* zlpr = qobject_cast<TFmViewDoklZLPrij*>(Prohlizec(prijata));
        ASSERT_TRUE(zlpr && zlpr->CmbUcetDodavatele()) << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(zlpr->CmbUcetDodavatele()->ReadOnly(), !p.Ucet);
        if (p.Ucet) {
            zlpr->QueObjekt()->Edit();
            TKDBComboBanUcet* ucty = zlpr->CmbUcetDodavatele();
            // The row is found by the account number. Setting the index from code does not raise
            // the signal of a user's pick, so the choice is applied explicitly on the next line
            // and the number and the bank code reach the fields together.
            ucty->setCurrentIndex(ucty->findText(QStringLiteral("333")));
            ucty->UplatniVolbu();
            EXPECT_EQ(Pole(*zlpr, "CISLO_BANUC_PARDO") + u'/' + Pole(*zlpr, "SWIFT_BANUC_PARDO"),
                      QStringLiteral("333/0600"));
            // The choice is thrown away so that the viewer can be closed without an open edit.
            zlpr->QueObjekt()->Cancel();
        }
        zlpr->close();
    }
}

// Without the own organisation's default bank account a bank payment of a
// new advance takes the global setting's, whichever of the viewer and the
// query reacts first; a cash payment without any default clears it.
TEST_F(FakturaViewerTest, TheDefaultAccountOfAPaymentIsTheOrganisationsElseTheSetting)
{
    const QString ucet = Hodnota("SELECT min(ID_SLBUC) FROM TSLBUC");
    ASSERT_FALSE(ucet.isEmpty());
    // The setting is written whether or not it already exists; its value is an existing bank
    // account, the one expected below.
    Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', "
                      "'ID_DFLT_BANK_ACC', '%1') ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE SET "
                      "HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF")
           .arg(ucet));
    // The login reads the organisation's defaults.
    Pg(QStringLiteral("UPDATE TVLORG SET ID_DFLT_BANK_ACC_VLORG = NULL, ID_DFLT_CASH_VLORG = NULL"));
    // The new login comes after the updates, because the defaults are read at that moment. A
    // viewer opened in the old session could still use the previous ones.
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    QPointer<TFmView> prohlizec = OtevriNovy(QStringLiteral("OBDOZLVY"));
    ASSERT_TRUE(qobject_cast<TFmViewDoklZLVyd*>(prohlizec.data()) && Vklada(prohlizec));
    // Cash has no default here, neither the organisation's nor a setting, so the account is left
    // empty.
    Nastav(*prohlizec, "FORMA_UHR_PARDO", QStringLiteral("HO"));
    EXPECT_EQ(Pole(*prohlizec, "ID_DFLT_PEN_KONT_PARDO"), QString());
    Nastav(*prohlizec, "FORMA_UHR_PARDO", QStringLiteral("BP"));
    EXPECT_EQ(Pole(*prohlizec, "ID_DFLT_PEN_KONT_PARDO"), ucet);
    // The account filled in by BP must not survive the switch to a form for which it is not the
    // default.
    Nastav(*prohlizec, "FORMA_UHR_PARDO", QStringLiteral("ZA"));
    EXPECT_EQ(Pole(*prohlizec, "ID_DFLT_PEN_KONT_PARDO"), QString());
    prohlizec->Akce().ActCancelObjekt->trigger();
    // The setting is removed again, since it would give a default to later payments too.
    Pg(QStringLiteral("DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'ID_DFLT_BANK_ACC'"));
}

// The header, the invoice's own tables and the pairing part are saved in
// one transaction: a refused step leaves every part as it was and the user
// is told the server's Czech message.
TEST_F(FakturaViewerTest, ARefusedPartOfTheSaveLeavesTheWholeInvoiceAsItWas)
{
    const QString id = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura beze změny"));
    // Gives the invoice a known start in the pairing part, the symbol 111 and the form UC, whether
    // its row already exists or not.
    Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = %1; "
                      "INSERT INTO TPARDO (ID_PARDO, VARS_PARDO, FORMA_UHR_PARDO) VALUES (%1, '111', 'UC') "
                      "ON CONFLICT (ID_PARDO) DO UPDATE SET VARS_PARDO = '111', FORMA_UHR_PARDO = 'UC'")
           .arg(id));
    // The server refuses the pairing part, as a check of its own would.
    Hodnota("CREATE FUNCTION Test_Odmitni_Pardo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.VARS_PARDO = '999' THEN RAISE EXCEPTION 'Variabilní symbol 999 je zakázán.'; END IF; "
            "RETURN NEW; END $$");
    // The trigger fires before an update of TPARDO, within the transaction of the save, so its
    // exception hits the save while the other parts may already be written.
    Pg(QStringLiteral("CREATE TRIGGER TEST_ODMITNI_PARDO BEFORE UPDATE ON TPARDO FOR EACH ROW "
                      "EXECUTE FUNCTION Test_Odmitni_Pardo()"));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDoklFakVyd*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    prohlizec->Akce().KActQueEditObjekt->trigger();
    ASSERT_EQ(prohlizec->QueObjekt()->State(), TDataSetState::dsEdit);
    // The three changes go to three tables: the name to TOBJCT, the days to TDADOK and the symbol
    // to TPARDO. Only the last one is refused.
    Nastav(*prohlizec, "NAZEV_OBJCT", QStringLiteral("Přejmenovaná faktura"));
    Nastav(*prohlizec, "SPLAT_DADOK", 30);
    Nastav(*prohlizec, "VARS_PARDO", QStringLiteral("999"));
    VymazZpravy();
    prohlizec->Akce().ActSaveObjekt->trigger();
    // After the refusal the viewer does not go back to browsing, so the user's edit is still open
    // and can be corrected or cancelled.
    EXPECT_NE(prohlizec->QueObjekt()->State(), TDataSetState::dsBrowse);
    EXPECT_TRUE(Zpravy().join(u'|').contains(QStringLiteral("Variabilní symbol 999 je zakázán."))) << Zpravy().join(u'|').toStdString();
    // Reads one value from each table. A partial save would show the new name or the 30 days here,
    // although the symbol was refused.
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT || '/' || coalesce(SPLAT_DADOK::text, 'null') || '/' || VARS_PARDO "
                      "FROM TOBJCT, TDADOK, TPARDO WHERE ID_OBJCT = $1 AND ID_DADOK = ID_OBJCT AND ID_PARDO = ID_OBJCT",
                      {id.toLongLong()}),
              QStringLiteral("Faktura beze změny/null/111"));
    prohlizec->Akce().ActCancelObjekt->trigger();
    Pg(QStringLiteral("DROP TRIGGER TEST_ODMITNI_PARDO ON TPARDO; DROP FUNCTION Test_Odmitni_Pardo()"));
}

// The demo firm's issued invoice prints from its viewer by the class's
// default report, with its name, customer and currency.
TEST_F(FakturaViewerTest, TheDemoInvoicePrintsFromItsViewer)
{
    const QString id = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDPR' AND NOT SABLONA_OBJCT "
                               "AND NAZEV_OBJCT LIKE 'Faktura pro %'");
    ASSERT_FALSE(id.isEmpty());
    const QString odberatel = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Tiskový odběratel s.r.o."));
    // The invoice gets a customer with a name of its own, so finding that name in the print shows
    // that it came from this invoice.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1 WHERE ID_OBJCT = %2").arg(odberatel, id));
    QTemporaryDir dir;
    TPresentation::Current().SetConnection(&TDbZakl::Current().WDbLumravia());
    // The print settings are shared by the whole program, so the output file set here stays in
    // force until the settings are reset below.
    TPresentation::Current().Settings().PrinterFile = dir.filePath(QStringLiteral("faktura.pdf"));
    Set_printer(0, 9999999, 1, 9999, 0, 0, 999); // to the PDF printer, not the preview
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewDoklFakVyd*>(Prohlizec(id));
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    prohlizec->ActPrintStdExecute();
    // The file's path is held in the settings, so the text has to be read before they are reset.
    const QString text = test::PdfText(TPresentation::Current().Settings().PrinterFile);
    TPresentation::Current().Settings() = TPrintSettings();
    // The name and the currency are read from the database. A document without a currency of its
    // own falls back to the firm's, and the print has to show that one.
    for (const QString& cast : {Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}),
                                QStringLiteral("Odběratel"), QStringLiteral("Tiskový odběratel s.r.o."),
                                Hodnota("SELECT coalesce(MENA_DOKLA, Vlastni_Mena()) FROM TDOKLA WHERE ID_DOKLA = $1",
                                        {id.toLongLong()})})
        EXPECT_TRUE(text.contains(cast)) << cast.toStdString() << "\n" << text.toStdString();
}

} // namespace

// An issued invoice's viewer the user closed is kept and shows the next
// invoice as a new viewer would: its amount, its days of maturity, the
// detail page first, the customer's account of "Další detaily" its own,
// and what a new viewer of it shows.
TEST_F(FakturaViewerTest, AKeptViewerShowsTheNextIssuedInvoiceAsANewOneWould)
{
    const QString firma = Organizace(QStringLiteral("Opakovaný odběratel s.r.o."));
    Pg(QStringLiteral("INSERT INTO TBANUC (SWIFT_BANUC, CISLO_BANUC) VALUES ('0300', '111') ON CONFLICT DO NOTHING; "
                      "INSERT INTO TSUBUC (ID_SUBJC_SUBUC, SWIFT_BANUC_SUBUC, CISLO_BANUC_SUBUC, STD_SUBUC) "
                      "VALUES (%1, '0300', '111', true)")
           .arg(firma));
    // Makes an invoice with one row and no VAT, so the total shown equals the base passed in. A
    // negative number of days puts the due date into the past.
    const auto faktura = [&](int zaklad, int dnuDoSplatnosti) {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDODDPR', 'Opakovaná faktura')");
        Pg(QStringLiteral("UPDATE TDOKLA SET STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = %1; "
                          "INSERT INTO TPARDO (ID_PARDO) VALUES (%1) ON CONFLICT DO NOTHING; "
                          "UPDATE TPARDO SET DAT_SPLAT_PARDO = current_date + %3 WHERE ID_PARDO = %1; "
                          "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, CASTKA_Z_NM_DOKOB, "
                          "CASTKA_D_NM_DOKOB) VALUES (%1, %2, 0, %2, 0)")
               .arg(id)
               .arg(zaklad)
               .arg(dnuDoSplatnosti));
        return id;
    };
    // The two invoices differ in the amount and in the side of maturity, 1000 due five days ago
    // against 2000 due in three days, so anything left over from the first would be seen on the
    // second.
    const QString prvni = faktura(1000, -5);
    const QString druha = faktura(2000, 3);
    // Only the first invoice gets a customer and the account 111. The second one has neither,
    // which makes it the right one to uncover a kept account.
    Pg(QStringLiteral("UPDATE TPRODE SET ID_ODBERATEL_PRODE = %2 WHERE ID_PRODE = %1; UPDATE TPARDO SET "
                      "CISLO_BANUC_PARDO = '111', SWIFT_BANUC_PARDO = '0300' WHERE ID_PARDO = %1")
           .arg(prvni, firma));
    const auto otevri = [&](const QString& id) {
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return qobject_cast<TFmViewDoklFakVyd*>(Prohlizec(id));
    };
    const auto castka = [](const QLabel* popisek) {
        return popisek->text().remove(QRegularExpression(QStringLiteral("[^0-9,-]")));
    };
    // A QPointer becomes null when its window is destroyed, so it also shows whether the closed
    // viewer really stayed alive.
    QPointer<TFmViewDoklFakVyd> prohlizec = otevri(prvni);
    ASSERT_TRUE(prohlizec) << Zpravy().join(u'\n').toStdString();
    ASSERT_EQ(castka(prohlizec->LbCelkemPocZust()), QStringLiteral("1000,00"));
    // The viewer is left on this page on purpose for the next step: the page is then already made
    // and filled for the first invoice, and the viewer is not on its first page.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDalsiDetaily());
    auto* ucty = prohlizec->findChild<TKDBComboBanUcet*>(QStringLiteral("DBCISLO_BANUC_PARDO"));
    ASSERT_TRUE(ucty);
    ASSERT_EQ(ucty->currentText(), QStringLiteral("111"));
    ASSERT_TRUE(ZavrenJePonechan(prohlizec));

    TFmViewDoklFakVyd* znovu = otevri(druha);
    // The same address means the kept window was used again. The checks after it would say nothing
    // about reuse if a new viewer had been made.
    ASSERT_EQ(znovu, prohlizec.data()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(znovu->GetAktObj()->Id(), druha);
    EXPECT_EQ(castka(znovu->LbCelkemPocZust()), QStringLiteral("2000,00"));
    // The viewer was closed on another page, so index 0 shows that the page is set back for the
    // next invoice.
    EXPECT_EQ(znovu->PgCtrViewObjct()->currentIndex(), 0);
    EXPECT_FALSE(znovu->Akce().ActSaveObjekt->isEnabled());
    znovu->PgCtrViewObjct()->setCurrentWidget(znovu->TabShDalsiDetaily());
    // The combo is the one found in the first round and is still valid, as its viewer was kept. It
    // must not show the first customer's account any more.
    EXPECT_NE(ucty->currentText(), QStringLiteral("111"));
    // A new viewer of the second one shows the same.
    const QString zbyvaKnovemu = znovu->KLbPoSplat()->text();
    znovu->close();
    // Closing alone would keep the window again. The kept windows are thrown away, so the next
    // opening has to make a new viewer.
    GlobAkce().PonechanaOkna().Zahod();
    TFmViewDoklFakVyd* novy = otevri(druha);
    ASSERT_TRUE(novy);
    EXPECT_NE(novy, prohlizec.data());
    EXPECT_EQ(novy->KLbPoSplat()->text(), zbyvaKnovemu);
    EXPECT_EQ(castka(novy->LbCelkemPocZust()), QStringLiteral("2000,00"));
}
