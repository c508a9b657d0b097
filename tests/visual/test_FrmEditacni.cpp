// The record edit window over a contact of the demonstration branch: it
// borrows the panel and gives it back, saves with "Uložit", and after a
// change asks on Escape whether to save, drop the change or go back.
#include "visual/dialogs/FrmEditacni.h"
#include "visual/support/DemoVisualFixture.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

class FrmEditacniTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        id = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Editovaný kontakt')");
        query = std::make_unique<TKWQueryTrida>();
        query->SetConnection(Session());
        query->SetKodTridy(QStringLiteral("OBSUOR"));
        query->SetIdObjektu(id);
        query->Open();
        ASSERT_TRUE(query->Active());
        zdroj.SetDataSet(query.get());
        auto* rozvrh = new QVBoxLayout(&okno);
        panel = new QWidget(&okno);
        panel->setFixedSize(300, 120);
        rozvrh->addWidget(panel);
        okno.show();
    }

    void TearDown() override
    {
        zdroj.SetDataSet(nullptr);
        query.reset();
        DemoVisualTest::TearDown();
    }

    QString Nazev() const { return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()}); }

    // Runs the window, typing the name while it is shown, with the answers.
    int Edituj(const QString& nazev, std::initializer_list<int> odpovedi)
    {
        TFormEditacni editace;
        editace.DataSource = &zdroj;
        runner->OnZobrazeno = [&](QDialog& dialog) {
            if (&dialog == &editace) {
                EXPECT_EQ(panel->parentWidget(), &editace);
                EXPECT_EQ(TFormEditacni::EditovanyPrvek(), panel);
                query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(nazev);
            }
        };
        for (int odpoved : odpovedi)
            runner->Odpovez(odpoved);
        const int vysledek = editace.Edituj(panel, 3, QStringLiteral("Kontakt"));
        runner->OnZobrazeno = nullptr;
        EXPECT_EQ(panel->parentWidget(), &okno);
        EXPECT_EQ(TFormEditacni::EditovanyPrvek(), nullptr);
        return vysledek;
    }

    QString id;
    std::unique_ptr<TKWQueryTrida> query;
    TDataSource zdroj;
    QWidget okno;
    QWidget* panel = nullptr;
};

TEST_F(FrmEditacniTest, SaveKeepsTheChange)
{
    EXPECT_EQ(Edituj(QStringLiteral("Uložený kontakt"), {mrOk}), mrOk);
    EXPECT_EQ(Nazev(), "Uložený kontakt");
    EXPECT_EQ(query->State(), TDataSetState::dsBrowse);
}

TEST_F(FrmEditacniTest, EscapeAfterAChangeAsksAndDropsOrSaves)
{
    // "Odvolat změny" in the question drops the change.
    EXPECT_EQ(Edituj(QStringLiteral("Zahozený"), {mrCancel, mrCancel}), mrCancel);
    EXPECT_EQ(Nazev(), "Editovaný kontakt");
    EXPECT_EQ(runner->Spustena().last(), "Lumravia");
    // "Uložit" in the question saves.
    EXPECT_EQ(Edituj(QStringLiteral("Uložený z dotazu"), {mrCancel, mrOk}), mrCancel);
    EXPECT_EQ(Nazev(), "Uložený z dotazu");
}

TEST_F(FrmEditacniTest, ZpetReturnsToEditing)
{
    TFormEditacni editace;
    editace.DataSource = &zdroj;
    query->Edit();
    query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Rozepsaný"));
    runner->Odpovez(mrIgnore);
    EXPECT_FALSE(editace.ZkusZavrit(mrCancel));
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
    EXPECT_EQ(query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), "Rozepsaný");
    // Without a change nothing is asked.
    query->Cancel();
    query->Edit();
    EXPECT_TRUE(editace.ZkusZavrit(mrCancel));
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

TEST_F(FrmEditacniTest, RefusedStartsShowNoWindow)
{
    TFormEditacni bezZdroje;
    EXPECT_EQ(bezZdroje.Edituj(panel, 3, QStringLiteral("Kontakt")), 0);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(runner->Spustena().size(), 0);

    TFormEditacni uzka;
    uzka.DataSource = &zdroj;
    uzka.PrizpusobTlacitka(60);
    EXPECT_EQ(uzka.KBtnUlozit()->width(), 24);
    EXPECT_TRUE(uzka.KBtnOdvolat()->text().isEmpty());
}

} // namespace
