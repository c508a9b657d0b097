// The electronic addresses dialog over a firm made for the test: its own
// mail and phone, and its employee's mail through their relation. The
// checks before saving (a table of value, type, answer and what is
// stored), the refusals that leave the tree and the branch as they were,
// the filters refused while editing, the selection mode handing addresses
// to a recipient list, a default another session fixes showing in the
// open dialog, and the server refusing a user without the write right
// whatever the dialog enables.
#include "app/contacts/FrmDialogElAdresy.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/queries/KElAdresyKontaktu.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

class FrmDialogElAdresyTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna Adresní s.r.o."));
        osoba = NovyObjekt(QStringLiteral("OBSUOS"), QStringLiteral("Pekař Bedřich"));
        mail = Adresa(QStringLiteral("ID_SUBJC_ELADR"), firma, 'E', QStringLiteral("info@pekarna.example"));
        telefon = Adresa(QStringLiteral("ID_SUBJC_ELADR"), firma, 'T', QStringLiteral("577000222"));
        zamestnanec = Vazba(141, osoba, firma);
        mailOsoby = Adresa(QStringLiteral("ID_VAZBY_ELADR"), zamestnanec, 'E', QStringLiteral("bedrich@pekarna.example"));
        okno = std::make_unique<TFormDialogElAdresy>(nullptr, Session());
    }
    void TearDown() override
    {
        okno.reset();
        Pg(QStringLiteral("DELETE FROM TELADR WHERE ID_SUBJC_ELADR IN (%1, %2) OR ID_VAZBY_ELADR = %3")
               .arg(firma, osoba, zamestnanec));
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT IN (%1, %2)").arg(firma, osoba));
        ProhlizeceTest::TearDown();
    }
    static QString Adresa(const QString& vlastnik, const QString& id, char typ, const QString& adresa)
    {
        Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, %1, TYP_ELADR, ADR_ELADR, PORADI_ELADR) "
                          "VALUES (DEJ_CIS_ID(), %2, '%3', '%4', (SELECT count(*) + 1 FROM TELADR WHERE %1 = %2 "
                          "AND TYP_ELADR = '%3'))")
               .arg(vlastnik, id, QString(QLatin1Char(typ)), adresa));
        return Hodnota("SELECT ID_ELADR FROM TELADR WHERE ADR_ELADR = $1 AND $2 IN (ID_SUBJC_ELADR, ID_VAZBY_ELADR)",
                       {adresa, id.toLongLong()});
    }
    // The firm's addresses in the branch, "type address", by type and order.
    QStringList AdresyFirmy() const
    {
        return Hodnota("SELECT string_agg(TYP_ELADR || ' ' || ADR_ELADR, ',' ORDER BY TYP_ELADR, PORADI_ELADR) "
                       "FROM TELADR WHERE ID_SUBJC_ELADR = $1",
                       {firma.toLongLong()})
            .split(u',');
    }
    // The tree's nodes, each indented by its level.
    QStringList Strom() const
    {
        QStringList uzly;
        for (TKWTreeNode* n : okno->Strom()->Items()) {
            int uroven = 0;
            for (QTreeWidgetItem* p = n->parent(); p; p = p->parent())
                ++uroven;
            uzly << QString(uroven * 2, u' ') + n->Text();
        }
        return uzly;
    }
    void Otevri(const QString& typy)
    {
        okno->SetTypyAdres(typy);
        okno->SetIdKontaktu(firma);
        ASSERT_TRUE(okno->PripravZobrazeni()) << Zpravy().join(u'\n').toStdString();
        okno->Strom()->expandAll();
    }
    // A new address of the firm typed into the fields.
    void Zadej(const QString& adresa, const QString& typ)
    {
        okno->Strom()->SetSelected(okno->Strom()->TopItem(0));
        okno->ActNova()->trigger();
        ASSERT_EQ(okno->Rezim(), TFormDialogElAdresy::RezimNova);
        okno->EdtAdresa()->setText(adresa);
        okno->CmbTyp()->SetHodnota(typ);
    }

    QString firma, osoba, mail, telefon, zamestnanec, mailOsoby;
    std::unique_ptr<TFormDialogElAdresy> okno;
};

TEST_F(FrmDialogElAdresyTest, TheChecksTheUserMayOverride)
{
    const QString tel = QStringLiteral("0123456789 ()+-/");
    struct TPripad {
        const char* Typ;
        const char* Adresa;
        const char* Zprava;
    } pripady[] = {
        {"E", "jan@firma.example", ""},
        {"E", "jan.firma.example", "Emailová adresa \"jan.firma.example\" neobsahuje znak @"},
        {"E", "jan novak@firma", "Emailová adresa nesmí obsahovat mezery"},
        // Both apply: the blank wins.
        {"E", "jan novak", "Emailová adresa nesmí obsahovat mezery"},
        {"T", "+420 (2) 123-456/7", ""},
        {"T", "123a", "Telefonní číslo \"123a\" obsahuje nepovolené znaky"},
        {"M", "777 x", "Mobilní číslo \"777 x\" obsahuje nepovolené znaky"},
        {"F", "5#", "Fax \"5#\" obsahuje nepovolené znaky"},
        {"I", "skype:jan novak", ""},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(KontrolaElAdr(QLatin1String(p.Typ), QString::fromUtf8(p.Adresa), tel), QString::fromUtf8(p.Zprava))
            << p.Adresa;
    // An empty set allows everything.
    EXPECT_EQ(KontrolaElAdr(QStringLiteral("T"), QStringLiteral("123a"), QString()), QString());
}

TEST_F(FrmDialogElAdresyTest, TheDuplicateStatementNamesTheMissingOwnerAsNull)
{
    const TKDotaz kontaktu = DotazElAdrUzZde(QStringLiteral("a@b"), firma, QString(), 0);
    EXPECT_EQ(kontaktu.Sql, QStringLiteral("SET :Result = (SELECT count(*) from TELADR index "
                                           "IDX_ADR_TYP_SUBJC_VAZBA_ELADR where ADR_ELADR = :<Adresa and TYP_ELADR = "
                                           "\"E\" and ID_SUBJC_ELADR = :<IdSubjc and ID_VAZBY_ELADR = null)"));
    const TKDotaz vazby = DotazElAdrUzZde(QStringLiteral("a@b"), QString(), zamestnanec, 7);
    EXPECT_EQ(vazby.Sql, QStringLiteral("SET :Result = (SELECT count(*) from TELADR index "
                                        "IDX_ADR_TYP_SUBJC_VAZBA_ELADR where ADR_ELADR = :<Adresa and TYP_ELADR = "
                                        "\"E\" and ID_SUBJC_ELADR = null and ID_VAZBY_ELADR = :<IdVazby and "
                                        "ID_ELADR <> :<IdEladr)"));
    EXPECT_TRUE(ElAdrUzZde(Session(), QStringLiteral("info@pekarna.example"), firma, QString(), 0));
    EXPECT_FALSE(ElAdrUzZde(Session(), QStringLiteral("info@pekarna.example"), firma, QString(), mail.toLongLong()));
    EXPECT_FALSE(ElAdrUzZde(Session(), QStringLiteral("info@pekarna.example"), QString(), zamestnanec, 0));
    EXPECT_TRUE(ElAdrUzZde(Session(), QStringLiteral("bedrich@pekarna.example"), QString(), zamestnanec, 0));
}

// The contact at the root with its addresses, the employee under it with
// the relation's address; the node kinds and what they enable.
TEST_F(FrmDialogElAdresyTest, TheTreeAndTheNodeKinds)
{
    Otevri(QStringLiteral("ET"));
    EXPECT_EQ(okno->TypyAdres(), QStringLiteral("ET"));
    EXPECT_TRUE(okno->PravoZapisu());
    EXPECT_EQ(okno->IdVychozi(), mail.toLongLong());
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Elektronické adresy kontaktu \"Pekárna Adresní s.r.o.\""));
    EXPECT_TRUE(okno->LblKomentar()->text().startsWith(QStringLiteral("Zde můžete zpracovávat elektronické adresy "
                                                                      "dané organizace")));
    const QStringList strom = Strom();
    ASSERT_GE(strom.size(), 5) << strom.join(u'\n').toStdString();
    EXPECT_EQ(strom.mid(0, 5), (QStringList{QStringLiteral("Pekárna Adresní s.r.o. (info@pekarna.example)"),
                                            QStringLiteral("  info@pekarna.example"), QStringLiteral("  577000222"),
                                            QStringLiteral("  Pekař Bedřich"),
                                            QStringLiteral("    bedrich@pekarna.example")}));
    struct TUzel {
        int Index;
        TFormDialogElAdresy::TDruhUzlu Druh;
        bool Upravit;
        bool Kontakt;
    } uzly[] = {{0, TFormDialogElAdresy::UzelKontakt, false, true},
                {1, TFormDialogElAdresy::UzelAdresaKontaktu, true, false},
                {3, TFormDialogElAdresy::UzelPropojeny, false, true},
                {4, TFormDialogElAdresy::UzelAdresaVazby, true, false}};
    for (const TUzel& u : uzly) {
        okno->Strom()->SetSelected(okno->Strom()->Items().at(u.Index));
        EXPECT_EQ(okno->DruhUzlu(), u.Druh) << u.Index;
        EXPECT_EQ(okno->ActUpravit()->isEnabled(), u.Upravit) << u.Index;
        EXPECT_EQ(okno->ActSmazat()->isEnabled(), u.Upravit) << u.Index;
        EXPECT_EQ(okno->ActZobrazitKontakt()->isEnabled(), u.Kontakt) << u.Index;
        EXPECT_EQ(okno->ActVyskyt()->isEnabled(), u.Upravit) << u.Index;
        EXPECT_TRUE(okno->ActNova()->isEnabled());
    }
    // The employee's mail: the description names the person and the firm;
    // the default box follows the contact's default.
    EXPECT_EQ(okno->LblPopis()->text(),
              QStringLiteral("Mailová adresa osoby Pekař Bedřich v rámci organizace Pekárna Adresní s.r.o."));
    EXPECT_FALSE(okno->ChbVychozi()->isChecked());
    okno->Strom()->SetSelected(okno->Strom()->Items().at(1));
    EXPECT_TRUE(okno->ChbVychozi()->isChecked());
    EXPECT_EQ(okno->EdtAdresa()->text(), QStringLiteral("info@pekarna.example"));
    EXPECT_TRUE(okno->EdtAdresa()->isReadOnly());

    // Another relation type between contacts (system ones are offered too)
    // leaves the employee out; his own type brings him back.
    const int jiny = Hodnota("SELECT min(ID_ROLES) FROM TROLES WHERE ID_ROLES <> 141 AND "
                             "TRIDA_A_ROLES LIKE 'OBSU%' AND TRIDA_B_ROLES LIKE 'OBSU%'")
                         .toInt();
    okno->ComboTypyVazeb()->SetIdTypuVazby(jiny);
    ASSERT_EQ(okno->ComboTypyVazeb()->IdTypuVazby(), jiny);
    okno->Strom()->expandAll();
    EXPECT_FALSE(Strom().contains(QStringLiteral("  Pekař Bedřich")));
    okno->ComboTypyVazeb()->SetIdTypuVazby(141);
    okno->Strom()->expandAll();
    EXPECT_TRUE(Strom().contains(QStringLiteral("  Pekař Bedřich")));
}

TEST_F(FrmDialogElAdresyTest, WithoutAContactTheDialogIsNotShown)
{
    okno->SetIdKontaktu(QString());
    EXPECT_FALSE(okno->Zobraz());
    const QString produkt = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBPD%'");
    okno->SetIdKontaktu(produkt);
    EXPECT_FALSE(okno->Zobraz());
    EXPECT_EQ(Zpravy(), QStringList(2, QStringLiteral("Není určený kontakt.\r\nNelze zobrazit dialog Elektronické "
                                                      "adresy.")));
    EXPECT_EQ(runner->Spustena(), QStringList());
}

// A new address of the firm: what the user is asked, what he answers and
// what the branch holds afterwards.
TEST_F(FrmDialogElAdresyTest, TheSaveChecksAndWhatIsStored)
{
    Otevri(QStringLiteral("EMTF"));
    const QStringList pred = AdresyFirmy();
    struct TPripad {
        const char* Adresa;
        const char* Typ;
        int Odpoved;
        const char* Zprava;
        const char* Ulozena;
    } pripady[] = {
        // A new address is checked in the form it is stored in.
        {"Jan Novak@Pekarna.example", "E", mrYes, "", "E jannovak@pekarna.example"},
        {"sklad.pekarna.example", "E", mrNo,
         "Emailová adresa \"sklad.pekarna.example\" neobsahuje znak @\r\nChcete přesto data uložit?", ""},
        {"123a", "T", mrCancel, "Telefonní číslo \"123a\" obsahuje nepovolené znaky\r\nChcete přesto data uložit?",
         ""},
        {"+420 (577) 111-333", "T", mrYes, "", "T +420577111333"},
        {"777 12x", "M", mrYes, "Mobilní číslo \"77712x\" obsahuje nepovolené znaky\r\nChcete přesto data uložit?",
         "M 77712x"},
        {"", "F", mrYes, "Není vyplněna elektronická adresa. Adresu nelze uložit.\r\nPokud adresu chcete odstranit, "
                         "použijte tlačítko \"Smazat\"",
         ""},
        {"5551234", "X", mrYes, "Není zvolen typ elektronické adresy. Adresu nelze uložit.", ""},
        // The firm has it already: nothing is asked, nothing written.
        {"info@pekarna.example", "E", mrYes, "Elektronická adresa <info@pekarna.example> již zde existuje.", ""},
    };
    QStringList ulozene = pred;
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Adresa);
        Zadej(QString::fromUtf8(p.Adresa), QLatin1String(p.Typ));
        // The question with Cancel is asked as a warning.
        dialog->VychoziOdpoved = qint16(p.Odpoved);
        VymazZpravy();
        okno->ActUlozit()->trigger();
        EXPECT_EQ(Zpravy(), *p.Zprava ? QStringList{QString::fromUtf8(p.Zprava)} : QStringList());
        const QString ulozena = QString::fromUtf8(p.Ulozena);
        if (!ulozena.isEmpty()) {
            ulozene << ulozena;
            ulozene.sort();
            EXPECT_EQ(okno->Rezim(), TFormDialogElAdresy::RezimProhlizeni);
            EXPECT_EQ(okno->EdtAdresa()->text(), ulozena.mid(2)) << "the saved address is selected";
        } else {
            EXPECT_EQ(okno->Rezim(), TFormDialogElAdresy::RezimNova);
            EXPECT_EQ(okno->EdtAdresa()->text(), QString::fromUtf8(p.Adresa)) << "the input stays";
            okno->ActOdvolat()->trigger();
        }
        QStringList vBranchi = AdresyFirmy();
        vBranchi.sort();
        EXPECT_EQ(vBranchi, ulozene);
    }
}

// Refused type changes and a cancelled edit leave the tree and the branch.
TEST_F(FrmDialogElAdresyTest, RefusedChangesLeaveTreeAndBranch)
{
    Otevri(QStringLiteral("ET"));
    const QStringList strom = Strom();
    const QStringList branch = AdresyFirmy();
    struct TPripad {
        int Uzel;
        const char* Typ;
        const char* Zprava;
    } pripady[] = {{1, "T", "U mailové adresy nelze změnit její typ."},
                   {2, "E", "Mobilní, telefonní ani faxové číslo nelze změnit na mailovou adresu."}};
    for (const TPripad& p : pripady) {
        okno->Strom()->SetSelected(okno->Strom()->Items().at(p.Uzel));
        okno->ActUpravit()->trigger();
        ASSERT_EQ(okno->Rezim(), TFormDialogElAdresy::RezimEditace);
        // The combo refuses it already; the check repeats it.
        okno->CmbTyp()->SetHodnota(QLatin1String(p.Typ));
        VymazZpravy();
        okno->ActUlozit()->trigger();
        EXPECT_EQ(Zpravy(), QStringList{QString::fromUtf8(p.Zprava)});
        EXPECT_EQ(okno->Rezim(), TFormDialogElAdresy::RezimEditace);
        okno->ActOdvolat()->trigger();
    }
    // A filter button is refused while an address is edited.
    okno->Strom()->SetSelected(okno->Strom()->Items().at(1));
    okno->ActUpravit()->trigger();
    okno->EdtAdresa()->setText(QStringLiteral("zmena@pekarna.example"));
    VymazZpravy();
    okno->BtnTyp(u'M')->click();
    EXPECT_FALSE(okno->BtnTyp(u'M')->isChecked());
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Máte rozpracovanou elektronickou adresu. Nelze měnit filtr.")});
    // Leaving the edit for another node asks; No cancels it.
    dialog->Odpovedi = {mrNo};
    VymazZpravy();
    okno->Strom()->SetSelected(okno->Strom()->Items().at(2));
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Máte rozpracovanou elektronickou adresu. Chcete změny uložit?")});
    EXPECT_EQ(okno->Rezim(), TFormDialogElAdresy::RezimProhlizeni);
    EXPECT_EQ(Strom(), strom);
    EXPECT_EQ(AdresyFirmy(), branch);
}

// Changing a phone into a mobile renumbers both types; the text as typed
// stays; unchecking the default on the address the server would choose
// anyway tells so.
TEST_F(FrmDialogElAdresyTest, AnEditIsSavedThroughTheServer)
{
    Otevri(QStringLiteral("EMT"));
    okno->Strom()->SetSelected(okno->Strom()->Items().at(2));
    ASSERT_EQ(okno->EdtAdresa()->text(), QStringLiteral("577000222"));
    okno->ActUpravit()->trigger();
    okno->EdtAdresa()->setText(QStringLiteral("777 000 222"));
    okno->CmbTyp()->SetHodnota(QStringLiteral("M"));
    okno->ActUlozit()->trigger();
    EXPECT_EQ(okno->Rezim(), TFormDialogElAdresy::RezimProhlizeni);
    EXPECT_EQ(Hodnota("SELECT TYP_ELADR || ' ' || ADR_ELADR || ' ' || PORADI_ELADR FROM TELADR WHERE ID_ELADR = $1",
                      {telefon.toLongLong()}),
              QStringLiteral("M 777 000 222 1"));

    // An edited mail address is checked as typed; Yes saves it so.
    ASSERT_TRUE(okno->VyberAdresu(mail.toLongLong()));
    okno->ActUpravit()->trigger();
    okno->EdtAdresa()->setText(QStringLiteral("jan novak@pekarna.example"));
    dialog->VychoziOdpoved = mrYes;
    VymazZpravy();
    okno->ActUlozit()->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Emailová adresa nesmí obsahovat mezery\r\nChcete přesto data "
                                                   "uložit?")});
    EXPECT_EQ(Hodnota("SELECT ADR_ELADR FROM TELADR WHERE ID_ELADR = $1", {mail.toLongLong()}),
              QStringLiteral("jan novak@pekarna.example"));

    ASSERT_TRUE(okno->VyberAdresu(mail.toLongLong()));
    okno->ActUpravit()->trigger();
    okno->ChbVychozi()->setChecked(false);
    VymazZpravy();
    okno->ActUlozit()->trigger();
    // The check repeats at every save; then the server keeps it the default.
    EXPECT_EQ(Zpravy(), (QStringList{QStringLiteral("Emailová adresa nesmí obsahovat mezery\r\nChcete přesto data "
                                                    "uložit?"),
                                     QStringLiteral("Fixní nastavení výchozí adresy bylo zrušeno, avšak algoritmus "
                                                    "Lumravie\r\ntuto adresu považuje za výchozí, takže se zdá, že ke "
                                                    "změně nedošlo")}));
}

TEST_F(FrmDialogElAdresyTest, DeletingAndTheDefault)
{
    const QString druhy = Adresa(QStringLiteral("ID_SUBJC_ELADR"), firma, 'E', QStringLiteral("obchod@pekarna.example"));
    Otevri(QStringLiteral("E"));
    ASSERT_TRUE(okno->VyberAdresu(druhy.toLongLong()));
    dialog->Odpovedi = {mrYes};
    VymazZpravy();
    okno->ActVychozi()->trigger();
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Chcete adresu <obchod@pekarna.example> nastavit jako výchozí\r\n"
                                                   "pro kontakt \"Pekárna Adresní s.r.o.\"?")});
    EXPECT_EQ(okno->IdVychozi(), druhy.toLongLong());
    EXPECT_EQ(Hodnota("SELECT Dej_Id_Dflt_El_Adr(NULL, $1, 'E')", {firma.toLongLong()}), druhy);

    // Deleting the first address under the contact selects the contact.
    okno->Strom()->SetSelected(okno->Strom()->Items().at(1));
    const QString prvni = QString::number(okno->Strom()->Uzel(okno->Strom()->Items().at(1))->Adresat().IdElAdr);
    dialog->Odpovedi = {mrYes};
    okno->ActSmazat()->trigger();
    EXPECT_EQ(okno->DruhUzlu(), TFormDialogElAdresy::UzelKontakt);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TELADR WHERE ID_ELADR = $1", {prvni.toLongLong()}), QStringLiteral("0"));
}

// Another session fixes the firm's second mail as its default: the open
// dialog hears it from the server, rereads the default and keeps the
// address selected; closed, it listens no more.
TEST_F(FrmDialogElAdresyTest, ADefaultFixedInAnotherSessionShowsInTheOpenDialog)
{
    const QString druhy = Adresa(QStringLiteral("ID_SUBJC_ELADR"), firma, 'E', QStringLiteral("obchod@pekarna.example"));
    okno->SetTypyAdres(QStringLiteral("E"));
    okno->SetIdKontaktu(firma);
    okno->IdEladrVyber = druhy;
    runner->OnZobrazeno = [&](QDialog&) {
        ASSERT_TRUE(test::WaitUntil([&] { return okno->SledujeZmeny(); }));
        ASSERT_EQ(okno->EdtAdresa()->text(), QStringLiteral("obchod@pekarna.example"));
        EXPECT_FALSE(okno->ChbVychozi()->isChecked());
        Pg(QStringLiteral("CALL Nastav_Id_Dflt_El_Adr(NULL, %1, %2)").arg(druhy, firma));
        EXPECT_TRUE(test::WaitUntil([&] { return okno->IdVychozi() == druhy.toLongLong(); }));
        EXPECT_EQ(okno->EdtAdresa()->text(), QStringLiteral("obchod@pekarna.example"));
        EXPECT_TRUE(okno->ChbVychozi()->isChecked());
    };
    runner->Odpovez(mrCancel);
    EXPECT_TRUE(okno->Zobraz());
    // The event thread lets the registration go on its own time.
    EXPECT_TRUE(test::WaitUntil([&] { return !okno->SledujeZmeny(); }));
}

// In the selection mode Enter picks the address and closes, a double click
// picks it and keeps the dialog; a contact node picks nothing.
TEST_F(FrmDialogElAdresyTest, TheSelectionModeHandsTheAddressesToTheList)
{
    TSeznamAdresatu seznam;
    okno->SetVyberAdresata(true);
    okno->SeznamAdresatu = &seznam;
    okno->DruhKopie = k_dkCopy;
    Otevri(QStringLiteral("E"));
    EXPECT_TRUE(okno->LblKomentar()->text().startsWith(QStringLiteral("Zvolený kontakt má více než jednu")));
    runner->OnZobrazeno = [&](QDialog&) {
        TKDBTreeKontakty* strom = okno->Strom();
        strom->SetSelected(strom->Items().at(0));
        QTest::keyClick(strom, Qt::Key_Return);
        EXPECT_EQ(seznam.Count(), 0) << "a contact carries no address";
        ASSERT_TRUE(okno->VyberAdresu(mailOsoby.toLongLong()));
        strom->scrollToItem(strom->currentItem());
        const QRect misto = strom->visualItemRect(strom->currentItem());
        ASSERT_FALSE(misto.isEmpty());
        QTest::mouseDClick(strom->viewport(), Qt::LeftButton, {}, misto.center());
        EXPECT_EQ(seznam.Count(), 1);
        EXPECT_TRUE(okno->isVisible());
        ASSERT_TRUE(okno->VyberAdresu(mail.toLongLong()));
        QTest::keyClick(strom, Qt::Key_Return);
    };
    runner->Odpovez(mrCancel);
    okno->IdEladrVyber = mail;
    EXPECT_TRUE(okno->Zobraz());
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam.Item(0).Adresa, QStringLiteral("bedrich@pekarna.example"));
    EXPECT_EQ(seznam.Item(1).Adresa, QStringLiteral("info@pekarna.example"));
    EXPECT_EQ(seznam.Item(1).DruhKopie, k_dkCopy);
}

// A plain user without the write right: the dialog offers nothing to write
// and the server refuses the routines all the same.
TEST_F(FrmDialogElAdresyTest, TheServerRefusesAUserWithoutTheWriteRight)
{
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(firma));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFormDialogElAdresy cizi(nullptr, Session());
    cizi.SetTypyAdres(QStringLiteral("E"));
    cizi.SetIdKontaktu(firma);
    ASSERT_TRUE(cizi.PripravZobrazeni());
    EXPECT_FALSE(cizi.PravoZapisu());
    EXPECT_FALSE(cizi.ActNova()->isEnabled());
    TAdresatZasilky nova;
    nova.Adresa = QStringLiteral("cizi@pekarna.example");
    nova.TypEladr = QStringLiteral("E");
    EXPECT_THROW(VytvorElAdr(Session(), nova, firma, QString()), std::exception);
    EXPECT_THROW(SmazElAdr(Session(), mail.toLongLong()), std::exception);
    nova.IdElAdr = mail.toLongLong();
    EXPECT_THROW(UlozUpravuElAdr(Session(), nova, QString(), false, firma), std::exception);
    EXPECT_EQ(AdresyFirmy(), (QStringList{QStringLiteral("E info@pekarna.example"), QStringLiteral("T 577000222")}));
}

} // namespace
