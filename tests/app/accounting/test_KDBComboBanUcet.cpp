// The bank account combo on an invoice's payment data: the subject's
// accounts with the default first, a choice writing number and bank code,
// "<Není zvoleno>" writing both empty, and a changed subject refilling the
// list and taking its first account.
#include "app/accounting/KDBComboBanUcet.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/tools/NastrojePrvku.h"
#include "app/viewers/support/ProhlizeceFixture.h"

#include "common/QtPrint.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QApplication>
#include <QTest>

namespace {

class ComboBanUcetTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        cislo = QString::number(qHash(test::UniqueName("combo")) % 900000000 + 100000000);
        for (const char* k : {"a", "b"})
            kontakty << NovyObjekt(QStringLiteral("OBSUOR"), test::UniqueName("drzitel") + QLatin1String(k));
        Pg(QStringLiteral("CALL Pripoj_SubUc(%1, 'GIBACZPXXXX', '%2', 'CZK', NULL);"
                          "CALL Pripoj_SubUc(%1, 'FIOBCZPPXXX', '%3', 'EUR', NULL);"
                          "CALL Nastav_Std_SubUc(%1, 'FIOBCZPPXXX', '%3');"
                          "CALL Pripoj_SubUc(%4, 'GIBACZPXXXX', '%5', 'CZK', NULL)")
               .arg(kontakty[0], cislo + QStringLiteral("1"), cislo + QStringLiteral("2"), kontakty[1],
                    cislo + QStringLiteral("3")));
        doklad = NovyObjekt(QStringLiteral("OBDODDPR"), QStringLiteral("Faktura"));
        Pg(QStringLiteral("UPDATE TDOKLA SET ID_ACTOR_DOKLA = %1 WHERE ID_DOKLA = %2;"
                          "INSERT INTO TPARDO (ID_PARDO) SELECT %2 WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE "
                          "ID_PARDO = %2)")
               .arg(kontakty[0], doklad));
        hlavicka = std::make_unique<TKWQueryTridaDokla>();
        hlavicka->SetConnection(&Session());
        hlavicka->SetKodTridy(QStringLiteral("OBDODDPR"));
        hlavicka->SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA, TPARDO where ID_OBJCT = :PAR_ID and "
                                                "ID_DOKLA = :PAR_ID and ID_PARDO = :PAR_ID"));
        hlavicka->SetIdObjektu(doklad);
        hlavicka->Open();
        zdroj.SetDataSet(hlavicka.get());
        combo = std::make_unique<TKDBComboBanUcet>();
        combo->SetSmiBytPrazdny(true);
        combo->SetDataSource(&zdroj);
        combo->SetDataField(QStringLiteral("CISLO_BANUC_PARDO"));
        combo->SetDataFieldSwift(QStringLiteral("SWIFT_BANUC_PARDO"));
        combo->SetDataSourceSubjc(&zdroj);
        combo->SetDataFieldSubjc(QStringLiteral("ID_ACTOR_DOKLA"));
    }
    void TearDown() override
    {
        combo.reset();
        if (hlavicka->State() != TDataSetState::dsBrowse)
            hlavicka->Cancel();
        zdroj.SetDataSet(nullptr);
        hlavicka.reset();
        ProhlizeceTest::TearDown();
    }
    QString Pole(const char* jmeno) const { return hlavicka->FieldByName(QLatin1String(jmeno))->AsString(); }

    QString cislo, doklad;
    QStringList kontakty;
    std::unique_ptr<TKWQueryTridaDokla> hlavicka;
    TDataSource zdroj;
    std::unique_ptr<TKDBComboBanUcet> combo;
};

TEST_F(ComboBanUcetTest, AChoiceWritesNumberAndBankCodeAndTheEmptyItemClearsBoth)
{
    hlavicka->Edit();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("<Není zvoleno>"));
    EXPECT_EQ(combo->itemText(1), cislo + QStringLiteral("2"));
    EXPECT_EQ(combo->Swifty().value(1), QStringLiteral("FIOBCZPPXXX"));
    combo->setCurrentIndex(2);
    combo->UplatniVolbu();
    EXPECT_EQ(Pole("CISLO_BANUC_PARDO"), cislo + QStringLiteral("1"));
    EXPECT_EQ(Pole("SWIFT_BANUC_PARDO"), QStringLiteral("GIBACZPXXXX"));
    combo->setCurrentIndex(0);
    combo->UplatniVolbu();
    EXPECT_TRUE(hlavicka->FieldByName(QStringLiteral("CISLO_BANUC_PARDO"))->IsNull());
    EXPECT_TRUE(hlavicka->FieldByName(QStringLiteral("SWIFT_BANUC_PARDO"))->IsNull());
}

TEST_F(ComboBanUcetTest, TheGlobalRefreshOverTheFocusedComboOnlyRefillsIt)
{
    // An account linked after the combo was filled.
    combo->NaplnPolozky();
    ASSERT_EQ(combo->count(), 3);
    Pg(QStringLiteral("CALL Pripoj_SubUc(%1, 'KOMBCZPPXXX', '%2', 'CZK', NULL)").arg(kontakty[0], cislo + QStringLiteral("4")));
    combo->show();
    QApplication::setActiveWindow(combo.get());
    combo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(combo.get()));
    ASSERT_EQ(QApplication::focusWidget(), combo.get());
    TNastrojePrvku nastroje(TDbZakl::Current());
    nastroje.ActQueRefreshExecute();
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(Zpravy(), QStringList{QStringLiteral("Combo se seznamem bank.účtů aktualizovalo seznam položek.\r\n\r\n"
                                                   "Žádné jiné občerstvení dat neproběhlo a neproběhne")});
}

TEST_F(ComboBanUcetTest, AnotherSubjectRefillsTheListAndTakesItsFirstAccount)
{
    hlavicka->Edit();
    hlavicka->FieldByName(QStringLiteral("ID_ACTOR_DOKLA"))->SetAsString(kontakty[1]);
    EXPECT_EQ(combo->NactenySubjekt(), kontakty[1]);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(Pole("CISLO_BANUC_PARDO"), cislo + QStringLiteral("3"));
    EXPECT_EQ(Pole("SWIFT_BANUC_PARDO"), QStringLiteral("GIBACZPXXXX"));
}

} // namespace
