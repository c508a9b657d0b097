#include "app/documents/FrmVyrCisCreate.h"

#include "common/QtPrint.h"
#include "nonvisual/support/RadekDokovFixture.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KMemo.h"
#include "visual/forms/KModalRunner.h"

#include <QPushButton>
#include <QTest>

namespace {

// The dialog closes itself (its OK was pressed).
TKModalniOdpoved ZavreSe()
{
    TKModalniOdpoved odpoved;
    odpoved.CekatNaZavreni = true;
    odpoved.MaxCekaniMs = 2000;
    return odpoved;
}

// A received delivery note with free rows of a product that has a
// manufacturer, and the dialog set up over it as its row editor sets it up.
class FrmVyrCisCreateTest : public RadekDokovFixture {
protected:
    void SetUp() override
    {
        RadekDokovFixture::SetUp();
        vyrobce = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Výrobce a.s.')");
        Pg(QStringLiteral("UPDATE TPRODU SET ID_VYROBCE_PRODU = %1 WHERE ID_PRODU = %2").arg(vyrobce, produkt));
        doklad = OtevriHlavicku(QStringLiteral("OBDODLPR"));
        TKModalRunner::Current().SetRezim(TKModalRunner::TRezim::Skriptovany);
        form = std::make_unique<TFormVyrCisCreate>();
        form->Loaded();
        form->SetProdukt(produkt);
        form->SetDoklad(zdroj.get());
    }
    void TearDown() override
    {
        form.reset();
        RadekDokovFixture::TearDown();
    }

    void Cisla(const QStringList& cisla) { form->MemoVyrCisla()->setPlainText(cisla.join(u'\n')); }
    QStringList Seznam() const
    {
        const QString text = form->MemoVyrCisla()->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    // The dialog shown and OK pressed in it; its modal result.
    int SpustSOK()
    {
        TKModalRunner& runner = TKModalRunner::Current();
        runner.OnZobrazeno = [this](QDialog&) {
            ASSERT_TRUE(form->BtnOK()->isEnabled()) << zpravy->Texty().join(u'|').toStdString();
            QTest::mouseClick(form->BtnOK(), Qt::LeftButton);
        };
        runner.PridejOdpoved(ZavreSe());
        const int vysledek = runner.Spust(*form);
        runner.OnZobrazeno = nullptr;
        return vysledek;
    }
    QString Predmet(const QString& cislo, const QString& idProduktu)
    {
        const QString id = Hodnota("SELECT nextval('seq_id_objct')");
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (%1, 'OBPR', 'Předmět');"
                          "INSERT INTO TPREDM (ID_PREDM, ID_PRODU_PREDM, SERIAL_NO_PREDM) VALUES (%1, %2, $$%3$$)")
               .arg(id, idProduktu, cislo));
        return id;
    }

    QString vyrobce;
    QString doklad;
    std::unique_ptr<TFormVyrCisCreate> form;
};

TEST_F(FrmVyrCisCreateTest, FullCheckTrimsAndMarksRepeatedAndExistingNumbers)
{
    const QString jiny = NovyProdukt(QStringLiteral("Matka"));
    Predmet(QStringLiteral("SN-1"), produkt);
    Predmet(QStringLiteral("SN-2"), jiny);
    Predmet(QStringLiteral("O'Neil"), produkt);
    const QString opakuji = QStringLiteral("Některá čísla se opakují. Počet chyb je ");
    const QString existuji = QStringLiteral("\r\nNěkterá čísla již existují v databázi");
    const struct {
        const char* Popis;
        QStringList Zadano;
        int Pozadovano;
        QStringList Vysledek;
        QString Varovani; // empty: none
        int Zadanych;
    } pripady[] = {
        {"two equal of three", {"A", "B", "A"}, 3, {"*** A", "B", "*** A"}, opakuji + "2", 0},
        {"three equal", {"A", "A", "A"}, 3, {"*** A", "*** A", "*** A"}, opakuji + "3", 0},
        {"the product's number; another product's is free",
         {"SN-1", "SN-2"}, 2, {"*** SN-1 již existuje v databázi", "SN-2"}, existuji, 0},
        {"both kinds", {"SN-1", "C", "C"}, 3, {"*** SN-1 již existuje v databázi", "*** C", "*** C"},
         opakuji + "2" + existuji, 0},
        {"a quote in the number is a value", {"O'Neil"}, 1, {"*** O'Neil již existuje v databázi"}, existuji, 0},
        {"blanks and empty lines go", {"  D  ", "", "   ", "E\t"}, 2, {"D", "E"}, {}, 2},
        // Marks of an earlier check are judged anew once the twin is fixed.
        {"marks judged again", {"*** F", "G"}, 2, {"F", "G"}, {}, 2},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        zpravy->Zpravy.clear();
        form->SetPocetCilovy(p.Pozadovano);
        Cisla(p.Zadano);
        EXPECT_EQ(form->KontrolaCisel(false), p.Zadanych == p.Pozadovano);
        EXPECT_EQ(Seznam(), p.Vysledek);
        EXPECT_EQ(zpravy->Texty(), p.Varovani.isEmpty() ? QStringList() : QStringList{p.Varovani});
        EXPECT_EQ(form->PocetSkutecny(), p.Zadanych);
        EXPECT_EQ(form->KLblPocetSkutecny()->text(), QString::number(p.Zadanych));
        EXPECT_EQ(form->KLblPocetZbyva()->text(), QString::number(p.Pozadovano - p.Zadanych));
    }
}

TEST_F(FrmVyrCisCreateTest, TypedBlanksNeverEnterTheListAndOkFollowsTheCount)
{
    form->SetPocetCilovy(2);
    form->SetRezim(0);
    TKModalRunner& runner = TKModalRunner::Current();
    bool overeno = false;
    runner.OnZobrazeno = [&](QDialog&) {
        TKMemo* memo = form->MemoVyrCisla();
        EXPECT_TRUE(memo->isEnabled());
        QTest::keyClicks(memo, QStringLiteral(" A 1 "));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("A1"));
        EXPECT_FALSE(form->BtnOK()->isEnabled());
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("B 2"));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("A1\nB2"));
        EXPECT_TRUE(form->BtnOK()->isEnabled());
        EXPECT_EQ(form->BtnOK()->text(), QStringLiteral("OK - výrobní čísla jsou připravena"));
        QTest::mouseClick(form->BtnOK(), Qt::LeftButton);
        overeno = true;
    };
    runner.PridejOdpoved(ZavreSe());
    EXPECT_EQ(runner.Spust(*form), mrOk);
    runner.OnZobrazeno = nullptr;
    EXPECT_TRUE(overeno);
    // Mode 0 only collects: the numbers stay for the next showing.
    EXPECT_EQ(Seznam(), (QStringList{"A1", "B2"}));
    EXPECT_TRUE(form->VseZpracovano());
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPREDM WHERE ID_PRODU_PREDM = $1", {produkt}), QStringLiteral("0"));
}

TEST_F(FrmVyrCisCreateTest, FiveNumbersForThreeFreeRowsBindThreeAndKeepTwo)
{
    QStringList volne;
    for (int i = 0; i < 3; ++i)
        volne << Polozka(QStringLiteral("ID_DOLIS_DOKOV"), doklad);
    // A row with an item already and a row of another product are not free.
    const QString obsazeny = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), doklad);
    Pg(QStringLiteral("UPDATE TDOKOV SET ID_PREDM_DOKOV = %1 WHERE ID_DOKOV = %2")
           .arg(Predmet(QStringLiteral("STARY"), produkt), obsazeny));
    form->SetPocetCilovy(5);
    form->SetRezim(1);
    form->SetCena(Currency(250));
    Cisla({"S1", "S2", "S3", "S4", "S5"});

    EXPECT_EQ(SpustSOK(), mrOk);
    EXPECT_FALSE(form->VseZpracovano());
    EXPECT_EQ(zpravy->Texty(),
              QStringList{QStringLiteral("Všechny \"volné řádky\" vyčerpané při počtu 4\r\n"
                                         "Nelze pokračovat v tvorbě předmětů")});
    EXPECT_EQ(Seznam(), (QStringList{"S4", "S5"}));
    EXPECT_EQ(okno.VseDohromady(), QString());
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws(':', v.ID_DOKOV, p.SERIAL_NO_PREDM, v.CENA_OBJED_DOKOV::numeric(18,2), "
                      "o.NAZEV_OBJCT, p.ID_VYROBCE_PREDM), ',' ORDER BY v.ID_DOKOV) FROM TDOKOV v "
                      "JOIN TPREDM p ON p.ID_PREDM = v.ID_PREDM_DOKOV JOIN TOBJCT o ON o.ID_OBJCT = p.ID_PREDM "
                      "WHERE v.ID_DOLIS_DOKOV = $1 AND v.ID_DOKOV <> $2",
                      {doklad, obsazeny}),
              QStringList({volne[0] + ":S1:250.00:Šroub:" + vyrobce, volne[1] + ":S2:250.00:Šroub:" + vyrobce,
                           volne[2] + ":S3:250.00:Šroub:" + vyrobce})
                  .join(u','));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPREDM WHERE ID_PRODU_PREDM = $1", {produkt}), QStringLiteral("4"));
}

TEST_F(FrmVyrCisCreateTest, NewRowsGetAnItemEach)
{
    // New rows take the document's purpose of supply.
    Pg(QStringLiteral("UPDATE TDOKLA SET UCEL_DODAV_DOKLA = 'NA' WHERE ID_DOKLA = %1").arg(doklad));
    form->SetPocetCilovy(2);
    form->SetRezim(2);
    form->SetCena(Currency(99));
    Cisla({"N1", "N2"});
    EXPECT_EQ(SpustSOK(), mrOk);
    EXPECT_TRUE(form->VseZpracovano()) << okno.VseDohromady().toStdString();
    EXPECT_EQ(Seznam(), QStringList());
    EXPECT_EQ(Hodnota("SELECT string_agg(concat_ws(':', p.SERIAL_NO_PREDM, v.ID_PRODU_DOKOV, v.MNOZ_DL_DOKOV::numeric(18,2), "
                      "v.CENA_OBJED_DOKOV::numeric(18,2)), ',' ORDER BY p.SERIAL_NO_PREDM) FROM TDOKOV v "
                      "JOIN TPREDM p ON p.ID_PREDM = v.ID_PREDM_DOKOV WHERE v.ID_DOLIS_DOKOV = $1",
                      {doklad}),
              QStringLiteral("N1:%1:1.00:99.00,N2:%1:1.00:99.00").arg(produkt));
}

TEST_F(FrmVyrCisCreateTest, ARowThatCannotBeBoundLeavesNoItem)
{
    const QString volny = Polozka(QStringLiteral("ID_DOLIS_DOKOV"), doklad);
    // The row's write fails on the server after the item was posted.
    Pg(QStringLiteral("ALTER TABLE TDOKOV ADD CONSTRAINT test_odmitnuta_cena CHECK (CENA_OBJED_DOKOV <> 12.34) "
                      "NOT VALID"));
    form->SetPocetCilovy(1);
    form->SetRezim(1);
    form->SetCena(Currency::FromDouble(12.34));
    Cisla({"R1"});
    EXPECT_EQ(SpustSOK(), mrOk);
    EXPECT_FALSE(form->VseZpracovano());
    EXPECT_TRUE(okno.VseDohromady().contains(QStringLiteral("test_odmitnuta_cena"))) << okno.VseDohromady().toStdString();
    EXPECT_EQ(Seznam(), QStringList{"R1"});
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPREDM WHERE SERIAL_NO_PREDM = 'R1'"), QStringLiteral("0"));
    EXPECT_EQ(Hodnota("SELECT ID_PREDM_DOKOV IS NULL FROM TDOKOV WHERE ID_DOKOV = $1", {volny}), QStringLiteral("t"));
}

TEST_F(FrmVyrCisCreateTest, MissingManufacturerIsSetFromTheDialogOrLeavesItNotReady)
{
    Pg(QStringLiteral("UPDATE TPRODU SET ID_VYROBCE_PRODU = NULL WHERE ID_PRODU = %1").arg(produkt));
    const QString otazka = QStringLiteral("POZOR - produkt nemá určeného výrobce, předměty nelze vytvářet.\r\n"
                                          "Chcete otevřít prohlížeč produktu a výrobce nastavit?");
    int otevreno = 0;
    form->OnUpravProdukt = [&](const TKDatObjekt& p) {
        EXPECT_EQ(p.GetId(), produkt);
        ++otevreno;
        Pg(QStringLiteral("UPDATE TPRODU SET ID_VYROBCE_PRODU = %1 WHERE ID_PRODU = %2").arg(vyrobce, produkt));
    };
    form->SetPocetCilovy(1);
    TKModalRunner& runner = TKModalRunner::Current();
    struct {
        const char* Popis;
        int Odpoved;
        bool Pripraveno;
    } const pripady[] = {{"No", mrNo, false}, {"Yes", mrYes, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        zpravy->Zpravy.clear();
        zpravy->Odpovedi = {static_cast<qint16>(p.Odpoved)};
        bool stav = !p.Pripraveno;
        runner.OnZobrazeno = [&](QDialog&) {
            stav = form->Pripraveno();
            EXPECT_EQ(form->MemoVyrCisla()->isEnabled(), p.Pripraveno);
            Cisla({"V1"});
            EXPECT_EQ(form->BtnOK()->isEnabled(), p.Pripraveno);
        };
        runner.Odpovez(mrCancel);
        EXPECT_EQ(runner.Spust(*form), mrCancel);
        EXPECT_EQ(stav, p.Pripraveno);
        EXPECT_EQ(zpravy->Texty(), QStringList{otazka});
    }
    runner.OnZobrazeno = nullptr;
    EXPECT_EQ(otevreno, 1);
}

TEST_F(FrmVyrCisCreateTest, WithoutProductOrDocumentTheDialogIsNotReady)
{
    struct {
        const char* Popis;
        bool Produkt;
        const char* Varovani;
    } const pripady[] = {{"no product", false, "POZOR - není určen produkt."},
                         {"no document", true, "POZOR - není určen doklad."}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Popis);
        zpravy->Zpravy.clear();
        form->SetProdukt(p.Produkt ? produkt : QString());
        form->SetDoklad(nullptr);
        TKModalRunner& runner = TKModalRunner::Current();
        runner.OnZobrazeno = [&](QDialog&) {
            EXPECT_FALSE(form->Pripraveno());
            EXPECT_FALSE(form->MemoVyrCisla()->isEnabled());
            EXPECT_FALSE(form->BtnOK()->isEnabled());
        };
        runner.Odpovez(mrCancel);
        EXPECT_EQ(runner.Spust(*form), mrCancel);
        runner.OnZobrazeno = nullptr;
        EXPECT_EQ(zpravy->Texty(), QStringList{QString::fromUtf8(p.Varovani)});
    }
}

TEST(FrmVyrCisCreate, FreeRowsStatementOfEachDocumentKind)
{
    EXPECT_EQ(TFormVyrCisCreate::SqlVolnychRadku(QStringLiteral("OBDODLPR")),
              QStringLiteral("SELECT USER ID_DOKOV from TDOKOV index IDX_ID_DOLIS_STAV_UCEL_DOKOV left outer join "
                             "TPRSKA on ID_PRSKA = ID_PRODU_DOKOV where ID_DOLIS_DOKOV = :<IdDokladu and "
                             "ID_PRODU_DOKOV = :<IdProdu and ID_PREDM_DOKOV = null order by DRUH_PRSKA, PORADI_DOKOV"));
    EXPECT_EQ(TFormVyrCisCreate::SqlVolnychRadku(QStringLiteral("OBDMSMBD")),
              QStringLiteral("SELECT USER ID_DOKOV from TDOKOV index IDX_ID_OBJED_STAV_UCEL_DOKOV left outer join "
                             "TPRSKA on ID_PRSKA = ID_PRODU_DOKOV where ID_OBJED_DOKOV = :<IdDokladu and "
                             "ID_PRODU_DOKOV = :<IdProdu and ID_PREDM_DOKOV = null order by DRUH_PRSKA, PORADI_DOKOV"));
    EXPECT_EQ(TFormVyrCisCreate::SqlVolnychRadku(QStringLiteral("OBDODLVY")), QString());
}

TEST_F(FrmVyrCisCreateTest, RowsOfAnotherDocumentKindCannotBeTold)
{
    OtevriHlavicku(QStringLiteral("OBDODLVY"));
    form->SetDoklad(zdroj.get());
    form->SetPocetCilovy(1);
    form->SetRezim(1);
    Cisla({"K1"});
    EXPECT_EQ(SpustSOK(), mrOk);
    EXPECT_FALSE(form->VseZpracovano());
    EXPECT_EQ(zpravy->Texty(), QStringList{QStringLiteral("Nelze určit ID dokladu, jehož je obsah součástí")});
    EXPECT_EQ(Seznam(), QStringList{"K1"});
}

} // namespace
