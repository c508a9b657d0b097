// The InBox of a user holding 100,000 received mails (LUMRA_BENCH_SIZES
// gives other sizes), each announced to him (relation 171 with its notice
// row), as the receive program leaves them.
// InboxShown: the default folder view shows the InBox with the mail class
// until its first screen is painted (1000 x 700), after the InBox of a user
// with a single mail, beside a plain QTableView over a libpq cursor of the
// view's own list statement, painted into the same image (as
// bench_folderview). Goal: within 2x, in the ratio of the medians.
// MailOpened: one of those mails opened in the mail viewer from the request
// (the opener, the viewer with its pages, the mail query, the addressees,
// the action rights, the labels, the open log, the window shown and
// painted) and closed, beside a plain client doing the user's work by
// plain means: the open log written by an insert, the mail's joined row,
// its addressees, its action rights and the facts of its labels (the
// statements of bench_prohlizeczasilky's twin) by libpq, their values in a
// plain window of the viewer's size and visible pages (line edits of the
// header, the body in a read-only plain text edit, the labels, the action
// buttons enabled by the rights), shown, painted and hidden, the open
// log's end updated. The opening is measured until painted, so its twin
// paints what it asked; the plain window is made at its first showing and
// kept, as the viewer is. Goal: within 2x. The counters selects_us and
// ratio_selects keep the earlier twin, the three selects the mail needs
// (its joined row, its addressees and its action rights), timed apart
// before each plain opening, outside the pair's time. Both as the administrator.
// Starts a private server in a temporary folder and imports the built
// master branch into it, once per size; runs offscreen.
// LUMRA_BENCH_STATEMENTS=FILE writes the server's statement statistics of
// MailOpened's runs into FILE.
#include "BenchKlient.h"
#include "BenchScreens.h"
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "BenchStatistika.h"
#include "BenchStitkyZasilky.h"
#include "app/mail/RegistrujPostu.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gmime/gmime.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_inbox";
constexpr int TypVazbyAvizo = 171;
constexpr int DruhUzluInbox = 5;

struct TInboxy {
    std::string Velky;
    std::string Maly;
    std::string Mail;
};
std::map<int, TInboxy> inboxy;

// The user object of a login made for the branch.
std::string Uzivatel(PGconn* admin, const char* sized, const char* login)
{
    CreateBranchUser(sized, login);
    return Value(admin, "SELECT ID_UZIVA::text FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower($1)", login);
}

// count received mails (ids from 300000001) with their sender, announced
// to the big user but the first, which goes to the small one; the
// triggers off, the tables analysed.
TInboxy NaplnInboxy(const char* sized, int count)
{
    ImportBranch(sized);
    PGconn* admin = BranchConnect(sized);
    TInboxy ids;
    ids.Velky = Uzivatel(admin, sized, "bench_posta");
    ids.Maly = Uzivatel(admin, sized, "bench_malo");
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, DAT_VZNIK_OBJCT, DAT_CREATE_OBJCT, "
                 "ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT, TEXT_OBJCT, TEXT_FORM_OBJCT) SELECT 300000000 + g, 'OBKOEM', "
                 "'Poptávka č. ' || g, localtimestamp(0) - g * interval '1 minute', localtimestamp(0) - g * interval "
                 "'1 minute', Dej_Id_Uziv(), 'R', 'Dobrý den, posíláme poptávku č. ' || g, 'T' "
                 "FROM generate_series(1, " + std::to_string(count) + ") g")
                    .c_str());
    Exec(admin, "INSERT INTO TKOMUN (ID_KOMUN) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 300000000");
    Exec(admin, "INSERT INTO TEMAIL (ID_EMAIL, SOURCE_EMAIL, DRAFT_EMAIL, STAV_EMAIL, ADR_ODES_EMAIL, POC_ADR_ODES_EMAIL) "
                "SELECT ID_OBJCT, 'I', false, 0, 'odesilatel' || (ID_OBJCT % 500) || '@firma.example', '0' "
                "FROM TOBJCT WHERE ID_OBJCT > 300000000");
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT 400000000 + ID_OBJCT, 171, ID_OBJCT, CASE WHEN ID_OBJCT = 300000001 THEN " + ids.Maly +
                 " ELSE " + ids.Velky + " END, 'OBKOEM', 'OBSUOSUZ' FROM TOBJCT WHERE ID_OBJCT > 300000000")
                    .c_str());
    Exec(admin, "INSERT INTO TVAAVI (ID_VAAVI, TYP_AVIZA_VAAVI, OTEVRENO_VAAVI, ZPRACOVANO_VAAVI) "
                "SELECT ID_VAZBY, 'INFO', false, false FROM TVAZBY WHERE ID_VAZBY > 400000000");
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TKOMUN", "TEMAIL", "TVAZBY", "TVAAVI"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    ids.Mail = std::to_string(300000000 + count / 2);
    PQfinish(admin);
    return ids;
}

void Setup()
{
    for (const int size : ListSizes())
        inboxy[size] = NaplnInboxy(SizedApplication(application, size).c_str(), size);
}

void InboxShown(benchmark::State& state)
{
    const int size = int(state.range(0));
    SKlientem(SizedApplication(application, size).c_str(), {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        const TKDatObjekt velky = StabilisedObject(inboxy.at(size).Velky);
        const TKDatObjekt maly = StabilisedObject(inboxy.at(size).Maly);
        TFmFolderViewDflt pohled(nullptr);
        PGconn* conn = BranchConnect(SizedApplication(application, size).c_str());
        TKWQuerySezDO seznam;
        seznam.SetConnection(&dbZakl.WDbLumravia());
        seznam.SetKodTridy(QStringLiteral("OBKOEM"));
        seznam.SetMasterTypVazby(TypVazbyAvizo);
        FirstScreenAfterSwitch(
            state, pohled,
            [&](const TKDatObjekt& uzivatel) {
                pohled.ZobrazSlozku(&uzivatel, TypVazbyAvizo, nullptr, QStringLiteral("OBKOEM"), DruhUzluInbox);
            },
            seznam, conn, maly, velky);
        PQfinish(conn);
    });
}
BENCHMARK(InboxShown)->Apply(ListBenchmarkOf<4>);

// A statement's rows by libpq with the mail's id as its parameter; a
// failure is printed.
using TVysledek = std::unique_ptr<PGresult, decltype(&PQclear)>;
TVysledek Radky(PGconn* conn, const char* sql, const char* id)
{
    TVysledek vysledek(PQexecParams(conn, sql, 1, nullptr, &id, nullptr, nullptr, 0), &PQclear);
    if (PQresultStatus(vysledek.get()) != PGRES_TUPLES_OK && PQresultStatus(vysledek.get()) != PGRES_COMMAND_OK)
        std::fprintf(stderr, "plain twin: %s: %s", sql, PQerrorMessage(conn));
    return vysledek;
}

// A column of a statement's first row, empty when there is none.
QString Hodnota(const PGresult* radky, const char* sloupec)
{
    const int i = PQfnumber(radky, sloupec);
    return i < 0 || PQntuples(radky) == 0 ? QString() : QString::fromUtf8(PQgetvalue(radky, 0, i));
}

// The plain twin of the mail viewer: a window of the viewer's size with
// its visible pages, the header's fields, the body and the labels on the
// first one, the validity relation on the options page. Ukaz logs the
// opening, asks the mail's facts (one statement each), puts them into the
// window, shows it, lets it paint, hides it (what that left to the loop
// delivered) and ends the log.
class TPlainZasilka {
public:
    TPlainZasilka(PGconn* conn, const QSize& velikost) : FConn(conn)
    {
        FIdUzivatele = Value(conn, "SELECT Dej_Id_Uziv()::text");
        auto* zalozky = new QTabWidget(&FOkno);
        auto* mail = new QWidget;
        auto* moznosti = new QWidget;
        zalozky->addTab(mail, QStringLiteral("E-mail"));
        zalozky->addTab(moznosti, QStringLiteral("Možnosti ..."));
        zalozky->addTab(new QWidget, QStringLiteral("Souvisí"));
        PostavStrankuMailu(mail);
        auto* platnost = new QFormLayout(moznosti);
        FPropojeni = new QLabel(moznosti);
        platnost->addRow(QStringLiteral("Propojení"), FPropojeni);
        (new QVBoxLayout(&FOkno))->addWidget(zalozky);
        FOkno.resize(velikost);
    }

    void Ukaz(const std::string& id)
    {
        const std::string idLogu = ZalogujOtevreni(id);
        NactiZasilku(id.c_str());
        NactiAdresaty(id.c_str());
        NactiStitky(id.c_str());
        FOkno.show();
        QCoreApplication::processEvents();
        FOkno.hide();
        // What the hiding left to the loop is delivered here, as the viewer's
        // close does with its own, not in the next opening of the viewer.
        QCoreApplication::sendPostedEvents();
        Radky(FConn, "UPDATE TOBJES SET DT_END_OBJES = localtimestamp(3) WHERE ID_OBJES = $1", idLogu.c_str());
    }

private:
    // The first page: the action buttons, the header, the labels and the
    // body.
    void PostavStrankuMailu(QWidget* mail)
    {
        auto* hlavicka = new QFormLayout;
        for (QLineEdit** pole : {&FOd, &FKomu, &FKopie, &FSlepa, &FVec, &FPrijato}) {
            *pole = new QLineEdit(mail);
            (*pole)->setReadOnly(true);
        }
        hlavicka->addRow(QStringLiteral("Od:"), FOd);
        hlavicka->addRow(QStringLiteral("Komu:"), FKomu);
        hlavicka->addRow(QStringLiteral("V kopii:"), FKopie);
        hlavicka->addRow(QStringLiteral("Slepá kopie:"), FSlepa);
        hlavicka->addRow(QStringLiteral("Věc:"), FVec);
        hlavicka->addRow(QStringLiteral("Přijato"), FPrijato);
        auto* stitky = new QHBoxLayout;
        FUkoly = new QLabel(QStringLiteral("Existují úkoly"), mail);
        FKalendar = new QLabel(QStringLiteral("Figuruje v kalendáři"), mail);
        FOdpovedi = new QLabel(mail);
        for (QLabel* stitek : {FUkoly, FKalendar, FOdpovedi})
            stitky->addWidget(stitek);
        stitky->addStretch();
        auto* akce = new QHBoxLayout;
        FOdpovedet = new QPushButton(QStringLiteral("Odpovědět"), mail);
        FPostoupit = new QPushButton(QStringLiteral("Postoupit"), mail);
        FZnovuOdeslat = new QPushButton(QStringLiteral("Znovu odeslat"), mail);
        for (QPushButton* tlacitko : {FOdpovedet, FPostoupit, FZnovuOdeslat})
            akce->addWidget(tlacitko);
        akce->addStretch();
        FTelo = new QPlainTextEdit(mail);
        FTelo->setReadOnly(true);
        auto* rozvrh = new QVBoxLayout(mail);
        rozvrh->addLayout(akce);
        rozvrh->addLayout(hlavicka);
        rozvrh->addLayout(stitky);
        rozvrh->addWidget(FTelo);
    }

    // The opening's event in the open log, as the viewer writes it; gives
    // the event for its end.
    std::string ZalogujOtevreni(const std::string& id)
    {
        const char* hodnoty[] = {id.c_str(), FIdUzivatele.c_str()};
        const TVysledek log(PQexecParams(FConn,
                                         "INSERT INTO TOBJES (ID_OBJES, ID_OBJCT_OBJES, TYPE_OBJES, SUBSYS_OBJES, "
                                         "EXCODE_OBJES, RESP_OBJES, ROUTINE_OBJES, ID_UZIVA_OBJES) VALUES "
                                         "(nextval('seq_id_objes'), $1, 'D', 'VIW', 'OPEN', 1, 'TPlainZasilka', $2) "
                                         "RETURNING ID_OBJES::text",
                                         2, nullptr, hodnoty, nullptr, nullptr, 0),
                            &PQclear);
        if (PQresultStatus(log.get()) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "plain twin: %s", PQerrorMessage(FConn));
        return PQntuples(log.get()) == 1 ? PQgetvalue(log.get(), 0, 0) : "";
    }

    void NactiZasilku(const char* id)
    {
        const TVysledek radek = Radky(FConn,
                                      "SELECT * FROM TOBJCT o JOIN TKOMUN k ON k.ID_KOMUN = o.ID_OBJCT JOIN TEMAIL e ON "
                                      "e.ID_EMAIL = o.ID_OBJCT WHERE o.ID_OBJCT = $1",
                                      id);
        FOd->setText(Hodnota(radek.get(), "adr_odes_email"));
        FVec->setText(Hodnota(radek.get(), "nazev_objct"));
        FPrijato->setText(Hodnota(radek.get(), "dat_create_objct"));
        FTelo->setPlainText(Hodnota(radek.get(), "text_objct"));
        const TVysledek prava = Radky(FConn, "CALL Povol_Email_Akce($1)", id);
        FPostoupit->setEnabled(Hodnota(prava.get(), "smipredat") == QLatin1String("t"));
        FOdpovedet->setEnabled(Hodnota(prava.get(), "smiodpovedet") == QLatin1String("t"));
        FZnovuOdeslat->setEnabled(Hodnota(prava.get(), "smiznovuodesl") == QLatin1String("t"));
    }

    // The addressees by their kind of copy (to, copy, blind copy), each
    // kind's in their order.
    void NactiAdresaty(const char* id)
    {
        const TVysledek radky = Radky(FConn,
                                      "SELECT DRUH_KOPIE_VAOZX, ADRESA_VAOZX FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1 ORDER BY "
                                      "DRUH_KOPIE_VAOZX, PORADI_VAOZX",
                                      id);
        QStringList druhy[3];
        for (int i = 0; i < PQntuples(radky.get()); ++i)
            druhy[std::clamp(std::atoi(PQgetvalue(radky.get(), i, 0)), 0, 2)] << QString::fromUtf8(PQgetvalue(radky.get(), i, 1));
        FKomu->setText(druhy[0].join(QStringLiteral(", ")));
        FKopie->setText(druhy[1].join(QStringLiteral(", ")));
        FSlepa->setText(druhy[2].join(QStringLiteral(", ")));
    }

    // The labels' facts, in DotazyStitkuZasilky's order: the flags (the
    // opener's question), the tasks, the calendar, the validity relation
    // and the replies.
    void NactiStitky(const char* id)
    {
        std::vector<std::string> fakta;
        for (const char* sql : DotazyStitkuZasilky)
            fakta.push_back(Value(FConn, sql, id));
        FUkoly->setVisible(fakta[1] == "t");
        FKalendar->setVisible(fakta[2] == "t");
        FPropojeni->setText(QString::fromStdString(fakta[3]));
        FOdpovedi->setText(QStringLiteral("Odpovědi: ") + QString::fromStdString(fakta[4]));
    }

    PGconn* FConn;
    std::string FIdUzivatele;
    QWidget FOkno;
    QLineEdit* FOd = nullptr;
    QLineEdit* FKomu = nullptr;
    QLineEdit* FKopie = nullptr;
    QLineEdit* FSlepa = nullptr;
    QLineEdit* FVec = nullptr;
    QLineEdit* FPrijato = nullptr;
    QLabel* FUkoly = nullptr;
    QLabel* FKalendar = nullptr;
    QLabel* FOdpovedi = nullptr;
    QLabel* FPropojeni = nullptr;
    QPushButton* FOdpovedet = nullptr;
    QPushButton* FPostoupit = nullptr;
    QPushButton* FZnovuOdeslat = nullptr;
    QPlainTextEdit* FTelo = nullptr;
};

// The earlier twin: the three selects the mail needs, its joined row, its
// addressees and its action rights.
void TriVyberyZasilky(PGconn* conn, const std::string& id)
{
    for (const char* dotaz :
         {"SELECT * FROM TOBJCT o JOIN TKOMUN k ON k.ID_KOMUN = o.ID_OBJCT JOIN TEMAIL e ON e.ID_EMAIL = "
          "o.ID_OBJCT WHERE o.ID_OBJCT = $1::bigint",
          "SELECT * FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1::bigint ORDER BY PORADI_VAOZX",
          "CALL Povol_Email_Akce($1::bigint)"})
        Value(conn, dotaz, id.c_str());
}

void MailOpened(benchmark::State& state)
{
    using Hodiny = std::chrono::steady_clock;
    const auto sekundy = [](Hodiny::time_point od) { return std::chrono::duration<double>(Hodiny::now() - od).count(); };
    const int size = int(state.range(0));
    g_mime_init();
    SKlientem(SizedApplication(application, size).c_str(), {}, {}, [&](TDbZakl&, TGlobAkce& globAkce) {
        RegistrujPostu();
        PGconn* conn = BranchConnect(SizedApplication(application, size).c_str());
        const std::string id = inboxy.at(size).Mail;
        const QString idMailu = QString::fromStdString(id);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        TFazeOtevreni faze;
        QSize velikost(800, 600);
        std::unique_ptr<TPlainZasilka> plain;
        std::vector<double> otevreni;
        std::vector<double> vybery;
        Alternate(
            state,
            [&] {
                const Hodiny::time_point zacatek = Hodiny::now();
                ProhlizecZobrazenAZavren(globAkce, idMailu, &velikost, &faze);
                otevreni.push_back(sekundy(zacatek));
            },
            [&] {
                if (!plain)
                    plain = std::make_unique<TPlainZasilka>(conn, velikost);
                plain->Ukaz(id);
            },
            {},
            [&] {
                const Hodiny::time_point zacatek = Hodiny::now();
                TriVyberyZasilky(conn, id);
                vybery.push_back(sekundy(zacatek));
            });
        faze.DoCitacu(state);
        state.counters["selects_us"] = Median(vybery) * 1e6;
        if (Median(vybery) > 0)
            state.counters["ratio_selects"] = Median(otevreni) / Median(vybery);
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(MailOpened)->Apply(ListBenchmarkOf<20>);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
