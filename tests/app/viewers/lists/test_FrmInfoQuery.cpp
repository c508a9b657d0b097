// The query information window over the demonstration branch: the groups
// a dataset's kind shows, the parameters' value controls, who may change
// things, and what the window gives back to the examined query.
#include "app/viewers/lists/FrmInfoQuery.h"

#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/QtPrint.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TParams.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

class FrmInfoQueryTest : public ProhlizeceTest {
protected:
    // A plain dataset over the demo organisations with two parameters.
    void OtevriSadu()
    {
        sada.setObjectName(QStringLiteral("QueOrganizace"));
        sada.SetConnection(&Session());
        sada.SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = :Trida "
                                           "AND (:Vse OR ID_OBJCT > 0) ORDER BY ID_OBJCT"));
        sada.Params()->CreateParam(TFieldType::ftString, QStringLiteral("Trida"), TParamType::ptInput)
            ->SetAsString(QStringLiteral("OBSUOR"));
        sada.Params()->CreateParam(TFieldType::ftBoolean, QStringLiteral("Vse"), TParamType::ptInput)->SetAsBoolean(true);
        sada.Open();
    }
    // The edit commands enabled on any page, each page shown in turn.
    QStringList PovoleneEditace(TFormInfoQuery& okno)
    {
        QStringList povolene;
        for (int i = 0; i < okno.PgCtrl()->count(); ++i) {
            okno.PgCtrl()->setCurrentIndex(i);
            for (QAction* a : {okno.ActEditSQL(), okno.ActEditParamValue(), okno.ActEditField(), okno.ActDataEdit()})
                if (a->isEnabled() && !povolene.contains(a->objectName()))
                    povolene << a->objectName();
        }
        return povolene;
    }

    TSQLQuovaDataSet sada;
};

// A dataset that is no query of the system shows the server, the
// database, its own properties, the SQL and the limits, nothing else; its
// parameters and fields are listed in their order.
TEST_F(FrmInfoQueryTest, APlainDatasetShowsOnlyItsOwnGroups)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    OtevriSadu();
    TFormInfoQuery okno;
    okno.SetQueInfo(&sada);
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Informace o Dotazu : QueOrganizace"));
    for (const char* skupina : {"Server", "Databáze", "SQLQuovaDataSet", "Limity"})
        EXPECT_TRUE(okno.Skupina(QString::fromUtf8(skupina))->isVisibleTo(&okno)) << skupina;
    for (const char* skupina : {"KWQuery", "KWQuerySezDO", "KWQueryTisk", "KWQueryTrida"})
        EXPECT_FALSE(okno.Skupina(QString::fromUtf8(skupina))->isVisibleTo(&okno)) << skupina;
    EXPECT_EQ(okno.Hodnota(QStringLiteral("Server"), QStringLiteral("Aplikace")), Session().Application());
    EXPECT_EQ(okno.Hodnota(QStringLiteral("SQLQuovaDataSet"), QStringLiteral("Typ DataSetu")), QStringLiteral("dsctQuery"));
    EXPECT_EQ(okno.MeSQLText()->toPlainText(), sada.CommandText());
    ASSERT_EQ(okno.LiBxParams()->count(), 2);
    EXPECT_EQ(okno.LiBxParams()->item(0)->text(), QStringLiteral("Trida"));
    ASSERT_EQ(okno.LiBxFields()->count(), 2);
    EXPECT_EQ(okno.LiBxFields()->item(1)->text(), QStringLiteral("NAZEV_OBJCT"));
    okno.close();
}

// A text parameter shows its value in a read-only edit, a Boolean one in a
// disabled check box.
TEST_F(FrmInfoQueryTest, EachParameterTypeGetsItsValueControl)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    OtevriSadu();
    TFormInfoQuery okno;
    okno.SetQueInfo(&sada);
    okno.show();
    okno.LiBxParams()->setCurrentRow(0);
    auto* edit = qobject_cast<QLineEdit*>(okno.HodnotaParametru());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("OBSUOR"));
    EXPECT_TRUE(edit->isReadOnly());
    okno.LiBxParams()->setCurrentRow(1);
    auto* box = qobject_cast<QCheckBox*>(okno.HodnotaParametru());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    okno.close();
}

// Only the user's developer flag opens the edits: an ordinary user and
// a top administrator see every page read-only; a developer may edit, and
// the examined query makes every field writable only while the window is
// open.
TEST_F(FrmInfoQueryTest, OnlyADeveloperMayChangeAndTheQueryGetsItsFlagBack)
{
    const struct {
        const char* login;
        bool vyvojar;
    } pripady[] = {{"DEMOOBCHODNIK", false}, {"DEMOSPRAVCE", false}, {"DEMOSPRAVCE", true}};
    for (const auto& p : pripady) {
        Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = %1 WHERE upper(WBLOGNM_UZIVA) = '%2'")
               .arg(p.vyvojar ? QStringLiteral("true") : QStringLiteral("false"), QString::fromLatin1(p.login)));
        Prihlas(QString::fromLatin1(p.login));
        TKWQueryTrida dotaz;
        dotaz.setObjectName(QStringLiteral("QueOrganizace"));
        dotaz.SetConnection(&Session());
        dotaz.SetKodTridy(QStringLiteral("OBSUOR"));
        dotaz.SetIdObjektu(IdObjektu(QStringLiteral("OBSUOR"), QStringLiteral("Pekárna U Splavu s.r.o.")));
        dotaz.Open();
        ASSERT_FALSE(dotaz.VseEditovatelne);
        {
            TFormInfoQuery okno;
            okno.SetQueInfo(&dotaz);
            okno.show();
            EXPECT_EQ(dotaz.VseEditovatelne, p.vyvojar) << p.login;
            EXPECT_TRUE(okno.Skupina(QStringLiteral("KWQueryTrida"))->isVisibleTo(&okno));
            EXPECT_EQ(okno.Hodnota(QStringLiteral("KWQuery"), QStringLiteral("Kod Třídy")), QStringLiteral("OBSUOR"));
            okno.LiBxParams()->setCurrentRow(0);
            okno.LiBxFields()->setCurrentRow(0);
            const QStringList povolene = PovoleneEditace(okno);
            if (p.vyvojar)
                EXPECT_EQ(povolene.size(), 4) << povolene.join(QLatin1Char(',')).toStdString();
            else
                EXPECT_TRUE(povolene.isEmpty()) << p.login << povolene.join(QLatin1Char(',')).toStdString();
            okno.close();
        }
        EXPECT_FALSE(dotaz.VseEditovatelne) << p.login;
    }
    Pg(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false"));
}

// The row listing names each field of the dictionary with its type and
// value; a field the dictionary does not know gives an empty line.
TEST_F(FrmInfoQueryTest, TheRowListingDescribesTheDictionaryFields)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    OtevriSadu();
    TFormInfoQuery okno;
    okno.SetQueInfo(&sada);
    okno.show();
    okno.PgCtrl()->setCurrentIndex(okno.PgCtrl()->count() - 1);
    const QStringList radky = okno.MemoDatVyp()->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky.at(0).startsWith(QStringLiteral("Jméno fieldu: ; Datový typ: ;")));
    EXPECT_TRUE(radky.at(2).startsWith(QStringLiteral("NAZEV_OBJCT ; "))) << radky.at(2).toStdString();
    EXPECT_TRUE(radky.at(2).contains(QStringLiteral(" ; ") + sada.FindField(QStringLiteral("NAZEV_OBJCT"))->AsString() +
                                     QStringLiteral(" ; ")));
    okno.close();
}

} // namespace
