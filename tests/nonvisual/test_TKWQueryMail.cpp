// The mail row query: the flag bits and the default character set key,
// the check before sending, the sending date of the mail's own header, a
// draft's owner group, sender relation and sending window, and what the
// server lets the user do with a mail.
#include "nonvisual/datasets/TKWQueryMail.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/support/KWQueryTridaFixture.h"
#include "nonvisual/model/TKSezUzivAdres.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Class code under which the tests create objects and ask for their query. The relation row that
// one test inserts by hand spells the same code out in TRIDA_A_VAZBY, so the two must stay equal.
const QString Mail = QStringLiteral("OBKOEM");

// Adds just the creation of a mail row to the base fixture. Two ways of getting a query are used
// below: Dotaz returns one that is still closed, so that an ID, a template or a watcher can be set
// before Open, while Otevri takes the ID and returns a query on which Edit works at once.
class TKWQueryMailTest : public KWQueryTridaFixture {
protected:
    // Returns the new object's ID as text, which is why the SQL statements that take it as a
    // parameter cast it with ::bigint.
    QString NovyMail(const QString& nazev = QStringLiteral("Zásilka"))
    {
        return NovyObjekt(Mail, nazev);
    }
};

TEST(TKWQueryMailBity, BitsAreNumberedFromOne)
{
    // Bit n has the value 1 << (n - 1): 64 is 1 << 6 and therefore bit 7, and 1 << 22 is bit 23. A
    // shift by n itself would double each of these values.
    EXPECT_EQ(TKWQueryMail::NastavBit(0, TKWQueryMail::BitDatovaZprava, true), 64);
    EXPECT_EQ(TKWQueryMail::NastavBit(0, TKWQueryMail::BitSmazatPrilohyPoOdeslani, true), 1 << 22);
    // Clearing may touch no other bit: of the eight ones in 0xff just the lowest, bit 1, goes.
    EXPECT_EQ(TKWQueryMail::NastavBit(0xff, TKWQueryMail::BitRelated, false), 0xfe);
    // 256 is 1 << 8, so it answers to bit 9 alone and the other signature bit has to read as
    // clear.
    EXPECT_TRUE(TKWQueryMail::BitJeNastaven(256, TKWQueryMail::BitPodpisRozbalen));
    EXPECT_FALSE(TKWQueryMail::BitJeNastaven(256, TKWQueryMail::BitPodpisSystemu));
}

TEST_F(TKWQueryMailTest, TheClassRegistryHandsItOutForMails)
{
    auto query = Dotaz<TKWQueryMail>(Mail);
    // The ID has to be set before Open, because Open reads the row it names.
    query->SetIdObjektu(NovyMail());
    query->Open();
    // The field pointers are filled by opening the query. Code that uses them on a query that was
    // not opened cannot rely on them.
    EXPECT_TRUE(query->FldFlags && query->FldZdroj && query->FldKoncept && query->FldAdrOdes && query->FldRfcId
                && query->FldTyp && query->FldPriorita && query->FldAltText);
    // State of a mail straight after its creation: source K, a draft, one sender address. The
    // number of sender addresses comes back as a character, not as an integer.
    EXPECT_EQ(query->DejZdroj(), u'K');
    EXPECT_TRUE(query->JeKoncept());
    EXPECT_EQ(query->DejPocetAdresOdes(), u'1');
    query->Close();
    // On a closed query these getters give neutral values, the key "00" and no attachments,
    // instead of failing for want of a row.
    EXPECT_EQ(query->GetDfltCharsetSynKey(), QStringLiteral("00"));
    EXPECT_EQ(query->PocetPriloh(), 0);
}

TEST_F(TKWQueryMailTest, CharsetKeyLivesInBits26To30)
{
    // Klic is what the setter is given, Ulozeny the two-digit key read back, and Charset the name
    // belonging to it, empty where the key has none. The setter takes a number from 0 to 31 or a
    // character set name in either case of letters.
    const struct {
        const char* Klic;
        const char* Ulozeny;
        const char* Charset;
    } pripady[] = {
        {"2", "02", "ISO-8859-2"}, {"5", "05", "WINDOWS-1252"}, {"9", "09", ""}, {"31", "31", ""}, {"0", "00", ""},
        // A name is its place in the code list; the first entry is none.
        {"utf-8", "01", "UTF-8"}, {"Windows-1250", "03", "WINDOWS-1250"}, {"XX", "00", ""},
    };
    auto query = Otevri<TKWQueryMail>(Mail, NovyMail());
    query->Edit();
    // Bits 2, 7 and 31 stand for the flags that do not belong to the key. Bit 31 is the direct
    // neighbour above the five key bits, so a mask one bit too wide would show here.
    const qint32 ostatni = 64 | 2 | (1 << 30);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Klic);
        // All five key bits start as ones, so a setter that just adds its bits without clearing
        // the old ones fails: storing "2" over 31 would leave 31.
        query->SetFlags(ostatni | (0x1f << 25));
        query->SetDfltCharsetSynKey(QLatin1String(p.Klic));
        EXPECT_EQ(query->GetDfltCharsetSynKey(), QLatin1String(p.Ulozeny));
        // The key sits 25 places up. For "2" that is 2 << 25 = 67108864, which together with the
        // other flags, 1073741890, gives 1140850754.
        EXPECT_EQ(query->DejFlags(), ostatni | (QString::fromLatin1(p.Ulozeny).toInt() << 25));
        EXPECT_EQ(query->GetDfltCharsetSynap(), QLatin1String(p.Charset));
    }
    // "5" sets bits 26 and 28 and clears 27, 29 and 30.
    query->SetDfltCharsetSynKey(QStringLiteral("5"));
    // The key 5 is binary 101. Its lowest binary digit lands in bit 26 and its third in bit 28,
    // which the loop checks bit by bit.
    for (int bit = 26; bit <= 30; ++bit)
        EXPECT_EQ(TKWQueryMail::BitJeNastaven(query->DejFlags(), bit), bit == 26 || bit == 28) << bit;
    // No key: reported, nothing changes.
    for (const char* spatny : {"abc", "32", "-1", "KOI8-X"}) {
        // 32 is the first number that no longer fits into five bits and -1 lies below the range.
        // The other two are not names in the code list, unlike "XX" above, which is its first
        // entry and is accepted as "00". The key 05 from before must survive each attempt.
        query->SetDfltCharsetSynKey(QLatin1String(spatny));
        EXPECT_EQ(query->GetDfltCharsetSynKey(), QStringLiteral("05")) << spatny;
    }
    // The result is true for 64, which is bit 7, and false for 2. The member PriznakDZ follows the
    // flags, so flags must be changed through SetFlags and not in the field directly.
    EXPECT_TRUE(query->SetFlags(64));
    EXPECT_TRUE(query->MaPriznakDZ());
    EXPECT_FALSE(query->SetFlags(2));
    EXPECT_FALSE(query->PriznakDZ);
    query->Cancel();
}

TEST_F(TKWQueryMailTest, SendCheckNamesWhatIsMissing)
{
    auto query = Otevri<TKWQueryMail>(Mail, NovyMail());
    query->Edit();
    // Emptied explicitly, so that the test does not depend on the sender a new mail starts with.
    query->SetAdrOdes(QString());
    // The argument decides whether the reason is shown. With false the check still refuses, but
    // the dialog gets no message.
    EXPECT_FALSE(query->KontrolaOdeslani(false));
    EXPECT_TRUE(dialog->Chyby().isEmpty());
    // Sender and recipient are both missing here, yet just the sender is reported: the check stops
    // at the first thing it misses. The recipient's turn comes after a sender has been set.
    EXPECT_FALSE(query->KontrolaOdeslani(true));
    query->SetAdrOdes(QStringLiteral("obchod@firma.example"));
    EXPECT_FALSE(query->KontrolaOdeslani(true));
    query->Adresati().AddAdresa(QStringLiteral("jana@adresat.example"), QStringLiteral("E"), 0, k_dkOrig,
                                QString(), QString());
    // With a recipient added nothing is missing. The list compared next must therefore hold
    // exactly two messages, one from each refused check that was allowed to speak.
    EXPECT_TRUE(query->KontrolaOdeslani(true));
    EXPECT_EQ(dialog->Chyby(), QStringList({QStringLiteral("Zásilka nemá určeného odesílatele - nelze odeslat"),
                                            QStringLiteral("Zásilka nemá určeného adresáta - nelze odeslat")}));
    query->Cancel();
}

// The "Date:" header itself, unfolded; the stored text first; nothing is
// written by reading.
TEST_F(TKWQueryMailTest, SendingDateFromTheMailsOwnHeader)
{
    // The first mail has its date folded over two lines and another "Date:" in the body, which
    // begins after the empty line and does not count. The second asks for a match of the whole
    // header name in either case of letters, since "Date-Received:" merely starts alike. The third
    // has no such header and gets the fixed sentence. In the last, the stored text wins over the
    // header.
    const struct {
        const char* Data;
        const char* Ulozeny;
        const char* Datum;
    } pripady[] = {
        {"From: a@b.example\r\nDate: Mon, 6 Apr 2026\r\n 10:15:00 +0200\r\nSubject: x\r\n\r\nDate: ne\r\n", nullptr,
         "Mon, 6 Apr 2026 10:15:00 +0200"},
        {"Date-Received: Tue, 7 Apr 2026 08:00:00 +0200\r\nDATE: Mon, 6 Apr 2026 09:00:00 +0200\r\n\r\n", nullptr,
         "Mon, 6 Apr 2026 09:00:00 +0200"},
        {"Date-Received: Tue, 7 Apr 2026 08:00:00 +0200\r\nSubject: x\r\n\r\nDate: v textu\r\n", nullptr,
         "Datum z hlavičky nelze zjistit"},
        {"Date: Mon, 6 Apr 2026 09:00:00 +0200\r\n\r\n", "6.4.2026 9:00", "6.4.2026 9:00"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Data);
        const QString id = NovyMail();
        // RETURNING 1 makes the UPDATE yield a row, so that Hodnota has a value to read.
        Hodnota(QStringLiteral("UPDATE TEMAIL SET DATA_EMAIL = $1 WHERE ID_EMAIL = $2::bigint RETURNING 1"),
                {QString::fromUtf8(p.Data), id});
        // Without a stored text the column stays NULL, and the query has to turn to the header.
        if (p.Ulozeny)
            Hodnota(QStringLiteral("UPDATE TKOMUN SET DAT_ODES_AS_STR_KOMUN = $1 WHERE ID_KOMUN = $2::bigint RETURNING 1"),
                    {QLatin1String(p.Ulozeny), id});
        // Opened after both updates, because the query works with the row as it was when read.
        auto query = Otevri<TKWQueryMail>(Mail, id);
        EXPECT_EQ(query->DejDatumOdeslani(), QString::fromUtf8(p.Datum));
        // Coalesce shows NULL as "-", so a getter that wrote the date it found, or even an empty
        // text, into the row would be noticed.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT coalesce(DAT_ODES_AS_STR_KOMUN, '-') FROM TKOMUN WHERE ID_KOMUN = "
                                         "$1::bigint"),
                          {id}),
                  p.Ulozeny ? QLatin1String(p.Ulozeny) : QStringLiteral("-"));
    }
}

// A new draft: its sender relation to the user (role 173) with the sending
// window, read back by another query with the permissions the server gives.
TEST_F(TKWQueryMailTest, DraftGetsItsSenderRelationAndSendingWindow)
{
    auto query = Dotaz<TKWQueryMail>(Mail);
    // With the ID "0" the query opens without an existing mail. It still has to be open, as Insert
    // works on an open dataset.
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    // Sending is allowed from Insert on, before the draft has a row on the server.
    EXPECT_TRUE(query->SmiOdeslat);
    query->FldNazevObjct->SetAsString(QStringLiteral("Nabídka"));
    query->SetAdrOdes(QStringLiteral("obchod@firma.example"));
    query->Adresati().AddAdresa(QStringLiteral("jana@adresat.example"), QStringLiteral("E"), 0, k_dkOrig,
                                QString(), QString());
    const TDateTime od = FromQDateTime(QDateTime(QDate(2026, 4, 6), QTime(8, 0)));
    const TDateTime doKdy = FromQDateTime(QDateTime(QDate(2026, 4, 7), QTime(17, 30)));
    // The sending window lives in two members of the query and not in fields of the row. Assigning
    // them writes nothing until the next post.
    query->ZacatekOdesilani = od;
    query->KonecOdesilani = doKdy;
    query->PostWithoutAsking();
    const QString id = query->GetIdObjektu();
    // An ASSERT, because the statements further down take this ID as a parameter and would mean
    // nothing without it.
    ASSERT_FALSE(query->IdVazbyOdesilatele.isEmpty());
    // The window row shares its key with the relation row, ID_VAPRZ = ID_VAZBY. The mail is on
    // side A and the user on side B. A missing row on either side of the join leaves the result
    // empty.
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat_ws('|', v.ID_ROLES_VAZBY, v.ID_B_VAZBY, "
                                     "to_char(p.DAT_POC_ODES_VAPRZ, 'YYYY-MM-DD HH24:MI'), "
                                     "to_char(p.DAT_KONCE_ODES_VAPRZ, 'YYYY-MM-DD HH24:MI')) FROM TVAZBY v "
                                     "JOIN TVAPRZ p ON p.ID_VAPRZ = v.ID_VAZBY WHERE v.ID_A_VAZBY = $1::bigint"),
                      {id}),
              QStringLiteral("173|") + prihlaseni->IdUzivatele() + QStringLiteral("|2026-04-06 08:00|2026-04-07 17:30"));
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1::bigint"), {id}),
              QStringLiteral("1"));
    // The query that posted holds what it wrote; a later change of the
    // window alone is written, a post that leaves it keeps it.
    EXPECT_EQ(query->Adresati().Count(), 1);
    EXPECT_EQ(query->ZacatekOdesilani, od);
    const TDateTime pozdeji = FromQDateTime(QDateTime(QDate(2026, 4, 8), QTime(12, 0)));
    const QString okno = QStringLiteral("SELECT concat_ws('|', to_char(DAT_POC_ODES_VAPRZ, 'YYYY-MM-DD HH24:MI'), "
                                        "to_char(DAT_KONCE_ODES_VAPRZ, 'YYYY-MM-DD HH24:MI')) FROM TVAPRZ "
                                        "WHERE ID_VAPRZ = $1::bigint");
    // No field of the row changes between this Edit and the post, so a post that looked just at
    // modified fields would lose the new end. The start must come through unchanged.
    query->Edit();
    query->KonecOdesilani = pozdeji;
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota(okno, {query->IdVazbyOdesilatele}), QStringLiteral("2026-04-06 08:00|2026-04-08 12:00"));
    query->Edit();
    // The opposite case: a field changes and the window does not. The post must neither clear the
    // window nor put back the earlier end.
    query->FldNazevObjct->SetAsString(QStringLiteral("Nabídka na duben"));
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota(okno, {query->IdVazbyOdesilatele}), QStringLiteral("2026-04-06 08:00|2026-04-08 12:00"));
    EXPECT_EQ(query->KonecOdesilani, pozdeji);
    EXPECT_EQ(query->Adresati().Count(), 1);
    query->Edit();
    // Puts back the first end, which the second query is expected to read below.
    query->KonecOdesilani = doKdy;
    query->PostWithoutAsking();

    // A second query holds nothing from the first, so what it shows was read from the server.
    auto znovu = Otevri<TKWQueryMail>(Mail, id);
    EXPECT_EQ(znovu->IdVazbyOdesilatele, query->IdVazbyOdesilatele);
    EXPECT_EQ(znovu->ZacatekOdesilani, od);
    EXPECT_EQ(znovu->KonecOdesilani, doKdy);
    EXPECT_EQ(znovu->Adresati().Count(), 1);
    EXPECT_TRUE(znovu->SmiOdeslat);
    // One expectation covers three permissions: the OR is false only if each of them is false.
    EXPECT_FALSE(znovu->SmiOdpovedet || znovu->SmiZnovuOdeslat || znovu->SmiPredat);
    // Without a window the relation stays and its window is cleared.
    znovu->Edit();
    // Zero in both members means that there is no window.
    znovu->ZacatekOdesilani = znovu->KonecOdesilani = 0;
    znovu->PostWithoutAsking();
    // Concat turns NULL into an empty text, so "1|" says that the row is still there and both of
    // its times are NULL. A deleted row would give "0|".
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT concat(count(*), '|', min(DAT_POC_ODES_VAPRZ), min(DAT_KONCE_ODES_VAPRZ)) "
                                     "FROM TVAPRZ WHERE ID_VAPRZ = $1::bigint"),
                      {query->IdVazbyOdesilatele}),
              QStringLiteral("1|"));

    // An end before the start is refused by the server.
    EXPECT_ANY_THROW(session->ProvedSQL(QStringLiteral("CALL Uloz_Okno_Odeslani(:<IdVazby, '2026-04-07', '2026-04-06')"),
                                        {SQLArgId(QStringLiteral("IdVazby"), query->IdVazbyOdesilatele)}));
}

// A mail made from another: a sender that is not one of the user's own
// becomes the user's default, the attachments that no longer exist go
// with a message listing them from the last, the recipients come along.
// Opening a mail tells the addressees' watchers once, with the list read;
// a read that fails tells them once too, with no addressee.
TEST_F(TKWQueryMailTest, OpeningTellsTheAddresseesWatchersOnceAndAFailedReadShowsNone)
{
    const QString id = NovyMail();
    Pg(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX, TYP_ADR_VAOZX, DRUH_KOPIE_VAOZX, PORADI_VAOZX) "
                      "VALUES (%1, 'jana@adresat.example', 'E', 0, 0)")
           .arg(id));
    // The first round reads the addressees normally, the second with a column missing.
    for (const bool selhani : {false, true}) {
        auto query = Dotaz<TKWQueryMail>(Mail);
        int zmen = 0;
        // Starts at -1 so that a watcher that was told of an empty list, 0, differs from one that
        // was not told at all.
        int videno = -1;
        // Attached before Open, or the notice sent while opening would be missed. The count is
        // taken inside the watcher, which shows that the list is already filled when the watchers
        // are told.
        query->Adresati().Pripoj([&] {
            ++zmen;
            videno = query->Adresati().Count();
        });
        query->SetIdObjektu(id);
        // Renaming the column makes the read of the addressees fail on the server. Open must
        // nevertheless return without an exception. The name is put back right after it, before
        // the expectations.
        if (selhani)
            Pg(QStringLiteral("ALTER TABLE TVAOZX RENAME COLUMN PORADI_VAOZX TO PORADI_JINDE_VAOZX"));
        query->Open();
        if (selhani)
            Pg(QStringLiteral("ALTER TABLE TVAOZX RENAME COLUMN PORADI_JINDE_VAOZX TO PORADI_VAOZX"));
        EXPECT_EQ(zmen, 1) << selhani;
        EXPECT_EQ(videno, selhani ? 0 : 1) << selhani;
        // An empty list alone does not say whether the mail has no addressee or the read failed,
        // so callers need this flag to tell the two apart.
        EXPECT_EQ(query->Adresati().NacteniSelhalo(), selhani);
        query->Close();
    }
}

TEST_F(TKWQueryMailTest, NewMailFromATemplateChecksItsAttachments)
{
    // The directory and its content are removed when this object goes out of scope. Only cenik.txt
    // is created in it; smazany.txt stays a path without a file.
    QTemporaryDir slozka;
    const QString zustava = QDir(slozka.path()).filePath(QStringLiteral("cenik.txt"));
    const QString smazany = QDir(slozka.path()).filePath(QStringLiteral("smazany.txt"));
    QFile soubor(zustava);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write("ceny");
    soubor.close();
    const QString sablona = NovyMail(QStringLiteral("Původní zásilka"));
    // Each line of STRUKT_EMAIL describes one attachment in fields divided by semicolons: the
    // name, the path on disk, the object ID, the content type and others. The first line names an
    // existing file, the second a missing one and the third an object that is not in the database.
    // The sender is an address the user does not own.
    Hodnota(QStringLiteral("UPDATE TEMAIL SET ADR_ODES_EMAIL = 'cizi@jinde.example', STRUKT_EMAIL = $1 "
                           "WHERE ID_EMAIL = $2::bigint RETURNING 1"),
            {QStringLiteral("cenik.txt;%1;;text/plain;1;;TXT;\nsmazany.txt;%2;;text/plain;1;;TXT;\n"
                            "Faktura;999999999;999999999;;1;;PDF;\n")
                 .arg(zustava, smazany),
             sablona});
    Pg(QStringLiteral("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, ADRESA_VAOZX) VALUES (%1, 'jana@adresat.example')").arg(sablona));

    auto query = Dotaz<TKWQueryMail>(Mail);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    // Has to be set before Insert, which does the copying from the template.
    query->IdSablony = sablona;
    query->Insert();
    const TKSezUzivAdres* adresy = dynamic_cast<TKUserLumra*>(session->UserLumra())->SezAdres();
    EXPECT_EQ(query->DejAdrOdes(), adresy->AdresaNa(adresy->VychoziIndex()));
    // The surviving line is kept as it was, with its path. Trimming takes off the line end that
    // closes it.
    EXPECT_EQ(query->FieldByName(QStringLiteral("STRUKT_EMAIL"))->AsString().trimmed(),
              QStringLiteral("cenik.txt;%1;;text/plain;1;;TXT;").arg(zustava));
    EXPECT_EQ(query->Popisky().Count(), 1);
    EXPECT_EQ(query->Adresati().Count(), 1);
    // Both losses come in a single message. The order is from the end of the list: the object on
    // the third line is named before the file on the second.
    EXPECT_EQ(dialog->Chyby(),
              QStringList{QStringLiteral("Při kopírování příloh ze zdrojového mailu došlo k těmto chybám:\r\n"
                                         "\r\nPříloha Faktura (datový objekt) v databázi neexistuje."
                                         "\r\nPříloha %1 (diskový soubor) neexistuje.\r\n\r\n"
                                         "Přilohy budou odstraněny. Pokud je přesto chcete do mailu vložit, použijte "
                                         "přílohy v původním mailu.")
                              .arg(smazany)});
    query->Cancel();

    // The user's own address stays.
    Hodnota(QStringLiteral("UPDATE TEMAIL SET ADR_ODES_EMAIL = $1, STRUKT_EMAIL = NULL WHERE ID_EMAIL = $2::bigint "
                           "RETURNING 1"),
            {adresy->Adresa(adresy->Count() - 1), sablona});
    // IdSablony is not assigned again: this Insert is meant to read the changed template under the
    // ID given above. With STRUKT_EMAIL now NULL there are no attachments to check.
    query->Insert();
    EXPECT_EQ(query->DejAdrOdes(), adresy->Adresa(adresy->Count() - 1));
    query->Cancel();
}

// The sender of a draft is the distribution list that owns the address,
// even when a person owns it too.
TEST_F(TKWQueryMailTest, SenderRelationGoesToTheDistributionListOfTheAddress)
{
    // In the draft test above the same sender address leads to a relation to the user. Here the
    // address gets a registered owner, which changes the result.
    const QString seznam = NovyObjekt(QStringLiteral("OBSUDL"), QStringLiteral("Obchodní oddělení"));
    Pg(QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR, LOCAL_ELADR) "
                      "VALUES (96001, %1, 'E', 'obchod@firma.example', 1, true)")
           .arg(seznam));
    auto query = Dotaz<TKWQueryMail>(Mail);
    query->SetIdObjektu(QStringLiteral("0"));
    query->Open();
    query->Insert();
    query->FldNazevObjct->SetAsString(QStringLiteral("Za oddělení"));
    // Written with capitals, while the registered address is in small letters: the owner is looked
    // up without regard to case.
    query->SetAdrOdes(QStringLiteral("Obchod@Firma.example"));
    query->PostWithoutAsking();
    // The post also stores the ID of the registered address it found, here the 96001 inserted
    // above.
    EXPECT_EQ(query->FieldByName(QStringLiteral("ID_ELADR_ODES_EMAIL"))->AsString(), QStringLiteral("96001"));
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1::bigint"),
                      {query->IdVazbyOdesilatele}),
              seznam);
}

TEST_F(TKWQueryMailTest, ReceivedMailIsReadOnlyButForItsMatterAndBusinessCase)
{
    const QString id = NovyMail(QStringLiteral("Přijatá"));
    Pg(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false WHERE ID_EMAIL = %1").arg(id));
    auto query = Otevri<TKWQueryMail>(Mail, id);
    query->Edit();
    for (const char* pole : {"NAZEV_OBJCT", "TEXT_OBJCT", "ADR_ODES_EMAIL", "PUBLIC_EMAIL"})
        EXPECT_TRUE(query->FieldByName(QLatin1String(pole))->ReadOnly()) << pole;
    for (const char* pole : {"ID_VEC_KOMUN", "ID_OBCHOD_KOMUN", "PRIORITA_ZODPOVED_OBJCT", "ID_ACTOR_EMAIL"})
        EXPECT_FALSE(query->FieldByName(QLatin1String(pole))->ReadOnly()) << pole;
    // What may change is saved: the save's own columns are not the user's.
    query->FieldByName(QStringLiteral("PRIORITA_ZODPOVED_OBJCT"))->SetAsInteger(4);
    query->PostWithoutAsking();
    EXPECT_EQ(Hodnota(QStringLiteral("SELECT PRIORITA_ZODPOVED_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint"), {id}),
              QStringLiteral("4"));
    // Saving writes columns of its own even to such a row. After it the user's fields must still
    // be closed.
    EXPECT_TRUE(query->FieldByName(QStringLiteral("TEXT_OBJCT"))->ReadOnly());
    // A fax keeps its subject editable, a draft everything but its actor.
    Pg(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = 'F' WHERE ID_EMAIL = %1").arg(id));
    // A new query each time, because the row was changed by SQL behind the back of the one already
    // open.
    query = Otevri<TKWQueryMail>(Mail, id);
    query->Edit();
    EXPECT_FALSE(query->FieldByName(QStringLiteral("NAZEV_OBJCT"))->ReadOnly());
    query->Cancel();
    Pg(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = 'K', DRAFT_EMAIL = true WHERE ID_EMAIL = %1").arg(id));
    query = Otevri<TKWQueryMail>(Mail, id);
    query->Edit();
    EXPECT_FALSE(query->FieldByName(QStringLiteral("TEXT_OBJCT"))->ReadOnly());
    EXPECT_TRUE(query->FieldByName(QStringLiteral("ID_ACTOR_EMAIL"))->ReadOnly());
    query->Cancel();
}

// A public draft goes to the author's home group, a private one (only a
// user with private mail may make one) to nobody's.
TEST_F(TKWQueryMailTest, OwnerGroupOfANewDraftFollowsItsPublicFlag)
{
    // The group must exist as an object first, since its ID is written into the user's row next.
    const QString skupina = NovyObjekt(QStringLiteral("OBSUGR"), QStringLiteral("Obchodníci"));
    Pg(QStringLiteral("UPDATE TUZIVA SET HOME_GRP_UZIVA = %1, MAIL_PRIVATE_UZIVA = true WHERE ID_UZIVA = %2")
           .arg(skupina, prihlaseni->IdUzivatele()));
    auto* uzivatel = dynamic_cast<TKUserLumra*>(session->UserLumra());
    // The user object does not see the change made by SQL until it reads its data again. The
    // ASSERT below stops the test if the home group did not get through, as the public round would
    // then prove nothing.
    uzivatel->NactiPodpisALimity();
    ASSERT_EQ(uzivatel->IdDomovskeSkupiny(), skupina);
    for (const bool verejny : {true, false}) {
        SCOPED_TRACE(verejny ? "public" : "private");
        auto query = Dotaz<TKWQueryMail>(Mail);
        query->SetIdObjektu(QStringLiteral("0"));
        query->Open();
        query->Insert();
        // A new draft starts as public, so the private round really has to change the field.
        EXPECT_TRUE(query->FieldByName(QStringLiteral("PUBLIC_EMAIL"))->AsBoolean());
        query->FldNazevObjct->SetAsString(QStringLiteral("Koncept"));
        query->FieldByName(QStringLiteral("PUBLIC_EMAIL"))->SetAsBoolean(verejny);
        query->PostWithoutAsking();
        // Coalesce shows a draft without an owner group as "-", which is what the private round
        // expects.
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT coalesce(ID_OWNGRP_OBJCT::text, '-') FROM TOBJCT WHERE ID_OBJCT = "
                                         "$1::bigint"),
                          {query->GetIdObjektu()}),
                  verejny ? skupina : QStringLiteral("-"));
    }
}

// A mail from the internet takes the branch's character set for texts
// without one, and loses a sender address of this system.
class TKWQueryMailZnakovaSadaTest : public TKWQueryMailTest {
protected:
    // Hook of the base fixture that this class overrides; the test below does not call it itself.
    // The setting has to be in the table before the query looks for it, and a row already present
    // does not make the insert fail.
    void PripravVetev() override
    {
        Pg(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                          "('OBKOEM', 'UNKNOWN_TEXTS_CHARSET', 'ISO-8859-2') ON CONFLICT DO NOTHING"));
    }
};

TEST_F(TKWQueryMailZnakovaSadaTest, ReceivedMailTakesTheCharsetForUnknownTexts)
{
    auto query = Otevri<TKWQueryMail>(Mail, NovyMail());
    query->Edit();
    query->SetAdrOdes(QStringLiteral("obchod@firma.example"));
    query->SetZdroj(u'F');
    EXPECT_EQ(query->DejAdrOdes(), QString());
    EXPECT_EQ(query->GetDfltCharsetSynKey(), QStringLiteral("00"));
    query->SetZdroj(u'I');
    EXPECT_EQ(query->DejZdroj(), u'I');
    // ISO-8859-2 has key 2 in the code list, so the name from the setting is stored as "02".
    EXPECT_EQ(query->GetDfltCharsetSynKey(), QStringLiteral("02"));
    EXPECT_EQ(query->GetDfltCharsetSynap(), QStringLiteral("ISO-8859-2"));
    query->Cancel();
}

TEST_F(TKWQueryMailTest, PlaceholderSubjectOfTheSupportQuestionIsRefused)
{
    auto query = Otevri<TKWQueryMail>(Mail, NovyMail());
    query->Edit();
    query->FldNazevObjct->SetAsString(QStringLiteral("Lumra-dotaz : ... vystizna charakteristika pripominky ..."));
    EXPECT_ANY_THROW(query->Post());
    // After the refused post the query is still in edit, so the user's text is not lost and the
    // subject can be corrected.
    EXPECT_EQ(query->State(), TDataSetState::dsEdit);
    EXPECT_EQ(dialog->Chyby(), QStringList{QStringLiteral("Takovou Věc nelze použít.")});
    query->Cancel();
}

// A received mail may be answered, a sent one sent again; the replies made
// from it are counted.
TEST_F(TKWQueryMailTest, PermissionsAndRepliesOfReceivedAndSentMails)
{
    const QString prijata = NovyMail(QStringLiteral("Poptávka"));
    const QString odeslana = NovyMail(QStringLiteral("Nabídka"));
    // Flag value 2 is bit 2 and marks the mail as signed, which the check of the signature below
    // depends on.
    Pg(QStringLiteral("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, FLAGS_EMAIL = 2 WHERE ID_EMAIL = %1")
           .arg(prijata));
    Pg(QStringLiteral("UPDATE TEMAIL SET DRAFT_EMAIL = false, STAV_EMAIL = 0 WHERE ID_EMAIL = %1").arg(odeslana));
    // The sent mail names the received one as its template. This link is what the count of replies
    // goes by: one for the received mail and none for the sent one.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_SABLO_OBJCT = %1 WHERE ID_OBJCT = %2").arg(prijata, odeslana));
    auto mail = Otevri<TKWQueryMail>(Mail, prijata);
    EXPECT_TRUE(mail->SmiOdpovedet);
    EXPECT_FALSE(mail->SmiOdeslat || mail->SmiZnovuOdeslat);
    EXPECT_EQ(mail->IdDistrList, 0);
    EXPECT_EQ(mail->DejPocetOdpovedi(), 1);
    // Signed and not yet unpacked.
    EXPECT_FALSE(mail->JePodpisZpracovan());
    // In the user's mailbox it may be handed over; the hand-over asks the
    // same procedure.
    Pg(QStringLiteral("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                      "TRIDA_B_VAZBY) VALUES (DEJ_CIS_ID(), 4, %1, %2, 'OBKOEM', 'OBSUOSUZ')")
           .arg(prijata, prihlaseni->IdUzivatele()));
    // Opened anew, because the permissions were read before the relation existed.
    EXPECT_TRUE(Otevri<TKWQueryMail>(Mail, prijata)->SmiPredat);
    EXPECT_EQ(session->DejSQLInt64(QStringLiteral("SET :Result = Email_propojit_prijemce(:<IdEmail, 'Na vědomí', false, "
                                                  ":<IdUziv)"),
                                   -1,
                                   {SQLArgId(QStringLiteral("IdEmail"), prijata),
                                    SQLArgId(QStringLiteral("IdUziv"), prihlaseni->IdUzivatele())}),
              0);
    auto sent = Otevri<TKWQueryMail>(Mail, odeslana);
    EXPECT_TRUE(sent->SmiZnovuOdeslat);
    EXPECT_FALSE(sent->SmiOdpovedet || sent->SmiOdeslat);
    EXPECT_EQ(sent->DejPocetOdpovedi(), 0);
    // A mail without a signature counts as dealt with, while the signed one above does not until
    // it has been unpacked.
    EXPECT_TRUE(sent->JePodpisZpracovan());
}

} // namespace
