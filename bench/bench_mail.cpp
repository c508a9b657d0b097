// A received mail of about 200 kB (a plain text with its HTML alternative
// and ten attachments of about 15 kB each as they travel) analysed by the
// MIME message and stored into its row through the mail query (the query
// opened once, each store its own edit and post). Twin: GMime parses the
// same text, the body, the alternative and the labels' lines are taken
// from its parts, and one libpq statement writes the same columns of the
// row. The two sides run in turn, which goes first alternating. Goal:
// within 2x of the twin, 40 iterations. BENCH_MAIL_BEZ_ULOZENI leaves the
// store out of the analysing side.
// SendToQueue: a new mail with 200 addressees written through the mail
// query (the row and its addressees posted), its message built and stored,
// and handed to the queue (Email_Send_Finish), as an ordinary user. Twin:
// the same user by libpq: the object, its mail row with the message text
// of the same size, the 200 addressee rows in one statement and the queue
// call. Goal: within 2x, 20 iterations. Master branch.
// LUMRA_BENCH_STATEMENTS=FILE writes the server's statement statistics of
// the benchmark's runs (both sides) there: run one benchmark at a time.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/mail/model/KOdeslaniZasilky.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/datasets/TKWQueryMail.h"

#include <gmime/gmime.h>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_mail";
const char* const odesilatel = "bench_posta";
constexpr int Priloh = 10;
constexpr int Adresatu = 200;
std::string mailId;

QByteArray Zprava()
{
    QByteArray text = "From: Jana Adresatova <jana@adresat.example>\r\nTo: obchod@firma.example\r\n"
                      "Subject: Podklady\r\nDate: Mon, 6 Apr 2026 10:15:00 +0200\r\n"
                      "Return-Path: <jana@adresat.example>\r\nMIME-Version: 1.0\r\n"
                      "Content-Type: multipart/mixed; boundary=\"vnejsi\"\r\n\r\n"
                      "--vnejsi\r\nContent-Type: multipart/alternative; boundary=\"vnitrni\"\r\n\r\n"
                      "--vnitrni\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    const QByteArray radek = "Dobrý den, posíláme podklady k nabídce a ceník na příští čtvrtletí.\r\n";
    text += radek.repeated(60);
    text += "--vnitrni\r\nContent-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n<html><body>";
    text += ("<p>" + radek + "</p>").repeated(60);
    text += "</body></html>\r\n--vnitrni--\r\n";
    const QByteArray data = QByteArray("PDF obsah přílohy 0123456789 ").repeated(380).toBase64();
    for (int i = 0; i < Priloh; ++i) {
        text += "--vnejsi\r\nContent-Type: application/pdf; name=\"priloha" + QByteArray::number(i)
            + ".pdf\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"priloha"
            + QByteArray::number(i) + ".pdf\"\r\n\r\n";
        for (qsizetype j = 0; j < data.size(); j += 76)
            text += data.mid(j, 76) + "\r\n";
    }
    text += "--vnejsi--\r\n";
    return text;
}

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    mailId = Value(admin, "SELECT CREATE_OBJCT('OBKOEM', 'Přijatá zásilka')");
    Exec(admin, ("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false WHERE ID_EMAIL = " + mailId).c_str());
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
    CreateBranchUser(application, odesilatel);
}

// What the twin makes of a part: its decoded text.
QByteArray Text(GMimeObject* part)
{
    char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(part));
    const QByteArray vysledek(text);
    g_free(text);
    return vysledek;
}

void AnalyzeAndStore(benchmark::State& state)
{
    TSezeni sezeni(application);
    const QByteArray surova = Zprava();
    std::fprintf(stderr, "mail: %lld bytes\n", static_cast<long long>(surova.size()));
    auto query = std::make_unique<TKWQueryMail>();
    query->SetConnection(sezeni.Session.get());
    query->SetKodTridy(QStringLiteral("OBKOEM"));
    query->SetIdObjektu(QString::fromStdString(mailId));
    query->Open();
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state,
        [&] {
            TKMimeMess zprava(sezeni.Session.get());
            zprava.SetText(surova);
            zprava.DecodeMessage();
            zprava.AnalyzujZpravu();
            zprava.DekodujTelo(true);
            zprava.DekodujAlternativu(true);
            // BENCH_MAIL_BEZ_ULOZENI: the analysis alone.
            if (!qEnvironmentVariableIsSet("BENCH_MAIL_BEZ_ULOZENI"))
                zprava.UlozDoZasilky(*query);
        },
        [&] {
            GMimeStream* proud = g_mime_stream_mem_new_with_buffer(surova.constData(), size_t(surova.size()));
            GMimeParser* parser = g_mime_parser_new_with_stream(proud);
            GMimeMessage* zprava = g_mime_parser_construct_message(parser, nullptr);
            GMimeMultipart* casti = GMIME_MULTIPART(g_mime_message_get_mime_part(zprava));
            GMimeMultipart* alternativa = GMIME_MULTIPART(g_mime_multipart_get_part(casti, 0));
            const QByteArray prosty = Text(g_mime_multipart_get_part(alternativa, 0));
            const QByteArray html = Text(g_mime_multipart_get_part(alternativa, 1));
            QByteArray popisky;
            for (int i = 1; i < g_mime_multipart_get_count(casti); ++i) {
                GMimePart* priloha = GMIME_PART(g_mime_multipart_get_part(casti, i));
                popisky += QByteArray(g_mime_part_get_filename(priloha)) + ";" + g_mime_part_get_filename(priloha)
                    + ";;application/pdf;15;" + QByteArray::number(i) + ";PDF;\r\n";
            }
            const std::string id = mailId;
            const char* hodnoty[] = {html.constData(), prosty.constData(), popisky.constData(), id.c_str()};
            PGresult* r = PQexecParams(conn,
                "WITH o AS (UPDATE TOBJCT SET TEXT_OBJCT = $1, TEXT_FORM_OBJCT = 'H', LANG_LANGS_OBJCT = 'CSY' "
                "WHERE ID_OBJCT = $4::bigint) UPDATE TEMAIL SET PLAIN_TXT_EMAIL = $2, STRUKT_EMAIL = $3, "
                "FLAGS_EMAIL = FLAGS_EMAIL | 256 WHERE ID_EMAIL = $4::bigint",
                4, nullptr, hodnoty, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                std::fprintf(stderr, "twin: %s", PQerrorMessage(conn));
            PQclear(r);
            g_object_unref(zprava);
            g_object_unref(parser);
            g_object_unref(proud);
        });
    ZapisStatistiku(conn);
    PQfinish(conn);
}
BENCHMARK(AnalyzeAndStore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

void SendToQueue(benchmark::State& state)
{
    TSezeni sezeni(application, odesilatel);
    TKSQLConnection& session = *sezeni.Session;
    auto query = std::make_unique<TKWQueryMail>();
    query->SetConnection(&session);
    query->SetKodTridy(QStringLiteral("OBKOEM"));
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    QByteArray obraz;
    const auto odeslat = [&] {
        query->Insert();
        query->FldNazevObjct->SetAsString(QStringLiteral("Nabídka na příští čtvrtletí"));
        query->SetAdrOdes(QStringLiteral("obchod@firma.example"));
        query->FieldByName(QStringLiteral("TEXT_FORM_OBJCT"))->SetAsString(QStringLiteral("T"));
        query->FieldByName(QStringLiteral("TEXT_OBJCT"))
            ->SetAsString(QStringLiteral("Dobrý den, posíláme nabídku na příští čtvrtletí.\r\n").repeated(20));
        // The addresses as the addressee dialog hands them over, cleaned already.
        for (int i = 0; i < Adresatu; ++i) {
            TAdresatZasilky adresat;
            adresat.Adresa = QStringLiteral("adresat%1@odberatel.example").arg(i);
            adresat.TypEladr = QStringLiteral("E");
            query->Adresati().AddAdresa(adresat);
        }
        query->PostWithoutAsking();
        TKMimeMess zprava(&session);
        if (const int kod = query->NaplnMsgSynapse(zprava, true, false); kod != 0)
            std::fprintf(stderr, "build: %d\n", kod);
        const QString id = query->GetIdObjektu();
        ZaradDoFronty(session, id);
        if (obraz.isEmpty())
            obraz = query->FieldByName(QStringLiteral("DATA_EMAIL"))->AsString().toUtf8();
    };
    // The first send warms the session up and gives the twin its message text.
    odeslat();
    PGconn* conn = BranchConnect(application, odesilatel);
    PGconn* admin = BranchConnect(application);
    PQclear(PQexec(admin, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state, odeslat,
        [&] {
            const std::string id = Value(conn, "SELECT CREATE_OBJCT('OBKOEM', 'Nabídka na příští čtvrtletí')");
            const QByteArray text =
                QStringLiteral("Dobrý den, posíláme nabídku na příští čtvrtletí.\r\n").repeated(20).toUtf8();
            const char* mail[] = {id.c_str(), text.constData(), obraz.constData()};
            PGresult* r = PQexecParams(conn,
                "WITH o AS (UPDATE TOBJCT SET TEXT_OBJCT = $2, TEXT_FORM_OBJCT = 'T' WHERE ID_OBJCT = $1::bigint) "
                "UPDATE TEMAIL SET ADR_ODES_EMAIL = 'obchod@firma.example', DATA_EMAIL = $3 "
                "WHERE ID_EMAIL = $1::bigint",
                3, nullptr, mail, nullptr, nullptr, 0);
            PQclear(r);
            const char* adresati[] = {id.c_str()};
            r = PQexecParams(conn,
                ("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, PORADI_VAOZX) "
                 "SELECT $1::bigint, 'adresat' || i || '@odberatel.example', 'E', 0, i FROM generate_series(0, "
                 + std::to_string(Adresatu - 1) + ") i").c_str(),
                1, nullptr, adresati, nullptr, nullptr, 0);
            PQclear(r);
            r = PQexecParams(conn, "CALL Email_Send_Finish($1::bigint)", 1, nullptr, adresati, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                std::fprintf(stderr, "twin: %s", PQerrorMessage(conn));
            PQclear(r);
        });
    ZapisStatistiku(admin);
    PQfinish(admin);
    PQfinish(conn);
}
BENCHMARK(SendToQueue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    g_mime_init();
    return bench::RunWithServer(argc, argv, Setup, false);
}
