#include "app/viewers/support/ProhlizeceFixture.h"

#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/base/FmeView.h"
#include "common/WaitUntil.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "visual/actions/TKPopiskaOkna.h"

#include "visual/forms/KStavOken.h"

test::TTestDatabase* ProhlizeceTest::Db = nullptr;
test::TLumraBranch* ProhlizeceTest::Demo = nullptr;
cdp_t ProhlizeceTest::Admin = nullptr;

void ProhlizeceTest::SetUpTestSuite()
{
    Db = new test::TTestDatabase;
    Demo = new test::TLumraBranch(*Db, test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
    Admin = Demo->Admin();
    test::PrepareDemoLogins(Admin, test::DemoPassword);
    test::OznacInicializovany(Admin);
}

void ProhlizeceTest::TearDownTestSuite()
{
    Admin = nullptr;
    delete Demo;
    Demo = nullptr;
    delete Db;
    Db = nullptr;
}

void ProhlizeceTest::SetUp()
{
    TAppContext& c = context.Context();
    runner = &c.Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
    auto skriptovana = std::make_unique<TScriptedUserInteraction>();
    interaction = skriptovana.get();
    c.SetUserInteraction(std::move(skriptovana));
    RegistrujShell();
    RegistrujProhlizece();
}

void ProhlizeceTest::TearDown()
{
    Odhlas();
}

// The windows go before the session they read through: the session's end
// waits for its event thread and runs the loop meanwhile, where a window's
// timer would look for the session already gone.
void ProhlizeceTest::Odhlas()
{
    ZavriProhlizece();
    mainForm.reset();
    context.Context().SetMainWindow(nullptr);
    context.Context().Remove<TGlobAkce>();
    context.Context().Remove<TDbZakl>();
}

void ProhlizeceTest::Prihlas(const QString& login)
{
    Prihlas(login, test::DemoPassword);
}

void ProhlizeceTest::Prihlas(const QString& login, const QString& heslo)
{
    const QStringList prepinace{QStringLiteral("/DB=") + Db->ServerName(),
                                QStringLiteral("/APPL=") + Demo->Application(), QStringLiteral("/USR=") + login,
                                QStringLiteral("/PWD=") + heslo};
    Odhlas();
    TAppContext& c = context.Context();
    TDbZakl& dbZakl = c.Set(std::make_unique<TDbZakl>(TPrepinace::Rozeber(prepinace)));
    dialog = new test::TRecordingDialog(mrNo);
    dbZakl.UserLumra().SetDialog(dialog);
    TGlobAkce& globAkce = c.Set(std::make_unique<TGlobAkce>(dbZakl));
    mainForm = std::make_unique<TMainForm>(dbZakl, std::make_unique<TChyboveZpravy>());
    mainForm->Loaded();
    c.SetMainWindow(mainForm.get());
    TStartAplikace start(dbZakl, okna, *mainForm, globAkce, prepinace);
    ASSERT_TRUE(start.Proved()) << Zpravy().join(u'\n').toStdString();
    // The start subscribes the events after the first paint, at the event
    // loop's first turn for a window not shown: as a user could not act
    // before, the tests wait for them (another session's changes reach the
    // viewers through them).
    ASSERT_TRUE(test::WaitUntil([&] { return dbZakl.WDbLumravia().EveActUpdObjct()->Active(); }));
    // With them the client counts as starting, so the first module opened
    // would make the first login's offers (news, delegate, alarms): the
    // tests that want them ask for them; the others begin as a running client.
    dbZakl.WDbLumravia().GlobInfo()->SetStavBehu(TKStavOken::sbBezi);
    VymazZpravy();
}

void ProhlizeceTest::ZavriProhlizece()
{
    // Also those that closed themselves and wait for the loop to free them.
    QList<QPointer<QWidget>> prohlizece;
    for (TKForm* okno : TKStavOken::Current().Formulare())
        if (dynamic_cast<TFmView*>(okno))
            prohlizece << okno;
    qDeleteAll(prohlizece);
}

TFmView* ProhlizeceTest::Prohlizec(const QString& id) const
{
    for (TTBXItemProhlizec* polozka : GlobAkce().PolozkyObjektu())
        if (polozka->IdObjektu() == id)
            return dynamic_cast<TFmView*>(polozka->Okno());
    return nullptr;
}

TPohledavkyPoSplatnosti::TPohledavkyPoSplatnosti()
{
    TFmView::SloupceSaldaKontaktu() = [this](const QString& idActor, const QString& akter) {
        Dotazy << idActor;
        return QStringLiteral("1500, 10.01, 0, 0 * ") + akter;
    };
}

TPohledavkyPoSplatnosti::~TPohledavkyPoSplatnosti()
{
    TFmView::SloupceSaldaKontaktu() = nullptr;
}

bool ProhlizeceTest::ZavrenJePonechan(TFmView* prohlizec) const
{
    const QPointer<TFmView> okno = prohlizec;
    if (!okno)
        return false;
    okno->close();
    QCoreApplication::processEvents();
    return okno && okno->isHidden() && GlobAkce().PonechanaOkna().Drzi(okno) && GlobAkce().PonechanaOkna().Pocet() == 1;
}

int ProhlizeceTest::PocetProhlizecu() const
{
    return static_cast<int>(GlobAkce().PolozkyObjektu().size());
}

QStringList ProhlizeceTest::Zpravy() const
{
    QStringList texty = dialog ? dialog->Texty() : QStringList();
    const std::vector<TUserRequest>& pozadavky = interaction->Requests();
    for (std::size_t i = vymazanychPozadavku; i < pozadavky.size(); ++i)
        texty << pozadavky[i].Text;
    return texty;
}

void ProhlizeceTest::VymazZpravy()
{
    if (dialog)
        dialog->Zpravy.clear();
    vymazanychPozadavku = interaction->Requests().size();
}

QString ProhlizeceTest::Hodnota(const char* sql, const QVariantList& params)
{
    return test::SqlValue(Admin, sql, params);
}

QString ProhlizeceTest::HodnotaRelace(const char* sql, const QVariantList& params) const
{
    return test::SqlValue(Session().Handle(), sql, params);
}

void ProhlizeceTest::Pg(const QString& sql)
{
    test::PgPrikazy(Admin, sql);
}

QString ProhlizeceTest::IdObjektu(const QString& kodTridy, const QString& nazev)
{
    return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = $1 AND NAZEV_OBJCT = $2", {kodTridy, nazev});
}

QString ProhlizeceTest::Vazba(int typ, const QString& a, const QString& b, const QString& odezva)
{
    return Hodnota("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                   "TRIDA_B_VAZBY, ODEZVA_VAZBY) SELECT DEJ_CIS_ID(), $1, $2, $3, "
                   "(SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $2), "
                   "(SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $3), NULLIF($4, '') RETURNING ID_VAZBY",
                   {typ, a.toLongLong(), b.toLongLong(), odezva});
}

QString ProhlizeceTest::NovyObjekt(const QString& kodTridy, const QString& nazev)
{
    const QString id = Hodnota("SELECT CREATE_OBJCT($1, $2)", {kodTridy, nazev});
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNGRP_OBJCT = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = "
                      "'OBSUGR' AND NAZEV_OBJCT = 'Všichni uživatelé') WHERE ID_OBJCT = %1")
           .arg(id));
    return id;
}
