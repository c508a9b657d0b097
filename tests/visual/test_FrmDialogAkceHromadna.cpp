// Batch delete on the demonstration branch: one object at a time, all at
// once with the choice of skipping a failing object, skipping every failing
// one or stopping, and the server's global parameter set back in any case.
#include "visual/dialogs/FrmDialogAkceHromadna.h"
#include "visual/support/DemoVisualFixture.h"

#include "nonvisual/model/TKDatObjekt.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

class FrmDialogAkceHromadnaTest : public DemoVisualTest {
protected:
    // Organisations named by the letters, owned by the user of the ID (the
    // superuser's without one); "!" stands for an object that does not
    // exist, whose deletion fails.
    std::vector<std::unique_ptr<TKDatObjekt>> Objekty(const QString& jmena, const QString& vlastnik = QString())
    {
        std::vector<std::unique_ptr<TKDatObjekt>> seznam;
        for (const QChar jmeno : jmena) {
            auto objekt = std::make_unique<TKDatObjekt>();
            const QString nazev = QStringLiteral("Dávka ") + jmeno;
            objekt->SetIdObjektu(jmeno == QLatin1Char('!') ? QStringLiteral("999999999999")
                                                           : Hodnota("SELECT CREATE_OBJCT('OBSUOR', $1, $2::bigint)",
                                                                     {nazev, vlastnik.isEmpty() ? QVariant() : vlastnik}));
            objekt->SetKodTridy(QStringLiteral("OBSUOR"));
            objekt->SetNazev(nazev);
            seznam.push_back(std::move(objekt));
        }
        return seznam;
    }

    static int Existuje(const QString& nazev)
    {
        return Hodnota("SELECT count(*) FROM TOBJCT WHERE NAZEV_OBJCT = $1", {nazev}).toInt();
    }

    // The batch switch as the logged-in session sees it.
    QString Parametr() const { return Session()->DejSQLStr(QStringLiteral("SET :Result = SubString(GlobalParams from 1 for 1)")); }
    static QString ParametryVetve() { return Hodnota("SELECT GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', '')"); }
};

TEST_F(FrmDialogAkceHromadnaTest, OneAtATimeEndsWithHotovo)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    {
        TFormDialogAkceHromadna dialog(Session());
        EXPECT_EQ(Parametr(), "N");
        dialog.NastavSeznam(Objekty(QStringLiteral("abc")));
        EXPECT_EQ(dialog.LbNazev()->text(), "Dávka a");
        // The current object's class by its name.
        EXPECT_EQ(dialog.LbDruh()->text(), "Organizace");
        dialog.BtnDel()->click();
        dialog.BtnSkip()->click();
        dialog.BtnDel()->click();
        EXPECT_EQ(dialog.windowTitle(), "Dávkové mazání (3/3)");
        EXPECT_EQ(dialog.BtnClose()->text(), "Hotovo");
        EXPECT_TRUE(dialog.BtnDel()->isHidden());
        EXPECT_EQ(dialog.PocetSmazanych(), 2);
        EXPECT_EQ(dialog.PocetVynechanych(), 1);
        EXPECT_EQ(Existuje(QStringLiteral("Dávka a")), 0);
        EXPECT_EQ(Existuje(QStringLiteral("Dávka b")), 1);
        EXPECT_EQ(Existuje(QStringLiteral("Dávka c")), 0);
    }
    EXPECT_EQ(Parametr(), "A");
}

// The answers to the question on a failing object, by the index of its
// choice (0 skip, 1 skip always, 2 stop), and what is left.
TEST_F(FrmDialogAkceHromadnaTest, DeleteAllAsksAboutFailingObjects)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    struct TPripad {
        const char* objekty;
        std::vector<int> odpovedi;
        int smazano, vynechano, zbyva;
    };
    for (const TPripad& p : {TPripad{"d!e!f", {0, 0}, 3, 2, 0}, TPripad{"g!h!i", {1}, 3, 2, 0},
                             TPripad{"j!k", {2}, 1, 0, 2}}) {
        SCOPED_TRACE(p.objekty);
        {
            TFormDialogAkceHromadna dialog(Session());
            dialog.NastavSeznam(Objekty(QString::fromLatin1(p.objekty)));
            for (int odpoved : p.odpovedi)
                runner->PridejOdpoved({mrOk, odpoved});
            dialog.BtnDelAllClick();
            EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
            EXPECT_EQ(dialog.PocetSmazanych(), p.smazano);
            EXPECT_EQ(dialog.PocetVynechanych(), p.vynechano);
            EXPECT_EQ(dialog.Zbyva(), p.zbyva);
            // Stopping leaves the failing object current and the buttons usable.
            EXPECT_EQ(dialog.BtnDel()->isHidden(), p.zbyva == 0);
            if (p.zbyva > 0) {
                EXPECT_EQ(dialog.LbNazev()->text(), "Dávka !");
            }
        }
        EXPECT_EQ(Parametr(), "A");
    }
}

TEST_F(FrmDialogAkceHromadnaTest, AFailedSingleDeleteKeepsTheObject)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFormDialogAkceHromadna dialog(Session());
    dialog.NastavSeznam(Objekty(QStringLiteral("!")));
    runner->Odpovez(mrOk);
    dialog.BtnDelClick();
    EXPECT_EQ(dialog.Zbyva(), 1);
    EXPECT_EQ(dialog.PocetSmazanych(), 0);
}

// A user who is no top administrator deletes in a batch what the server
// lets him delete; the switch the dialog holds is his session's alone, and
// the question about a failing object names its class.
TEST_F(FrmDialogAkceHromadnaTest, AnOrdinaryUserDeletesWhatTheServerLets)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    const QString vetev = ParametryVetve();
    auto seznam = Objekty(QStringLiteral("m"), IdUzivatele(QStringLiteral("DEMOOBCHODNIK")));
    // Another user's organisation that he may only read.
    auto cizi = Objekty(QStringLiteral("x"), IdUzivatele(QStringLiteral("DEMOSPRAVCE")));
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1")
           .arg(cizi.front()->GetIdObjektu()));
    seznam.push_back(std::move(cizi.front()));
    std::vector<QString> otazky;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* volba = okno.findChild<QGroupBox*>())
            otazky.push_back(volba->title());
    };
    {
        TFormDialogAkceHromadna dialog(Session());
        EXPECT_EQ(Parametr(), "N");
        EXPECT_EQ(ParametryVetve(), vetev);
        dialog.NastavSeznam(std::move(seznam));
        runner->PridejOdpoved({mrOk, 1});
        dialog.BtnDelAllClick();
        EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
        EXPECT_EQ(dialog.PocetSmazanych(), 1);
        EXPECT_EQ(dialog.PocetVynechanych(), 1);
    }
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(otazky, std::vector<QString>{QStringLiteral("Organizace Dávka x")});
    EXPECT_EQ(Existuje(QStringLiteral("Dávka m")), 0);
    EXPECT_EQ(Existuje(QStringLiteral("Dávka x")), 1);
    EXPECT_EQ(Parametr(), "A");
    EXPECT_EQ(ParametryVetve(), vetev);
}

} // namespace
