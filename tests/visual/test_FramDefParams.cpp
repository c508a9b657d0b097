// The filter parameters that pick a period or an object: their controls,
// the values the report query left in the print variables as their start,
// and their choice sent back bound with the names in the filter's words;
// defaults that would write.
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditMzdObdobi.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/report/FramDefParams.h"
#include "visual/support/DemoVisualFixture.h"

class FramDefParamsTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        interaction->SetDefaultMessageAnswer(mrOk);
        Session()->ProvedSQL(QStringLiteral("Call Set_PrnVar_Defaults();"));
    }
    QString Server(const QString& vyraz) { return Session()->DejSQLStr(QStringLiteral("SET :Result = ") + vyraz); }
};

TEST_F(FramDefParamsTest, PeriodsAndObjectsArePickedAndSent)
{
    const QString firma = Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUOR%' AND NOT SABLONA_OBJCT");
    const QString nazevFirmy = Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {firma});
    TFrameDefParams frame;
    frame.SetDefinice(QStringLiteral("[PrnUcObd]\nCaption=Účetní období\n"
                                     "[PrnDucObStart]\nCaption=Od\n[PrnDucObEnd]\nCaption=Do\n"
                                     "[PrnDphObDobi]\nCaption=Období DPH\n"
                                     "[PrnMzdObStart]\nCaption=Mzdy od\n"
                                     "[PrnActor]\nCaption=Odběratel\nDefault=%1\n")
                          .arg(firma));
    const auto& p = frame.Parametry();
    ASSERT_EQ(p.size(), 6u);
    const struct {
        const char* trida;
        const char* hodnota; // the print variable the control starts from
    } pripady[] = {{"TKComboUcObdobi", "PrnUcObd"}, {"TKComboDilciObdobi", "PrnDucObStart"},
        {"TKComboDilciObdobi", "PrnDucObEnd"}, {"TKComboDphObdobi", "PrnDphObDobi"},
        {"TKEditMzdObdobi", "PrnMzdObStart"}, {"TKEditObjekt", nullptr}};
    for (size_t i = 0; i < p.size(); ++i)
        EXPECT_TRUE(p[i].Ovladac->inherits(pripady[i].trida)) << p[i].Popis.Promenna.toStdString();

    auto* ucetni = qobject_cast<TKComboUcObdobi*>(p[0].Ovladac);
    ASSERT_NE(ucetni->GetObdobi(), nullptr);
    EXPECT_EQ(QString::number(ucetni->GetObdobi()->Idi), Server("Int2Str(PrnUcObd)"));
    auto* od = qobject_cast<TKComboDilciObdobi*>(p[1].Ovladac);
    auto* po = qobject_cast<TKComboDilciObdobi*>(p[2].Ovladac);
    EXPECT_EQ(od->DruheCombo(), po);
    EXPECT_EQ(po->DruheCombo(), od);
    auto* objekt = qobject_cast<TKEditObjekt*>(p[5].Ovladac);
    EXPECT_EQ(objekt->IdObjektu(), firma);
    EXPECT_EQ(objekt->KodTridy(), "OBSU");

    frame.UlozParametry();
    EXPECT_EQ(Server("BigInt2Str(PrnActor)"), firma);
    EXPECT_EQ(Server("Int2Str(PrnUcObd)"), QString::number(ucetni->GetObdobi()->Idi));
    const QString popis = Server("PrnClob");
    EXPECT_TRUE(popis.contains(QStringLiteral("Odběratel = ") + nazevFirmy)) << popis.toStdString();
    EXPECT_TRUE(popis.contains(QStringLiteral("Účetní období = ") + ucetni->currentText())) << popis.toStdString();
}

// A default is the report's SQL, which a print administrator may write, run
// on the login of whoever prints: one that writes is refused with its
// parameter named and writes nothing; the others take their defaults.
TEST_F(FramDefParamsTest, ADefaultThatWritesIsRefusedAndTheOthersStay)
{
    const QString pred = Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Z výchozí hodnoty'");
    TFrameDefParams frame;
    frame.SetDefinice(QStringLiteral("[PrnBigInt1]\nCaption=Nový objekt\nDefault=CREATE_OBJCT('OBSLPS', 'Z výchozí hodnoty')\n"
                                     "[PrnBigInt2]\nCaption=Počet\nDefault=40 + 2\n"));
    const auto& p = frame.Parametry();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(qobject_cast<TKEdit*>(p[0].Ovladac)->text(), "");
    EXPECT_EQ(qobject_cast<TKEdit*>(p[1].Ovladac)->text(), "42");
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().front().Text,
              "Výchozí hodnota parametru „Nový objekt“ (PRNBIGINT1) se pokusila zapisovat do databáze. Tisk data jen "
              "čte, proto nebyla použita; nic nebylo změněno.");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = 'Z výchozí hodnoty'"), pred);
    EXPECT_FALSE(Session()->InTransaction());
}
