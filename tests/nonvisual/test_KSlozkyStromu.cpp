// The statements of the folder trees on the master branch that have no
// tree around them: a folder's node path for the folder choice, and how a
// level's rows are read.
#include "nonvisual/queries/KSlozkyStromu.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/data/TField.h"

#include <gtest/gtest.h>

namespace {

class KSlozkyStromuTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        test::Pg(Admin, QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, OTEC_OBJCT) VALUES "
                                       "(98001, 'OBSLPS', 'Účetní', NULL), (98002, 'OBSLDS', 'Dokumenty', 98001), "
                                       "(98003, 'OBSLPSXX', 'Faktury', 98002)"));
    }
};

TEST_F(KSlozkyStromuTest, AFoldersPathFromTheRootDown)
{
    EXPECT_EQ(DotazCestyVeStromu(QStringLiteral("1")).Sql,
              QStringLiteral("SET :Result = Dej_Celou_Cestu_Pro_TreeFolders(:<IdSlozky)"));
    const struct {
        const char* Id;
        const char* Cesta;
    } pripady[] = {
        {"98001", "20:98001"},
        {"98003", "20:98001/19:98002/20:98003"},
        {"98999", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DejCestuVeStromu(*session, QString::fromLatin1(p.Id)), QString::fromLatin1(p.Cesta)) << p.Id;
    EXPECT_THROW(DejCestuVeStromu(*session, QStringLiteral("98001 or 1=1")), ELumraValidValue);
}

// The tree reads its levels whole (TKCteni): a level's statement is planned
// for all its rows, where a list's cursor is planned for its first window
// (the branch's reader takes a thousandth), one opened beside the reading
// too. A level of 5,000 folders planned for its first rows walked all
// objects in name order against the level's folders (about 1 s, 35 ms
// planned for all). The probes have more rows than a window, so each open
// declares a cursor: on the handle's connection and on the reader.
TEST_F(KSlozkyStromuTest, LevelsReadWholeArePlannedForAllTheirRows)
{
    const QString relace = test::SqlValue(session->Handle(), "SHOW cursor_tuple_fraction");
    const struct {
        const char* Sonda;
        QString Seznamu;
    } sondy[] = {
        {"SELECT CAST(current_setting('cursor_tuple_fraction') AS varchar(10)), name FROM pg_settings", relace},
        {"SELECT (SELECT CAST(setting AS varchar(10)) FROM pg_settings WHERE name = 'cursor_tuple_fraction'), name "
         "FROM pg_settings",
         QStringLiteral("0.001")},
    };
    for (const auto& s : sondy) {
        SCOPED_TRACE(s.Sonda);
        const QString sql = QString::fromLatin1(s.Sonda);
        const auto seznam = [&] {
            auto data = std::make_unique<TSQLQuovaDataSet>();
            data->SetConnection(session.get());
            data->SetCommandText(sql);
            data->Open();
            return data;
        };
        EXPECT_EQ(seznam()->Fields()[0]->AsString(), s.Seznamu);
        for (int cteni = 0; cteni < 2; ++cteni) {
            TKCteni radky(session.get(), sql);
            EXPECT_EQ(radky.Data().Fields()[0]->AsString(), QStringLiteral("1")) << cteni;
            EXPECT_EQ(seznam()->Fields()[0]->AsString(), s.Seznamu) << "beside the reading " << cteni;
        }
        EXPECT_EQ(PrvniText(session.get(), sql), QStringLiteral("1"));
        // The session's scratch dataset reads so only while it serves the reading.
        TSQLQuovaDataSet& pomocny = *session->QuePomocny();
        {
            TKCteni radky(pomocny, sql);
            EXPECT_EQ(pomocny.Fields()[0]->AsString(), QStringLiteral("1"));
        }
        EXPECT_FALSE(pomocny.AllRows());
    }
}

} // namespace

