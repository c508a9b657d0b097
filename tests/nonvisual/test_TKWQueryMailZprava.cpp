// The outgoing message of a mail row: its result codes, headers, body
// forms, attachments and their part numbers, storing into the row, and a
// mail built, sent through the test Postfix, fetched from Dovecot and
// analysed again.
#include "nonvisual/datasets/TKWQueryMail.h"

#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/mail/TKPop3Klient.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "nonvisual/support/MailServerFixture.h"
#include "platform/data/TField.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmime/gmime.h>
#include <optional>
#include <tuple>

namespace {

// Class code for creating mails and getting their query. Objects of other classes appear in a few
// tests under their own codes.
const QString KodMailu = QStringLiteral("OBKOEM");

// One addressee row. Typ E is a mail address, and an entry of another type, such as F with a
// telephone number, stays out of the headers. Druh is 0 for To, 1 for Cc and 2 for a blind copy,
// and is written to the table as this number.
struct TAdresatTestu {
    QString Adresa;
    QString Typ;
    int Druh;
};

// The values of one mail row. The defaults alone make a mail that builds with code 0: plain text
// form, a sender, one addressee, Czech. A test therefore changes just what it is about, and a
// failure points to that change.
struct TNastaveniMailu {
    QString Forma = QStringLiteral("T");
    QString Text;
    // Without a value the column becomes NULL, which is not the same as an empty plain text.
    std::optional<QString> Plain;
    QString Odesilatel = QStringLiteral("obchod@lumra.test");
    QString Jazyk = QStringLiteral("CSY");
    // Optional as well, since a mail with no priority at all is one of the cases checked.
    std::optional<int> Priorita;
    int Typ = 0;
    // Attachment lines as the column holds them, one attachment a line; PopiskaSouboru makes the
    // line for a file.
    QString Strukt;
    int Flags = 0;
    QString Diakritika;
    int InfoOpen = 0;
    QList<TAdresatTestu> Adresati{{QStringLiteral("jana@lumra.test"), QStringLiteral("E"), 0}};
};

// Returns the content of a part with its transfer encoding undone, so it can be compared with the
// bytes that were attached. For a null pointer or a part that is not a leaf, such as a multipart,
// the result is empty.
QByteArray ObsahPartu(GMimeObject* part)
{
    if (!part || !GMIME_IS_PART(part))
        return {};
    GMimeDataWrapper* obsah = g_mime_part_get_content(GMIME_PART(part));
    GMimeStream* proud = g_mime_stream_mem_new();
    g_mime_data_wrapper_write_to_stream(obsah, proud);
    GByteArray* data = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(proud));
    // Copied before the stream is released, because the byte array belongs to the stream. The
    // content object is borrowed from the part and is not released here.
    QByteArray vysledek(reinterpret_cast<const char*>(data->data), static_cast<qsizetype>(data->len));
    g_object_unref(proud);
    return vysledek;
}

// GMime allocates the text it returns, so it has to be freed. The result is in small letters
// because types compare without regard to case.
QString TypMime(GMimeObject* part)
{
    char* typ = g_mime_content_type_get_mime_type(g_mime_object_get_content_type(part));
    const QString vysledek = QString::fromUtf8(typ).toLower();
    g_free(typ);
    return vysledek;
}

class TKWQueryMailZpravaTest : public KWQueryTridaFixture {
protected:
    // The query must be opened after this returns, because the values arrive by UPDATE after the
    // object has been created.
    QString NovyMail(const TNastaveniMailu& m, const QString& nazev = QStringLiteral("Nabídka služeb"))
    {
        const QString id = NovyObjekt(KodMailu, nazev);
        // An empty language is stored as NULL, while an empty text stays an empty text.
        Hodnota(QStringLiteral("UPDATE TOBJCT SET TEXT_OBJCT = $1, TEXT_FORM_OBJCT = $2, LANG_LANGS_OBJCT = "
                               "nullif($3, '') WHERE ID_OBJCT = $4::bigint RETURNING 1"),
            {m.Text, m.Forma, m.Jazyk, id});
        // An empty sender, structure or diacritics mark becomes NULL here, so a test asks for "not
        // given" by clearing the string.
        Hodnota(QStringLiteral("UPDATE TEMAIL SET ADR_ODES_EMAIL = nullif($1, ''), PLAIN_TXT_EMAIL = $2, "
                               "PRIORITA_EMAIL = $3::smallint, TYP_EMAIL = $4::smallint, STRUKT_EMAIL = nullif($5, ''), "
                               "FLAGS_EMAIL = $6::integer, DIAKRITIKA_EMAIL = nullif($7, ''), INFO_OPEN_EMAIL = "
                               "$8::integer WHERE ID_EMAIL = $9::bigint RETURNING 1"),
            {m.Odesilatel, m.Plain ? QVariant(*m.Plain) : QVariant(), m.Priorita ? QVariant(*m.Priorita) : QVariant(),
                m.Typ, m.Strukt, m.Flags, m.Diakritika, m.InfoOpen, id});
        int poradi = 0;
        // The running number keeps the order of the list, and the To header is later expected in
        // that order.
        for (const TAdresatTestu& a : m.Adresati)
            Hodnota(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, "
                                   "PORADI_VAOZX) VALUES ($1::bigint, $2, $3, $4::smallint, $5::integer) RETURNING 1"),
                {id, a.Adresa, a.Typ, a.Druh, poradi++});
        return id;
    }

    // The message of a new mail, not stored; the code in *kod.
    QByteArray Sestav(const TNastaveniMailu& m, TKMimeMess& zprava, int* kod = nullptr)
    {
        auto query = Otevri<TKWQueryMail>(KodMailu, NovyMail(m));
        // The second argument says whether the result is stored into the row and the third whether
        // errors are shown. With both false the build leaves no trace but the message and its
        // code.
        const int vysledek = query->NaplnMsgSynapse(zprava, false, false);
        // A caller that does not ask for the code expects success, so any other code fails the
        // test here.
        if (kod)
            *kod = vysledek;
        else
            EXPECT_EQ(vysledek, 0);
        // The text is returned as a copy, while the tree of parts stays in the caller's object.
        // Tests that look at single parts need that object to live on.
        return zprava.Text();
    }

    // Returns the full path, ready for an attachment line. The file is closed, and its content
    // written out, when the function ends. EXPECT is used because ASSERT is possible only in a
    // function returning void.
    QString Soubor(const QString& jmeno, const QByteArray& obsah)
    {
        const QString cesta = soubory.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }

    // Fills the name and the path and leaves the object ID and the content type empty, for example
    // "a.pdf;/dir/a.pdf;;;0;;;". A line with an object has the ID in the third field instead.
    static QString PopiskaSouboru(const QString& cesta, const QString& jmeno)
    {
        return jmeno + u';' + cesta + QStringLiteral(";;;0;;;");
    }

    // Stands in for the mail programs' send engine: every mail queued in
    // state 50 is built and stored, sent through Postfix with its sender's
    // login to all its mail addressees (blind copies too) and marked sent.
    int OdesliFrontu()
    {
        // On an empty queue the aggregate is NULL. Skipping empty parts turns that into an empty
        // list, so that the function returns 0 instead of opening a mail without an ID.
        const QStringList fronta = Hodnota(QStringLiteral("SELECT string_agg(ID_EMAIL::text, ',' ORDER BY ID_EMAIL) "
                                                          "FROM TEMAIL WHERE STAV_EMAIL = 50"))
                                       .split(u',', Qt::SkipEmptyParts);
        const auto& servery = test::TMailTestServer::Instance();
        for (const QString& id : fronta) {
            auto query = Otevri<TKWQueryMail>(KodMailu, id);
            TKMimeMess zprava(session);
            // Stored as well as built, because what goes out below is DATA_EMAIL read back from
            // the row and not the text in memory.
            EXPECT_EQ(query->NaplnMsgSynapse(zprava, true, false), 0) << id.toStdString();
            // Collects the envelope recipients. Blind copies appear in no header of the message,
            // so they are reached just through this list.
            QStringList prijemci;
            for (const auto druh : {k_dkOrig, k_dkCopy, k_dkSlepa})
                query->Adresati().DejAdresy(prijemci, druh, QStringLiteral("E"));
            // The password is taken from a newly made mailbox and used with the sender's address.
            // This works as long as the test mailboxes share one password.
            mailtest::Odesli({query->DejAdrOdes(), servery.NovaSchranka().Heslo}, prijemci,
                Hodnota(QStringLiteral("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"), {id}).toUtf8());
            // Comes after the sending and takes the mail out of state 50, so another run does not
            // send it twice.
            Hodnota(QStringLiteral("UPDATE TEMAIL SET STAV_EMAIL = 0, DRAFT_EMAIL = false WHERE ID_EMAIL = $1::bigint "
                                   "RETURNING 1"),
                {id});
        }
        return static_cast<int>(fronta.size());
    }
    // Stands in for the receive engine: every message of the mailbox becomes
    // a received mail row through the MIME message, and is deleted. The new
    // rows' IDs.
    QStringList PrijmiSchranku(const test::TMailTestServer::TSchranka& schranka)
    {
        QStringList prijate;
        TKPop3Klient pop3(mailtest::Pop3(schranka));
        EXPECT_TRUE(pop3.Login());
        // The list is fetched once, before anything is deleted. POP3 keeps the message numbers
        // unchanged until the session ends, so they stay valid while the loop marks messages for
        // deletion.
        for (const TKPop3Klient::TZprava& z : pop3.List()) {
            TKMimeMess zprava(session);
            zprava.SetText(pop3.Retr(z.Cislo));
            // The order matters: the text is set, then decoded, then analysed. The subject read
            // below and the storing into the row work with the result of these steps.
            zprava.DecodeMessage();
            zprava.AnalyzujZpravu();
            const QString id = NovyObjekt(KodMailu, zprava.DejHlavickuZpravy("Subject"));
            // Marked as received before the query is opened, so that the query reads the row as a
            // received mail.
            Hodnota(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, STAV_EMAIL = 0 WHERE "
                                   "ID_EMAIL = $1::bigint RETURNING 1"),
                {id});
            auto query = Otevri<TKWQueryMail>(KodMailu, id);
            zprava.UlozDoZasilky(*query);
            // Deleted after it has been stored. An exception on the way leaves the message in the
            // mailbox.
            pop3.Dele(z.Cislo);
            prijate << id;
        }
        // The end of the session is what makes a POP3 server carry out the deletions.
        pop3.Logout();
        return prijate;
    }

    // A directory of its own for each test, removed together with the fixture.
    QTemporaryDir soubory;
};

TEST_F(TKWQueryMailZpravaTest, ResultCodesAndTheirMessages)
{
    // A path that is never created, for the case of the missing file.
    const QString chybi = soubory.filePath(QStringLiteral("neni.pdf"));
    const QString objekt = NovyObjekt(KodMailu, QStringLiteral("Jiný objekt"));
    // The export of an object: nothing for the object above.
    session->OnExportToPdf = [&](const QString& id, const QString&, const QString& soubor) {
        // For the object above the file is created and nothing is written to it, yet the result is
        // true. The build must notice the empty file itself and return 9. For other IDs a few
        // bytes are written.
        QFile f(soubor);
        return f.open(QIODevice::WriteOnly) && (id == objekt || f.write("%PDF-1.4 test") > 0);
    };
    // Zmena turns the default mail into the faulty one. Zprava is a piece of the expected message,
    // or null for the codes that come without one.
    const struct {
        const char* Nazev;
        std::function<void(TNastaveniMailu&)> Zmena;
        int Kod;
        const char* Zprava;
    } pripady[] = {
        {"no sender", [](TNastaveniMailu& m) { m.Odesilatel.clear(); }, 1, nullptr},
        {"no recipients", [](TNastaveniMailu& m) { m.Adresati.clear(); }, 2, nullptr},
        {"missing file", [&](TNastaveniMailu& m) { m.Strukt = PopiskaSouboru(chybi, QStringLiteral("neni.pdf")); }, 3,
            "který by měl být přílohou zásilky, NEEXISTUJE !"},
        {"missing object", [](TNastaveniMailu& m) { m.Strukt = QStringLiteral("x.pdf;;999999999999;;0;;;"); }, 3,
            "Lumravianí objekt s ID_OBJCT=999999999999,"},
        // Refused before any statement is sent.
        {"not an ID", [](TNastaveniMailu& m) { m.Strukt = QStringLiteral("x.pdf;;1 or 1=1;;0;;;"); }, 3,
            "Lumravianí objekt s ID_OBJCT=1 or 1=1,"},
        {"empty export", [&](TNastaveniMailu& m) { m.Strukt = QStringLiteral("Objekt.pdf;;") + objekt + ";;0;;;"; }, 9,
            "se nepodařilo vytvořit výstupní exportní soubor"},
        {"mail without data", [&](TNastaveniMailu& m) {
             // The same object as in the case above, but with the type of an attached mail. It is
             // then not exported: its own message is wanted, and as none was stored in that row
             // the code is 4 instead of 9.
             m.Strukt = QStringLiteral("Přeposlaná;;") + objekt + QStringLiteral(";MESSAGE/RFC822;0;;;");
         },
            4, "Nastal technický problém při vkládání zásilky Přeposlaná"},
    };
    for (const bool zpravy : {true, false}) {
        for (const auto& p : pripady) {
            // Without messages only the codes that have one are run again.
            if (!zpravy && !p.Zprava)
                continue;
            SCOPED_TRACE(std::string(p.Nazev) + (zpravy ? " with messages" : ""));
            TNastaveniMailu m;
            p.Zmena(m);
            auto query = Otevri<TKWQueryMail>(KodMailu, NovyMail(m));
            TKMimeMess zprava(session);
            // The dialog collects messages over all cases, so just the growth since this point is
            // compared.
            const int pred = dialog->Chyby().size();
            EXPECT_EQ(query->NaplnMsgSynapse(zprava, true, zpravy), p.Kod);
            // The mark of a build in progress has to be cleared on the error paths too.
            EXPECT_FALSE(query->Sestavuje());
            // One message if messages are on and the code has one, otherwise none. The code itself
            // must be the same with messages off.
            EXPECT_EQ(dialog->Chyby().size() - pred, zpravy && p.Zprava ? 1 : 0);
            if (zpravy && p.Zprava && dialog->Chyby().size() > pred) {
                EXPECT_TRUE(dialog->Chyby().last().contains(QString::fromUtf8(p.Zprava)))
                    << dialog->Chyby().last().toStdString();
            }
            // Storing was asked for, so the "-" shows that a build that fails leaves the message
            // column NULL.
            EXPECT_EQ(Hodnota(QStringLiteral("SELECT coalesce(DATA_EMAIL, '-') FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
                          {query->GetIdObjektu()}),
                QStringLiteral("-"));
        }
    }

    // A row being edited is not built.
    auto upravovany = Otevri<TKWQueryMail>(KodMailu, NovyMail({}));
    upravovany->Edit();
    TKMimeMess zprava(session);
    // The code is 5, and with messages on. The edit stays open and is cancelled by the test.
    EXPECT_EQ(upravovany->NaplnMsgSynapse(zprava, true, true), 5);
    upravovany->Cancel();

    // Signing asked for without a certificate: nothing is stored.
    TNastaveniMailu podepsany;
    // Bit 2 asks for a signature, and this query is given no certificate to sign with.
    podepsany.Flags = 2;
    auto query = Otevri<TKWQueryMail>(KodMailu, NovyMail(podepsany));
    EXPECT_EQ(query->NaplnMsgSynapse(zprava, true, false), 12);
    // The three values run together: "-" for no message, "-" for no Message-ID and the flags still
    // 2. A failed signing must not leave a half-written row.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat(coalesce(DATA_EMAIL, '-'), coalesce(RFC_ID_MSG_EMAIL, '-'), "
                                     "FLAGS_EMAIL) FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
                  {query->GetIdObjektu()}),
        QStringLiteral("--2"));
    // The failed store may not leave the query in edit, where the next build would be refused with
    // code 5.
    EXPECT_NE(query->State(), TDataSetState::dsEdit);
}

// Over the size limit: a file whose Base64 passes 40,000,000 characters.
TEST_F(TKWQueryMailZpravaTest, MessageOverTheSizeLimitIsNotStored)
{
    TKMimeMess zprava(session);
    TNastaveniMailu velky;
    // Base64 makes 4 characters from 3 bytes: 30,000,000 bytes give 40,000,000 characters, and the
    // line breaks and the rest of the message put the total over the limit.
    velky.Strukt = PopiskaSouboru(Soubor(QStringLiteral("velky.bin"), QByteArray(30000000, 'a')), QStringLiteral("velky.bin"));
    auto dlouhy = Otevri<TKWQueryMail>(KodMailu, NovyMail(velky));
    EXPECT_EQ(dlouhy->NaplnMsgSynapse(zprava, true, false), 10);
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT coalesce(DATA_EMAIL, '-') FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
                  {dlouhy->GetIdObjektu()}),
        QStringLiteral("-"));
}

TEST_F(TKWQueryMailZpravaTest, PriorityTypeAndAddresseeHeaders)
{
    // X-Priority is 6 minus the stored priority, so 5 becomes "1" and 1 becomes "5". Outside 1 to
    // 5, and without a priority, the header is left out, which reads as an empty text. Types 1, 3
    // and 4 are marked as automatic replies, type 2 gets just Precedence, and types 0 and 7 get
    // neither.
    const struct {
        std::optional<int> Priorita;
        int Typ;
        const char* XPriority;
        const char* AutoSubmitted;
        const char* Precedence;
    } pripady[] = {
        {5, 0, "1", "", ""},
        {1, 1, "5", "auto-replied", "junk"},
        {0, 2, "", "", "junk"},
        {std::nullopt, 3, "", "auto-replied", "junk"},
        {6, 4, "", "auto-replied", "junk"},
        {3, 7, "3", "", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Typ);
        TNastaveniMailu m;
        m.Priorita = p.Priorita;
        m.Typ = p.Typ;
        TKMimeMess zprava(session);
        Sestav(m, zprava);
        EXPECT_EQ(zprava.DejHlavickuZpravy("X-Priority"), QLatin1String(p.XPriority));
        EXPECT_EQ(zprava.DejHlavickuZpravy("Auto-Submitted"), QLatin1String(p.AutoSubmitted));
        EXPECT_EQ(zprava.DejHlavickuZpravy("Precedence"), QLatin1String(p.Precedence));
    }

    TNastaveniMailu m;
    // Asks for a confirmation of reading, which is to go to the sender's address.
    m.InfoOpen = 1;
    // The second To address stands last, behind a copy, a blind copy and a telephone number. The
    // To header must still gather both addresses in their order.
    m.Adresati = {{QStringLiteral("prvni@lumra.test"), QStringLiteral("E"), 0},
        {QStringLiteral("kopie@lumra.test"), QStringLiteral("E"), 1},
        {QStringLiteral("slepa@lumra.test"), QStringLiteral("E"), 2},
        {QStringLiteral("+420123456789"), QStringLiteral("F"), 0},
        {QStringLiteral("druhy@lumra.test"), QStringLiteral("E"), 0}};
    TKMimeMess zprava(session);
    const QByteArray text = Sestav(m, zprava);
    EXPECT_EQ(zprava.DejHlavickuZpravy("To"), QStringLiteral("prvni@lumra.test, druhy@lumra.test"));
    EXPECT_EQ(zprava.DejHlavickuZpravy("Cc"), QStringLiteral("kopie@lumra.test"));
    // Searched in the whole message and not just in one header, as a blind copy must not show up
    // anywhere.
    EXPECT_FALSE(text.contains("slepa@"));
    EXPECT_FALSE(text.contains("123456789"));
    EXPECT_TRUE(text.contains("Disposition-Notification-To: obchod@lumra.test\r\n"));
    EXPECT_TRUE(zprava.DejHlavickuZpravy("X-Mailer").startsWith(QStringLiteral("Lumravia (GMime 3.")))
        << zprava.DejHlavickuZpravy("X-Mailer").toStdString();
    EXPECT_TRUE(zprava.DejHlavickuZpravy("Message-ID").startsWith(QStringLiteral("<LumraId-")));
    EXPECT_EQ(zprava.DejHlavickuZpravy("Subject"), QStringLiteral("Nabídka služeb"));
    // The header getter returns the subject decoded. The raw text is searched as well, to see that
    // the diacritics travel as a Base64 encoded word.
    EXPECT_TRUE(text.contains("Subject: =?UTF-8?B?")) << text.left(600).toStdString();

    // "B" leaves the diacritics out of the subject and the text.
    TNastaveniMailu bez;
    bez.Diakritika = QStringLiteral("B");
    bez.Text = QStringLiteral("Příliš žluťoučký kůň");
    TKMimeMess ascii(session);
    Sestav(bez, ascii);
    EXPECT_EQ(ascii.DejHlavickuZpravy("Subject"), QStringLiteral("Nabidka sluzeb"));
    // The text is available after the analysis and the decoding of the body, in this order.
    ascii.AnalyzujZpravu();
    ascii.DekodujTelo(true);
    EXPECT_EQ(ascii.TextTela().trimmed(), QStringLiteral("Prilis zlutoucky kun"));
}

// What the headers take from the server: the sender's name by the setting
// PREFIX_POPISU_ELADR ("%u" the user's name), the number of an object
// related to the mail after the subject, the Message-ID of the mail
// answered, and the code page of the mail's language for its text.
TEST_F(TKWQueryMailZpravaTest, HeaderFactsFromTheServer)
{
    // DO UPDATE makes the setting hold this value even if the row already exists.
    Hodnota(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('OBKOEM', "
                           "'PREFIX_POPISU_ELADR', 'Obchod %u') ON CONFLICT (SEKCE_GLINF, PROMENNA_GLINF) DO UPDATE "
                           "SET HODNOTA_GLINF = EXCLUDED.HODNOTA_GLINF RETURNING 1"));
    // The name is read from the server and not written here, so the test holds for whichever user
    // is logged in.
    const QString uzivatel = Hodnota(QStringLiteral("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = Dej_Id_Uziv()"));
    const QString id = NovyMail(TNastaveniMailu{});
    const QString zakaznik = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Odběratel"));
    Hodnota(QStringLiteral("UPDATE TOBJCT SET CISLO_OBJCT = 'ZAK-7' WHERE ID_OBJCT = $1::bigint RETURNING 1"), {zakaznik});
    const QString puvodni = NovyObjekt(KodMailu, QStringLiteral("Dotaz"));
    // Stored without angle brackets; the In-Reply-To header is expected to add them.
    Hodnota(QStringLiteral("UPDATE TEMAIL SET RFC_ID_MSG_EMAIL = 'dotaz-1@odberatel.test' WHERE ID_EMAIL = $1::bigint "
                           "RETURNING 1"),
        {puvodni});
    // The new mail is side B in both relations. Role 6 ties it to the customer, whose number goes
    // into the subject, and role 174 to the mail it answers.
    for (const auto& [a, role, trida] : {std::tuple{zakaznik, 6, "OBSUOR"}, std::tuple{puvodni, 174, "OBKOEM"}})
        Hodnota(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                               "TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), $1::integer, $2::bigint, $3::bigint, $4, 'OBKOEM') "
                               "RETURNING 1"),
            {role, a, id, QString::fromLatin1(trida)});
    // Opened after the relations have been inserted. The build is not stored, since just the
    // headers matter here.
    auto query = Otevri<TKWQueryMail>(KodMailu, id);
    TKMimeMess zprava(session);
    ASSERT_EQ(query->NaplnMsgSynapse(zprava, false, false), 0);
    EXPECT_TRUE(zprava.DejHlavickuZpravy("From").contains(QStringLiteral("Obchod ") + uzivatel))
        << zprava.DejHlavickuZpravy("From").toStdString();
    EXPECT_TRUE(zprava.DejHlavickuZpravy("From").contains(QStringLiteral("obchod@lumra.test")));
    // The number follows the subject directly, without a space between them.
    EXPECT_EQ(zprava.DejHlavickuZpravy("Subject"), QStringLiteral("Nabídka služebZAK-7"));
    EXPECT_EQ(zprava.DejHlavickuZpravy("In-Reply-To"), QStringLiteral("<dotaz-1@odberatel.test>"));

    // An empty language is stored as NULL and gives the same code page as Slovak. The default CSY
    // is different: the next test expects its plain text in ISO-8859-2.
    const struct {
        const char* Jazyk;
        QString Text;
        const char* Charset;
    } stranky[] = {
        {"RUS", QStringLiteral("Привет"), "charset=CP1251"},
        {"ENG", QStringLiteral("Price: 10 pounds"), "charset=CP1252"},
        {"SKY", QStringLiteral("Dobrý deň"), "charset=CP1250"},
        {"", QStringLiteral("Dobrý den"), "charset=CP1250"},
    };
    for (const auto& s : stranky) {
        SCOPED_TRACE(s.Jazyk);
        TNastaveniMailu m;
        m.Jazyk = QString::fromLatin1(s.Jazyk);
        m.Text = s.Text;
        TKMimeMess text(session);
        EXPECT_TRUE(Sestav(m, text).contains(s.Charset)) << text.Text().left(900).toStdString();
    }
}

TEST_F(TKWQueryMailZpravaTest, BodyFormsAndPartNumbers)
{
    // "T" of a Czech mail: one text/plain part in ISO-8859-2, quoted-printable.
    TNastaveniMailu prosty;
    prosty.Text = QStringLiteral("Dobrý den,\r\nposíláme nabídku.");
    TKMimeMess zprava(session);
    const QByteArray text = Sestav(prosty, zprava);
    // With neither attachments nor an alternative the text is the root of the message, without a
    // multipart around it.
    EXPECT_EQ(TypMime(zprava.MessagePart()), QStringLiteral("text/plain"));
    EXPECT_TRUE(text.contains("charset=iso-8859-2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Content-Transfer-Encoding: quoted-printable"));
    // The letter ý is the byte FD in ISO-8859-2, so quoted-printable writes it as =FD. In UTF-8 it
    // would be two bytes, =C3=BD.
    EXPECT_TRUE(text.contains("Dobr=FD den"));
    // A character ISO-8859-2 lacks: the text goes in UTF-8 rather than lose it.
    prosty.Text = QStringLiteral("Cena 10 € – dohodou");
    TKMimeMess euro(session);
    EXPECT_TRUE(Sestav(prosty, euro).contains("charset=utf-8"));

    // "H": the alternative, plain text first; the HTML in the charset it declares.
    TNastaveniMailu html;
    html.Forma = QStringLiteral("H");
    html.Plain = QStringLiteral("Text pro prosté klienty");
    html.Text = QStringLiteral("<html><head><meta charset=\"windows-1250\"></head><body><b>Příliš</b></body></html>");
    TKMimeMess alternativa(session);
    const QByteArray altText = Sestav(html, alternativa);
    GMimeObject* koren = alternativa.MessagePart();
    // An ASSERT, because the casts to a multipart below would be wrong for another type.
    ASSERT_EQ(TypMime(koren), QStringLiteral("multipart/alternative"));
    ASSERT_EQ(g_mime_multipart_get_count(GMIME_MULTIPART(koren)), 2);
    EXPECT_EQ(TypMime(g_mime_multipart_get_part(GMIME_MULTIPART(koren), 0)), QStringLiteral("text/plain"));
    EXPECT_EQ(TypMime(g_mime_multipart_get_part(GMIME_MULTIPART(koren), 1)), QStringLiteral("text/html"));
    // Windows-1250 is the value of the meta tag in the HTML above. The label of the part and the
    // declaration in its content must not differ.
    EXPECT_TRUE(altText.contains("charset=windows-1250"));

    // Attachments with a body: parts 1 and 2; without one: 0 and 1.
    const QString a = Soubor(QStringLiteral("a.pdf"), "%PDF-1.4 a");
    // 2500 bytes are expected as size 3 below, so the label keeps the size in larger units and
    // does not cut off the remainder.
    const QString b = Soubor(QStringLiteral("b.txt"), QByteArray(2500, 'b'));
    // The part number is the position inside the multipart. With a body the text takes position 0
    // and the attachments move to 1 and 2. The empty HTML form makes no text part, so they begin
    // at 0.
    for (const bool telo : {true, false}) {
        SCOPED_TRACE(telo ? "with a body" : "without a body");
        TNastaveniMailu m;
        if (telo)
            m.Text = QStringLiteral("Přílohy");
        else
            m.Forma = QStringLiteral("H");
        m.Strukt = PopiskaSouboru(a, QStringLiteral("a.pdf")) + QStringLiteral("\r\n") + PopiskaSouboru(b, QStringLiteral("b.txt"));
        auto query = Otevri<TKWQueryMail>(KodMailu, NovyMail(m));
        TKMimeMess s(session);
        // Stored, because the part numbers are written to the row together with the message.
        ASSERT_EQ(query->NaplnMsgSynapse(s, true, false), 0);
        // The labels are parsed again from the stored column, which shows that what a later reader
        // gets is complete.
        TKSeznamPopisek ulozene(session);
        ulozene.NactiZTextu(Hodnota(QStringLiteral("SELECT STRUKT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
                                {query->GetIdObjektu()}),
            query->GetIdObjektu(), true);
        ASSERT_EQ(ulozene.Count(), 2);
        EXPECT_EQ(ulozene.Item(0).IdPartu, telo ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(ulozene.Item(1).IdPartu, telo ? QStringLiteral("2") : QStringLiteral("1"));
        // The type was empty in the label given to the build and was filled in while building.
        EXPECT_EQ(ulozene.Item(0).ContentType, QStringLiteral("application/pdf"));
        EXPECT_EQ(ulozene.Item(1).Velikost, 3);
        GMimeObject* smisena = s.MessagePart();
        ASSERT_EQ(TypMime(smisena), QStringLiteral("multipart/mixed"));
        EXPECT_EQ(g_mime_multipart_get_count(GMIME_MULTIPART(smisena)), telo ? 3 : 2);
        // The position used here, 2 or 1, is the same as the part number stored for this
        // attachment.
        EXPECT_EQ(ObsahPartu(g_mime_multipart_get_part(GMIME_MULTIPART(smisena), telo ? 2 : 1)), QByteArray(2500, 'b'));
        // The Message-ID is made from the mail's ID and the sender's address and is stored without
        // angle brackets.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT RFC_ID_MSG_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
                      {query->GetIdObjektu()}),
            QStringLiteral("LumraId-%1-obchod@lumra.test").arg(query->GetIdObjektu()));
    }

    // "R": always mixed, the plain text, then the attachments, then KRichBody.rtf.
    TNastaveniMailu rtf;
    rtf.Forma = QStringLiteral("R");
    rtf.Plain = QStringLiteral("Prostý text");
    rtf.Text = QStringLiteral("{\\rtf1\\ansi Text}");
    rtf.Strukt = PopiskaSouboru(a, QStringLiteral("a.pdf"));
    TKMimeMess r(session);
    Sestav(rtf, r);
    GMimeObject* smisena = r.MessagePart();
    ASSERT_EQ(TypMime(smisena), QStringLiteral("multipart/mixed"));
    // The text, a.pdf and the RTF body. The body goes last, so the attachment keeps position 1 as
    // it would in a plain text mail.
    ASSERT_EQ(g_mime_multipart_get_count(GMIME_MULTIPART(smisena)), 3);
    EXPECT_EQ(TypMime(g_mime_multipart_get_part(GMIME_MULTIPART(smisena), 0)), QStringLiteral("text/plain"));
    GMimeObject* posledni = g_mime_multipart_get_part(GMIME_MULTIPART(smisena), 2);
    EXPECT_STREQ(g_mime_part_get_filename(GMIME_PART(posledni)), "KRichBody.rtf");
    EXPECT_EQ(ObsahPartu(posledni), QByteArray("{\\rtf1\\ansi Text}"));
}

// Signing on storing: only the bits the check of the signed text proves.
TEST_F(TKWQueryMailZpravaTest, SignedOnStoringWithTheBitsTheCheckProves)
{
    // Runs openssl in the temporary directory, so the commands below can use bare file names. Both
    // output channels are merged so that a failed command shows its reason in the test's report.
    const auto openssl = [&](const QStringList& argumenty) {
        QProcess proces;
        proces.setWorkingDirectory(soubory.path());
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(QStringLiteral("openssl"), argumenty);
        EXPECT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 0) << proces.readAll().toStdString();
    };
    // The option -nodes leaves the keys without a password, otherwise openssl would wait for
    // input.
    const QStringList ecKlic = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The address in the certificate has capitals and the sender's has none. The first case below
    // still has to find them equal.
    Soubor(QStringLiteral("email.ext"), "subjectAltName=email:Obchod@Lumra.test\n");
    // A root that signs itself. Trust in it is what the first two cases differ in.
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKlic
        + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"), QStringLiteral("ca.crt"),
            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Lumravia test ca")});
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + ecKlic
        + QStringList{QStringLiteral("-keyout"), QStringLiteral("obchod.key"), QStringLiteral("-out"),
            QStringLiteral("obchod.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=Obchod")});
    // The sender's certificate is issued by that root, and the address gets into it through the
    // extension file.
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("obchod.csr"),
        QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
        QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("obchod.crt"), QStringLiteral("-days"),
        QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("email.ext")});
    // Packs the certificate and its key into one file with a password. The last part of the test
    // opens it with a wrong one.
    openssl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), QStringLiteral("obchod.crt"),
        QStringLiteral("-inkey"), QStringLiteral("obchod.key"), QStringLiteral("-passout"), QStringLiteral("pass:tajne"),
        QStringLiteral("-out"), QStringLiteral("obchod.p12")});
    const TKCertifikat certifikat{QStringLiteral("Obchod"), QByteArray(), soubory.filePath(QStringLiteral("obchod.p12"))};

    // Bity lists the flags that must be set after the build. Bit 11 is missing where the root is
    // not trusted and bit 14 where the sender is not the address in the certificate. The other
    // four, 2, 8, 9 and 10, depend on neither.
    const struct {
        const char* Nazev;
        const char* Odesilatel;
        bool Duvera;
        std::vector<int> Bity;
    } pripady[] = {
        {"trusted, own address", "obchod@lumra.test", true, {2, 8, 9, 10, 11, 14}},
        {"no trusted roots", "obchod@lumra.test", false, {2, 8, 9, 10, 14}},
        {"another sender", "jiny@lumra.test", true, {2, 8, 9, 10, 11}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TNastaveniMailu m;
        // Bits 2 and 15, the value 16386. Bit 2 asks for the signature. Bit 15 is set beforehand
        // and stands in none of the lists, so it has to be cleared: a result left over from
        // earlier may not survive.
        m.Flags = 2 | (1 << 14);
        m.Odesilatel = QLatin1String(p.Odesilatel);
        m.Text = QStringLiteral("Podepsaný text");
        auto query = Otevri<TKWQueryMail>(KodMailu, NovyMail(m));
        // The certificate and the trusted roots belong to this query object and not to the row, so
        // they must be given before the build.
        query->SetCertifikatPodpisu(certifikat, QStringLiteral("tajne"));
        if (p.Duvera)
            query->SetDuveryhodneCertifikaty({soubory.filePath(QStringLiteral("ca.crt"))});
        TKMimeMess zprava(session);
        ASSERT_EQ(query->NaplnMsgSynapse(zprava, true, false), 0);
        const qint32 flags = Hodnota(QStringLiteral("SELECT FLAGS_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
            {query->GetIdObjektu()}).toInt();
        // Each of the 16 bits is compared both ways, so a bit set in excess fails just as a
        // missing one does.
        for (int bit = 1; bit <= 16; ++bit)
            EXPECT_EQ(TKWQueryMail::BitJeNastaven(flags, bit),
                std::find(p.Bity.begin(), p.Bity.end(), bit) != p.Bity.end())
                << bit;
        const QByteArray ulozena = Hodnota(QStringLiteral("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
            {query->GetIdObjektu()}).toUtf8();
        // With this type the content is wrapped inside the signed data, so the message has to be
        // decoded before the signature can be checked.
        EXPECT_TRUE(ulozena.contains("smime-type=signed-data"));
        TKMimeMess prijata(session);
        prijata.SetText(ulozena);
        prijata.DecodeMessage();
        // The reader is given the root in all three cases. The content must prove intact even
        // where the signing side did not trust the certificate or the sender was another.
        prijata.SetDuveryhodneCertifikaty({soubory.filePath(QStringLiteral("ca.crt"))});
        prijata.OverPodpis();
        EXPECT_TRUE(prijata.JeObsahNeporuseny());
    }
    // A certificate that does not open: the signing's code, nothing stored.
    TNastaveniMailu m;
    m.Flags = 2;
    auto query = Otevri<TKWQueryMail>(KodMailu, NovyMail(m));
    // A certificate is there but cannot be opened, which gives 11. Having none at all gives 12, as
    // the test of the result codes shows.
    query->SetCertifikatPodpisu(certifikat, QStringLiteral("spatne"));
    TKMimeMess zprava(session);
    EXPECT_EQ(query->NaplnMsgSynapse(zprava, true, false), 11);
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT coalesce(DATA_EMAIL, '-') FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
                  {query->GetIdObjektu()}),
        QStringLiteral("-"));
}

// The queue sent by the stand-in send engine and the mailboxes read by the
// stand-in receive engine: each addressee gets the mail, blind copies too,
// and the received rows hold what was sent.
TEST_F(TKWQueryMailZpravaTest, QueuedMailsSentAndReceivedAsRows)
{
    const auto& servery = test::TMailTestServer::Instance();
    const auto komu = servery.NovaSchranka(QStringLiteral("komu"));
    const auto slepa = servery.NovaSchranka(QStringLiteral("slepa"));
    // Moves mails left in state 50 by something else out of the queue, so that the one created
    // below is the only one sent.
    Hodnota(QStringLiteral("UPDATE TEMAIL SET STAV_EMAIL = 100 WHERE STAV_EMAIL = 50 RETURNING 1"));
    TNastaveniMailu m;
    // The sender has to be a real mailbox, because the sending logs in under its address.
    m.Odesilatel = servery.NovaSchranka(QStringLiteral("fronta")).Adresa;
    m.Text = QStringLiteral("Dobrý den,\r\nzasíláme fakturu.");
    m.Adresati = {{komu.Adresa, QStringLiteral("E"), 0}, {slepa.Adresa, QStringLiteral("E"), 2}};
    m.Strukt = PopiskaSouboru(Soubor(QStringLiteral("faktura.pdf"), "%PDF-1.4 faktura"), QStringLiteral("faktura.pdf"));
    const QString id = NovyMail(m, QStringLiteral("Faktura 2026/17"));
    // Queued as the last step, when the row, its addressees and its attachment are complete.
    Hodnota(QStringLiteral("UPDATE TEMAIL SET STAV_EMAIL = 50 WHERE ID_EMAIL = $1::bigint RETURNING 1"), {id});

    ASSERT_EQ(OdesliFrontu(), 1);
    // Concat writes the state 0 and the boolean false as "0f".
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat(STAV_EMAIL, DRAFT_EMAIL) FROM TEMAIL WHERE ID_EMAIL = $1::bigint"), {id}),
        QStringLiteral("0f"));
    for (const auto& schranka : {komu, slepa}) {
        SCOPED_TRACE(schranka.Adresa.toStdString());
        // Delivery goes on after the sending has returned, so the test has to wait for the message
        // to arrive.
        ASSERT_TRUE(mailtest::CekejNaZpravy(schranka, 1));
        const QStringList prijate = PrijmiSchranku(schranka);
        ASSERT_EQ(prijate.size(), 1);
        // The subject has become the name of the object, and the line break inside the text has
        // come through the transport as it was.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat_ws('|', o.NAZEV_OBJCT, o.TEXT_FORM_OBJCT, o.TEXT_OBJCT) FROM "
                                         "TOBJCT o WHERE o.ID_OBJCT = $1::bigint"),
                      {prijate[0]}),
            QStringLiteral("Faktura 2026/17|T|Dobrý den,\r\nzasíláme fakturu."));
        auto prijata = Otevri<TKWQueryMail>(KodMailu, prijate[0]);
        EXPECT_EQ(prijata->PocetPriloh(), 1);
        // Read from the sent row and not from the received one: the stored message itself may not
        // name the blind copy.
        const QString data = Hodnota(QStringLiteral("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"), {id});
        EXPECT_FALSE(data.contains(slepa.Adresa));
        // Shows that receiving has emptied the mailbox.
        EXPECT_TRUE(mailtest::CekejNaZpravy(schranka, 0));
    }
}

// Built and stored, sent through Postfix, fetched from Dovecot: the same
// subject, addressees, body and attachment bytes.
TEST_F(TKWQueryMailZpravaTest, SentThroughTheMailServersItReadsTheSame)
{
    const auto& servery = test::TMailTestServer::Instance();
    const auto odesilatel = servery.NovaSchranka(QStringLiteral("odes"));
    const auto prijemce = servery.NovaSchranka(QStringLiteral("prij"));
    const auto kopie = servery.NovaSchranka(QStringLiteral("kopie"));
    QByteArray binarni;
    // 7919 is odd, so any 256 consecutive bytes hold each value from 0 to 255 once, among them
    // zero, CR and LF. A transfer that treated the attachment as text would damage it.
    for (int i = 0; i < 70000; ++i)
        binarni += static_cast<char>((i * 7919) % 256);
    TNastaveniMailu m;
    m.Forma = QStringLiteral("H");
    // A line with a single dot ends a message in SMTP and POP3. It has to be escaped on the way
    // and arrive as it was, otherwise the text would be cut there.
    m.Plain = QStringLiteral("Dobrý den,\r\nv příloze je smlouva.\r\n.\r\nS pozdravem");
    m.Text = QStringLiteral("<html><body><p>Dobrý den, v příloze je <b>smlouva</b>.</p></body></html>");
    m.Odesilatel = odesilatel.Adresa;
    m.Adresati = {{prijemce.Adresa, QStringLiteral("E"), 0}, {kopie.Adresa, QStringLiteral("E"), 1}};
    m.Strukt = PopiskaSouboru(Soubor(QStringLiteral("smlouva.bin"), binarni), QStringLiteral("smlouva.bin"));
    auto query = Otevri<TKWQueryMail>(KodMailu, NovyMail(m, QStringLiteral("Smlouva č. 12")));
    TKMimeMess zprava(session);
    ASSERT_EQ(query->NaplnMsgSynapse(zprava, true, false), 0);
    const QByteArray ulozena = Hodnota(QStringLiteral("SELECT DATA_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"),
        {query->GetIdObjektu()}).toUtf8();
    // The message passes through a text column, so this shows that storing and reading it back
    // changes no byte. A signature or a part number would not hold otherwise.
    ASSERT_EQ(ulozena, zprava.Text());

    // Sends the stored text, so the whole path from the row to the recipient is tried.
    mailtest::Odesli(odesilatel, {prijemce.Adresa, kopie.Adresa}, ulozena);
    ASSERT_TRUE(mailtest::CekejNaZpravy(prijemce, 1));
    TKPop3Klient pop3(mailtest::Pop3(prijemce, true));
    ASSERT_TRUE(pop3.Login());
    TKMimeMess prijata(session);
    prijata.SetText(pop3.Retr(1));
    pop3.Logout();
    prijata.DecodeMessage();
    prijata.AnalyzujZpravu();
    EXPECT_EQ(QString::fromUtf8(g_mime_message_get_subject(prijata.Zprava())), QStringLiteral("Smlouva č. 12"));
    EXPECT_EQ(prijata.DejHlavickuZpravy("To"), prijemce.Adresa);
    EXPECT_EQ(prijata.DejHlavickuZpravy("Cc"), kopie.Adresa);
    // The ID is expected as the build made it, which shows that the mail servers did not put in
    // one of their own.
    EXPECT_EQ(prijata.DejHlavickuZpravy("Message-ID"),
        QStringLiteral("<LumraId-%1-%2>").arg(query->GetIdObjektu(), odesilatel.Adresa));
    EXPECT_EQ(prijata.TypTela(), u'H');
    // The body and its alternative are decoded separately. Each text is available after its own
    // call.
    prijata.DekodujTelo(true);
    prijata.DekodujAlternativu(true);
    EXPECT_TRUE(prijata.TextTela().contains(QStringLiteral("v příloze je <b>smlouva</b>")));
    // Compared as a whole, including the line with the dot.
    EXPECT_EQ(prijata.TextAlternativy(), *m.Plain);
    ASSERT_EQ(prijata.Popisky().Count(), 1);
    EXPECT_EQ(prijata.Popisky().Item(0).Jmeno, QStringLiteral("smlouva.bin"));
    // The label divides the levels of a part number by dots and DejPart expects dashes, so a
    // nested "1.2" has to become "1-2".
    EXPECT_EQ(ObsahPartu(prijata.DejPart(prijata.Popisky().Item(0).IdPartu.replace(u'.', u'-'))), binarni);
}

// A support mail's attachment kept on the server ("system id:code") becomes
// a file part; its row goes only when the built mail is stored, and another
// mail cannot take it.
TEST_F(TKWQueryMailZpravaTest, SupportAttachmentIsTakenOnceTheMailIsStored)
{
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end. The 16 bytes count á and í as two each in UTF-8.
    const QByteArray data("log\0\x01\xff binární", 16);
    // Sent as hexadecimal text and decoded on the server, so that the zero and FF bytes get there
    // unchanged. The two key columns, 777 and LOG, make up the "777:LOG" of the label below.
    Hodnota(QStringLiteral("INSERT INTO TWCLOB (LUMRASID_WCLOB, KOD_WCLOB, BLOB_WCLOB) VALUES (777, 'LOG', "
                           "decode($1, 'hex')) RETURNING 1"),
        {QString::fromLatin1(data.toHex())});
    // Counts the whole table, so the expected 1 and 0 hold while nothing else has a row in it.
    const auto radku = [this] { return Hodnota(QStringLiteral("SELECT count(*) FROM TWCLOB")); };
    TNastaveniMailu m;
    m.Text = QStringLiteral("Hlášení chyby");
    m.Strukt = QStringLiteral("lumra.log;;777:LOG;;0;;;");

    // An ordinary mail's label of that form is a missing object.
    TKMimeMess bezPodpory(session);
    // The same label without the state of a support mail. The build must fail with 3 and leave the
    // row on the server alone.
    auto obycejna = Otevri<TKWQueryMail>(KodMailu, NovyMail(m));
    EXPECT_EQ(obycejna->NaplnMsgSynapse(bezPodpory, true, false), 3);
    EXPECT_EQ(radku(), QStringLiteral("1"));

    const QString id = NovyMail(m);
    // State 120 is what makes this mail a support mail; the label is the same as before.
    Hodnota(QStringLiteral("UPDATE TEMAIL SET STAV_EMAIL = 120 WHERE ID_EMAIL = $1::bigint RETURNING 1"), {id});
    auto podpora = Otevri<TKWQueryMail>(KodMailu, id);
    // The order of the rounds matters. Building alone must leave the row so that the second round
    // can still find the data; storing then removes it.
    for (const bool ulozit : {false, true}) {
        SCOPED_TRACE(ulozit ? "stored" : "built only");
        TKMimeMess zprava(session);
        ASSERT_EQ(podpora->NaplnMsgSynapse(zprava, ulozit, false), 0);
        GMimeObject* smisena = zprava.MessagePart();
        ASSERT_EQ(TypMime(smisena), QStringLiteral("multipart/mixed"));
        // Part 0 is the text and part 1 the attachment, byte for byte as it was on the server.
        EXPECT_EQ(ObsahPartu(g_mime_multipart_get_part(GMIME_MULTIPART(smisena), 1)), data);
        EXPECT_EQ(radku(), ulozit ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // The stored label is a file attachment now, its part inside the mail.
    TKSeznamPopisek ulozene(session);
    ulozene.NactiZTextu(Hodnota(QStringLiteral("SELECT STRUKT_EMAIL FROM TEMAIL WHERE ID_EMAIL = $1::bigint"), {id}), id,
        true);
    ASSERT_EQ(ulozene.Count(), 1);
    // The reference to the server's row is gone from the label. A later read must not look for the
    // removed row, and finds the data through the part number instead.
    EXPECT_TRUE(ulozene.Item(0).IdObjektu.isEmpty());
    EXPECT_EQ(ulozene.Item(0).IdPartu, QStringLiteral("1"));
}

} // namespace
