#include "app/shell/monitoring/FrmPrehledVyjimek.h"
#include "app/shell/monitoring/KPrehledVyjimek.h"
#include "app/shell/support/SpravaVetveFixture.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/TField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

class PrehledVyjimekTest : public SpravaVetveTest {
protected:
    static QStringList Rutiny(TFormPrehledVyjimek& okno)
    {
        QStringList rutiny;
        TSQLQuovaDataSet& data = *okno.QueUdalosti();
        for (data.First(); !data.Eof(); data.Next())
            rutiny << data.FieldByName(QStringLiteral("ROUTINE_OBJES"))->AsString();
        return rutiny;
    }
};

} // namespace

TEST(KPrehledVyjimek, TheStatementAndTheFilterAsTheServerGetsThem)
{
    EXPECT_EQ(SqlPrehleduVyjimek(),
              QStringLiteral("SELECT Get_MsgShort_Objes(TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, "
                             "VALUE_OBJES, ROUTINE_OBJES, ID_OBJCT_OBJES) AS UDALOST, TOBJES.* FROM TOBJES "
                             "WHERE TYPE_OBJES = \"E\""));
    EXPECT_EQ(FiltrVyjimek({}), QString());
    TKFiltrVyjimek vse;
    vse.IdUzivatele = QStringLiteral("1000000000123");
    vse.Od = QDate(2026, 12, 9);
    vse.Do = QDate(2026, 12, 19);
    vse.Subsystem = QStringLiteral("OBJ");
    vse.Cislo = QStringLiteral("00012");
    vse.Hodnota = QStringLiteral("abc");
    vse.Rutina = QStringLiteral("Ulo\"z\nit");
    vse.Zavaznost = QStringLiteral("5");
    EXPECT_EQ(FiltrVyjimek(vse),
              QStringLiteral("(ID_UZIVA_OBJES=1000000000123) and (DAT_OBJES>=DATE'2026-12-09') and "
                             "(DAT_OBJES<DATE'2026-12-20') and (SUBSYS_OBJES=\"OBJ\") and (EXCODE_OBJES=\"00012\") and "
                             "(VALUE_OBJES.=\"abc\") and (ROUTINE_OBJES.=\"Ulo\"\"z it\") and (RESP_OBJES=5)"));
    TKFiltrVyjimek rutina;
    rutina.Rutina = QStringLiteral("A");
    EXPECT_EQ(FiltrVyjimek(rutina), QStringLiteral("(ROUTINE_OBJES.=\"A\")"));
}

TEST_F(PrehledVyjimekTest, FiltersReloadTheOccurrences)
{
    // Two subsystems of the message catalogue, as the subsystem list offers them.
    const QStringList subsystemy = session->DejSQLStr(QStringLiteral(
        "SET :Result = (SELECT min(SUBSYS_EXCPT) || ',' || max(SUBSYS_EXCPT) FROM TEXCPT)")).split(QLatin1Char(','));
    ASSERT_EQ(subsystemy.size(), 2);
    ASSERT_NE(subsystemy[0], subsystemy[1]);
    const QString prvni = subsystemy[0];
    const QString druhy = subsystemy[1];
    const QString dnes = QDate::currentDate().toString(Qt::ISODate);
    Pg(QStringLiteral(
           "INSERT INTO TOBJES (ID_OBJES, TYPE_OBJES, SUBSYS_OBJES, EXCODE_OBJES, MESSAGE_OBJES, RESP_OBJES, "
           "ROUTINE_OBJES, VALUE_OBJES, DAT_OBJES) VALUES "
           "(9100001, 'E', '%2', '00001', 'Chyba první', 5, 'Uloz\"Objekt', 'v1', '%1 23:30'), "
           "(9100002, 'E', '%3', '00002', 'Chyba druhá', 2, 'Otevri', 'v2', '%1 08:00'), "
           "(9100003, 'D', '%3', 'OPEN', 'Dialog', 1, 'Dialog', 'v3', '%1 09:00'), "
           "(9100004, 'E', '%2', '00003', 'Stará', 3, 'Stara', 'v4', DATE '%1' - 30)")
           .arg(dnes, prvni, druhy));
    TFormPrehledVyjimek okno(nullptr, *session);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Přehled výskytů výjimek"));
    EXPECT_EQ(okno.DatOd()->date(), QDate::currentDate().addDays(-10));
    // Only exceptions of the last ten days, the late one of today too, by time.
    EXPECT_EQ(Rutiny(okno), (QStringList{QStringLiteral("Otevri"), QStringLiteral("Uloz\"Objekt")}));

    okno.EdRutina()->setText(QStringLiteral("Uloz\""));
    EXPECT_EQ(Rutiny(okno), QStringList{QStringLiteral("Uloz\"Objekt")});
    EXPECT_EQ(okno.LblUdalost()->text(), QStringLiteral("Výjimka %1: Chyba první").arg(prvni));
    EXPECT_EQ(okno.LblUdalost()->toolTip(), okno.LblUdalost()->text());
    EXPECT_EQ(okno.LblZavaznost()->styleSheet(), QStringLiteral("color: red;"));
    EXPECT_EQ(okno.Zprava()->toPlainText(), QStringLiteral("Chyba první"));
    okno.EdRutina()->clear();

    ASSERT_GT(okno.ComSubsystem()->findData(druhy), 0);
    okno.ComSubsystem()->setCurrentIndex(okno.ComSubsystem()->findData(druhy));
    EXPECT_EQ(Rutiny(okno), QStringList{QStringLiteral("Otevri")});
    EXPECT_TRUE(okno.LblZavaznost()->styleSheet().isEmpty());
    okno.ComSubsystem()->setCurrentIndex(0);

    okno.DatOd()->setDate(QDate::currentDate().addDays(-40));
    EXPECT_EQ(Rutiny(okno).size(), 3);
    okno.EdCislo()->setText(QStringLiteral("00003"));
    EXPECT_EQ(Rutiny(okno), QStringList{QStringLiteral("Stara")});
}
