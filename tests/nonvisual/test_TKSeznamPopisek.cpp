// Attachment labels: their line form in STRUKT_EMAIL, the names made for
// parts without one, files, objects and received parts added as attachments.
#include "nonvisual/mail/TKSeznamPopisek.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/support/DatObjektFixture.h"
#include "platform/support/TMemDataSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmime/gmime.h>
#include <gtest/gtest.h>

namespace {

class PopiskyPrilohTest : public DatObjektFixture {
protected:
    void SetUp() override
    {
        DatObjektFixture::SetUp();
        ASSERT_TRUE(slozka.isValid());
    }

    QString Soubor(const QString& jmeno, qint64 bajtu)
    {
        const QString cesta = QDir(slozka.path()).filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bajtu, 'x'));
        return cesta;
    }

    QStringList Chyby() const
    {
        QStringList texty;
        for (const TUserRequest& r : interaction->Requests())
            if (r.DlgType == TMsgDlgType::mtError)
                texty << r.Text;
        return texty;
    }

    QTemporaryDir slozka;
};

TEST_F(PopiskyPrilohTest, LinesReadAndWrittenBackByteEqual)
{
    const QString text = QStringLiteral(
        "faktura.pdf;C:\\Doklady\\faktura.pdf;;application/pdf;12;;pdf;\r\n"
        "PDF-1.pdf;PDF-1.pdf;123456;APPLICATION/PDF;3;1;PDF;\r\n"
        "Objednávka 7.xml;98765;98765;;0;;xml;4711\r\n");
    TKSeznamPopisek seznam(session.get());
    seznam.NactiZTextu(text, QStringLiteral("5"), true);
    ASSERT_EQ(seznam.Count(), 3);
    EXPECT_EQ(seznam.DejText(), text);
    EXPECT_EQ(seznam.Item(2).IdDefExportu, QStringLiteral("4711"));
    EXPECT_EQ(seznam.IdZasilky(), QStringLiteral("5"));

    // Short lines read empty fields, a size that is no number 0.
    const struct {
        const char* Radek;
        const char* Pole;
    } pripady[] = {
        {"a.txt;C:\\a.txt;;text/plain;7", "a.txt|C:\\a.txt||text/plain|7|||"},
        {"b;;;;x", "b||||0|||"},
        {"", "||||0|||"},
    };
    for (const auto& p : pripady) {
        TKPopiskaPrilohy popiska;
        popiska.ZRadku(QString::fromUtf8(p.Radek));
        EXPECT_EQ(QStringList({popiska.Jmeno, popiska.Zdroj, popiska.IdObjektu, popiska.ContentType,
                               QString::number(popiska.Velikost), popiska.IdPartu, popiska.Pripona, popiska.IdDefExportu})
                      .join(u'|'),
                  QString::fromUtf8(p.Pole))
            << p.Radek;
    }
    // Into a field only while its record is edited.
    TMemDataSet data;
    data.SetName(QStringLiteral("QueMail"));
    data.AddFieldDef(QStringLiteral("STRUKT_EMAIL"), TFieldType::ftMemo);
    data.Open();
    data.AppendRecord({QString()});
    TField& pole = *data.FieldByName(QStringLiteral("STRUKT_EMAIL"));
    try {
        seznam.PopiskyToField(pole);
        ADD_FAILURE() << "wrote into a field not being edited";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.MsgStd(), QStringLiteral("DataSet QueMail není editovatelný"));
        EXPECT_EQ(e.Vaznost(), kve_Kriticka);
    }
    data.Edit();
    seznam.PopiskyToField(pole);
    EXPECT_EQ(pole.AsString(), text);
    // A field with the separator is refused, never written raw.
    seznam.Item(0).Zdroj = QStringLiteral("C:\\a;b\\faktura.pdf");
    try {
        seznam.DejText();
        ADD_FAILURE() << "a separator written raw";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(e.MsgStd().contains(QStringLiteral("středník"))) << e.MsgStd().toStdString();
    }
    // Merging copies the stored object IDs onto the labels of the same part only.
    TKSeznamPopisek prijate(session.get());
    prijate.NactiZTextu(QStringLiteral("x.pdf;x.pdf;;application/pdf;1;1;pdf;\r\ny.pdf;y.pdf;;application/pdf;1;2;pdf;"),
                        QString(), true);
    prijate.NactiZTextu(QStringLiteral("x.pdf;x.pdf;777;application/pdf;1;2;pdf;\r\nz;z;;;0;1;;"), QString(), false);
    EXPECT_EQ(prijate.Item(0).IdObjektu, QString());
    EXPECT_EQ(prijate.Item(1).IdObjektu, QStringLiteral("777"));
}

TEST_F(PopiskyPrilohTest, NamesMadeFromContentTypes)
{
    test::PgPrikazy(Admin, QStringLiteral("INSERT INTO TCOTEX (IDI_COTEX, CONTENT_TYPE_COTEX, EXTENSION_COTEX, PRIORITY_COTEX) VALUES "
                       "(94001, 'application/x-zkouska', NULL, 0), (94002, 'application/x-zkouska', '.ZKU', 1) "
                       "ON CONFLICT DO NOTHING"));
    const struct {
        const char* ContentType;
        const char* IdPartu;
        const char* Jmeno;
        const char* Pripona;
    } pripady[] = {
        {"APPLICATION/PDF", "1", "PDF-1.pdf", "PDF"},
        {"TEXT/PLAIN", "0-1", "TEXT-PLAIN-0-1.txt", "TXT"},
        {"", "2", "ATT-2.dat", "DAT"},
        // No row of TCOTEX names the type.
        {"image/x-neznamy", "3", "image-x-neznamy-3.dat", "DAT"},
        // A NULL extension is passed over, the leading full stop dropped.
        {"application/x-zkouska", "4", "x-zkouska-4.zku", "ZKU"},
        {"application/vnd.ms-excel", "5", "vnd_ms-excel-5.xls", "XLS"},
        {"application", "6", "application-6.dat", "DAT"},
    };
    for (const auto& p : pripady) {
        TKPopiskaPrilohy popiska;
        popiska.ContentType = QString::fromUtf8(p.ContentType);
        popiska.IdPartu = QString::fromUtf8(p.IdPartu);
        EXPECT_EQ(popiska.DejPriponu(session.get(), true), QString::fromUtf8(p.Pripona)) << p.ContentType;
        EXPECT_EQ(popiska.DejJmenoSouboru(session.get()), QString::fromUtf8(p.Jmeno)) << p.ContentType;
        EXPECT_EQ(popiska.Jmeno, QString::fromUtf8(p.Jmeno)) << p.ContentType;
    }
    // Forbidden characters wherever they stand, also last.
    TKPopiskaPrilohy popiska;
    popiska.Jmeno = QStringLiteral("a|b\"c'd/e\\f?g*h<i>j:k.txt;");
    EXPECT_EQ(popiska.DejJmenoSouboru(session.get()), QStringLiteral("a_b_c_d_e_f_g_h_i_j_k.txt_"));
    EXPECT_EQ(popiska.Jmeno, QStringLiteral("a|b\"c'd/e\\f?g*h<i>j:k.txt;"));
    // The save dialog's filter names the format.
    TKPopiskaPrilohy pdf;
    pdf.Pripona = QStringLiteral("PDF");
    pdf.ContentType = QStringLiteral("application/pdf");
    EXPECT_EQ(pdf.DejFiltr(session.get()), QStringLiteral("Dokument PDF (*.pdf)|*.pdf"));
    pdf.Pripona = QStringLiteral("neznama");
    pdf.ContentType.clear();
    EXPECT_EQ(pdf.DejFiltr(session.get()), QString());
}

TEST_F(PopiskyPrilohTest, FilesAddedAsAttachments)
{
    const QString maly = Soubor(QStringLiteral("maly.txt"), 1);
    const QString velky = Soubor(QStringLiteral("velky.bin"), 2001);
    const QString stred = Soubor(QStringLiteral("strednik;.txt"), 10);
    TKSeznamPopisek seznam(session.get());
    EXPECT_EQ(seznam.PridejSoubor(maly, true), 0);
    EXPECT_EQ(seznam.Item(0).Velikost, 1);
    EXPECT_EQ(seznam.Item(0).Jmeno, QStringLiteral("maly.txt"));
    EXPECT_EQ(seznam.PridejSoubor(velky, true), 1);
    EXPECT_EQ(seznam.Item(1).Velikost, 3);
    EXPECT_EQ(seznam.PridejSoubor(maly, true), -1);
    EXPECT_EQ(seznam.PridejSoubor(QString(), true), -1);
    EXPECT_EQ(seznam.PridejSoubor(QDir(slozka.path()).filePath(QStringLiteral("neni.txt")), true), -1);
    EXPECT_TRUE(Chyby().isEmpty());
    // A name with a semicolon: refused by the name check, and without it
    // too, since its line could not hold it.
    EXPECT_EQ(seznam.PridejSoubor(stred, true), -1);
    EXPECT_EQ(seznam.PridejSoubor(stred, false), -1);
    ASSERT_EQ(Chyby().size(), 2);
    EXPECT_EQ(Chyby().at(0), QStringLiteral("Nelze přidat soubor\r\nstrednik;.txt\r\n\r\nVe jménu je nějaký nepřípustný "
                                            "znak z množiny |\"'/\\?*<>:;"));
    EXPECT_TRUE(Chyby().at(1).contains(QStringLiteral("středník")));
    // A file that cannot be read (a folder by the name of one: the tests
    // may run as a user whom permissions do not stop).
    const QString nectitelny = QDir(slozka.path()).filePath(QStringLiteral("nectitelny.txt"));
    ASSERT_TRUE(QDir().mkdir(nectitelny));
    EXPECT_EQ(seznam.PridejSoubor(nectitelny, true), -1);
    EXPECT_EQ(Chyby().last(), QStringLiteral("Soubor %1 nelze načíst.\r\nPravděpodobně je otevřen v jiném programu.")
                                  .arg(nectitelny));
    EXPECT_EQ(seznam.Count(), 2);
    // Lists differ by count, by source, name or type at a place; a part
    // read as "PART" matches the plain text of the same type.
    TKSeznamPopisek jiny(session.get());
    jiny.NactiZTextu(seznam.DejText(), QString(), true);
    EXPECT_FALSE(seznam.LisiSe(jiny));
    jiny.Item(1).Jmeno = QStringLiteral("jiny.bin");
    EXPECT_TRUE(seznam.LisiSe(jiny));
    jiny.Smaz(1);
    EXPECT_TRUE(seznam.LisiSe(jiny));
    TKSeznamPopisek casti(session.get());
    casti.NactiZTextu(QStringLiteral("PART;part;;text/plain;1;1;;"), QString(), true);
    TKSeznamPopisek texty(session.get());
    texty.NactiZTextu(QStringLiteral("TEXT-PLAIN-1.txt;text-plain-1.txt;;text/plain;1;1;;"), QString(), true);
    EXPECT_FALSE(casti.LisiSe(texty));
    EXPECT_TRUE(texty.LisiSe(casti));
}

TEST_F(PopiskyPrilohTest, LabelsOfAStoredMailAndObjectAttachments)
{
    const QString mail = Hodnota(QStringLiteral("SELECT CREATE_OBJCT('OBKOEM', 'S přílohami')"));
    Hodnota(QStringLiteral("UPDATE TEMAIL SET STRUKT_EMAIL = E'a.pdf;a.pdf;;application/pdf;1;1;pdf;\\r\\n"
                           "b.txt;b.txt;;text/plain;1;2;txt;\\r\\n' WHERE ID_EMAIL = %1")
                .arg(mail));
    TKSeznamPopisek seznam(session.get());
    seznam.SetZasilka(mail);
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam.Item(1).Jmeno, QStringLiteral("b.txt"));
    seznam.SetZasilka(QString());
    EXPECT_EQ(seznam.Count(), 0);

    // An object exported by a definition without an extension that is no
    // document gets a name ending with a full stop; a mail is a message.
    TKBaseDatObjekt objekt;
    objekt.SetId(mail);
    objekt.SetKodTridy(QStringLiteral("OBKOEM"));
    objekt.SetNazev(QStringLiteral("S přílohami"));
    objekt.SetNacten(true);
    const int i = seznam.PridejDatObj(objekt, QStringLiteral("NENI_DEFINICE"));
    ASSERT_EQ(i, 0);
    EXPECT_TRUE(seznam.Item(0).Jmeno.endsWith(u'.')) << seznam.Item(0).Jmeno.toStdString();
    EXPECT_TRUE(seznam.Item(0).JeZprava());
    EXPECT_EQ(seznam.Item(0).Zdroj, mail);
    EXPECT_EQ(seznam.PridejDatObj(objekt, QStringLiteral("NENI_DEFINICE")), -1);
}

// A received message's parts, numbered by their place: the file name made
// safe for the label line, a name made from the type, a mail inside.
TEST_F(PopiskyPrilohTest, PartsOfAReceivedMessageBecomeLabels)
{
    g_mime_init();
    // 2,400 characters as sent, 1,800 bytes decoded: the size counts what travels.
    const QByteArray pdf = QByteArray(2400, 'A');
    const QByteArray zprava = "MIME-Version: 1.0\r\n"
                              "Content-Type: multipart/mixed; boundary=\"hr\"\r\n\r\n"
                              "--hr\r\n"
                              "Content-Type: application/pdf\r\n"
                              "Content-Transfer-Encoding: base64\r\n"
                              "Content-Disposition: attachment; filename=\"Faktura 2026/1;a.pdf\"\r\n\r\n"
        + pdf + "\r\n"
                "--hr\r\n"
                "Content-Type: image/x-neznamy\r\n\r\n"
                "0123456789\r\n"
                "--hr\r\n"
                "Content-Type: message/rfc822\r\n\r\n"
                "Subject: Uvnitř\r\n\r\nText.\r\n"
                "--hr--\r\n";
    GMimeStream* proud = g_mime_stream_mem_new_with_buffer(zprava.constData(), zprava.size());
    GMimeParser* parser = g_mime_parser_new_with_stream(proud);
    GMimeMessage* zasilka = g_mime_parser_construct_message(parser, nullptr);
    ASSERT_NE(zasilka, nullptr);
    GMimeMultipart* casti = GMIME_MULTIPART(g_mime_message_get_mime_part(zasilka));
    ASSERT_EQ(g_mime_multipart_get_count(casti), 3);

    TKSeznamPopisek seznam(session.get());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(seznam.PridejPrilohu(g_mime_multipart_get_part(casti, i), QString::number(i + 1)), i);
    const TKPopiskaPrilohy& faktura = seznam.Item(0);
    EXPECT_EQ(faktura.ContentType, QStringLiteral("application/pdf"));
    EXPECT_EQ(faktura.Jmeno, QStringLiteral("Faktura 2026_1_a.pdf"));
    EXPECT_EQ(faktura.Zdroj, faktura.Jmeno);
    EXPECT_EQ(faktura.Pripona, QStringLiteral("PDF"));
    EXPECT_EQ(faktura.IdPartu, QStringLiteral("1"));
    EXPECT_EQ(faktura.Velikost, 3);
    EXPECT_EQ(seznam.Item(1).Jmeno, QStringLiteral("image-x-neznamy-2.dat"));
    EXPECT_EQ(seznam.Item(1).Velikost, 1);
    EXPECT_TRUE(seznam.Item(2).JeZprava());
    EXPECT_TRUE(seznam.Item(2).Jmeno.startsWith(QStringLiteral("message-rfc822-3."))) << seznam.Item(2).Jmeno.toStdString();
    // The labels go into the mail's line form whole.
    TKSeznamPopisek znovu(session.get());
    znovu.NactiZTextu(seznam.DejText(), QString(), true);
    EXPECT_FALSE(znovu.LisiSe(seznam));

    g_object_unref(zasilka);
    g_object_unref(parser);
    g_object_unref(proud);
}

} // namespace
