// The web download window over an HTTP server of the test's own on
// 127.0.0.1: the page's text saved, the save and overwrite questions.
#include "app/shell/tools/FrmWebBrowser.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/forms/KModalRunner.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Answers every request with one page and keeps the requests' heads.
class TStrankaServer {
public:
    explicit TStrankaServer(QByteArray stranka) : FStranka(std::move(stranka))
    {
        // No port is given, so the system picks a free one and tests can run side by side. Adresa
        // asks for the number afterwards.
        FServer.listen(QHostAddress::LocalHost);
        QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
            QTcpSocket* spojeni = FServer.nextPendingConnection();
            QObject::connect(spojeni, &QTcpSocket::readyRead, spojeni, [this, spojeni] {
                // A request may arrive in several pieces. They are gathered until the empty line
                // that ends an HTTP head; answering earlier would record half a head. The buffer
                // is common to all connections, so the server handles one request at a time.
                FPozadavek += spojeni->readAll();
                if (!FPozadavek.contains("\r\n\r\n"))
                    return;
                Hlavicky << QString::fromLatin1(FPozadavek);
                FPozadavek.clear();
                // The length is that of the byte array, not of the characters: a letter such as
                // "č" takes two bytes in UTF-8.
                spojeni->write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                               + QByteArray::number(FStranka.size()) + "\r\n\r\n" + FStranka);
                // The socket closes only after the waiting data have been written, so the page is
                // not cut off.
                spojeni->disconnectFromHost();
            });
            QObject::connect(spojeni, &QTcpSocket::disconnected, spojeni, &QObject::deleteLater);
        });
    }
    QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1/kurzy.html").arg(FServer.serverPort()); }

    // Gets one entry for each complete request, so an empty list means that nothing was asked of
    // the server.
    QStringList Hlavicky;

private:
    QTcpServer FServer;
    QByteArray FStranka;
    QByteArray FPozadavek;
};

// A window, a server with one small page and a scripted user, who answers the questions in the
// order in which the answers were queued.
class WebBrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.Context().Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
        auto skriptovana = std::make_unique<TScriptedUserInteraction>();
        // The context takes ownership of the object in the next step; the plain pointer is kept
        // for queuing answers and reading the questions.
        interaction = skriptovana.get();
        context.Context().SetUserInteraction(std::move(skriptovana));
    }
    QString Obsah(const QString& soubor) const
    {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Declared first, so it is destroyed last and the window never outlives the context.
    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    TStrankaServer server{"<html><body><h1>Kurzy</h1><p>EUR 24,30 Kč</p></body></html>"};
    QTemporaryDir slozka;
    TFormWebBrowser okno;
};

TEST_F(WebBrowserTest, PageTextSavedAfterTheQuestion)
{
    const QString soubor = slozka.filePath(QStringLiteral("kurzy.txt"));
    interaction->AnswerMessage(mrYes);
    ASSERT_TRUE(StahniWebStranku(okno, server.Adresa(), soubor, true, false));
    // The heading and the paragraph become two lines of text, without tags and with the Czech
    // letters kept.
    EXPECT_EQ(Obsah(soubor), QStringLiteral("Kurzy\nEUR 24,30 Kč"));
    ASSERT_EQ(server.Hlavicky.size(), 1);
    EXPECT_TRUE(server.Hlavicky[0].contains(QStringLiteral("Pragma: no-cache")));
    EXPECT_TRUE(okno.isVisible());
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Přejete si uložit obsah této stránky?"));
}

TEST_F(WebBrowserTest, DeclinedSaveAndOverwrite)
{
    const QString soubor = slozka.filePath(QStringLiteral("kurzy.txt"));
    interaction->AnswerMessage(mrNo);
    EXPECT_FALSE(StahniWebStranku(okno, server.Adresa(), soubor, false, false));
    EXPECT_FALSE(QFile::exists(soubor));
    EXPECT_FALSE(server.Hlavicky.value(0).contains(QStringLiteral("Pragma")));

    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("staré");
    }
    // Two answers are needed once the file exists: yes to saving, then no to overwriting. The old
    // content must survive.
    interaction->AnswerMessage(mrYes);
    interaction->AnswerMessage(mrNo);
    EXPECT_FALSE(StahniWebStranku(okno, server.Adresa(), soubor, false, false));
    EXPECT_EQ(Obsah(soubor), QStringLiteral("staré"));
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Soubor již existuje, přepsat?"));

    // Both answers are yes this time, and the page replaces the old content.
    interaction->AnswerMessage(mrYes);
    interaction->AnswerMessage(mrYes);
    EXPECT_TRUE(StahniWebStranku(okno, server.Adresa(), soubor, false, false));
    EXPECT_TRUE(Obsah(soubor).startsWith(QStringLiteral("Kurzy")));
}

TEST_F(WebBrowserTest, OnlyWebAddressesAndPagesThatArrive)
{
    const QString soubor = slozka.filePath(QStringLiteral("x.txt"));
    // Refused are a local file, another protocol, an address without a protocol and one without a
    // host.
    for (const char* adresa : {"file:///etc/passwd", "ftp://127.0.0.1/x", "kurzy.html", "http://"})
        EXPECT_THROW(StahniWebStranku(okno, QString::fromLatin1(adresa), soubor, false, false), Exception) << adresa;
    // Nobody listens on the port any more.
    QTcpServer volny;
    // Listening for a moment yields a port that was free; after close a connection to it is
    // refused.
    volny.listen(QHostAddress::LocalHost);
    const QString mrtva = QStringLiteral("http://127.0.0.1:%1/").arg(volny.serverPort());
    volny.close();
    EXPECT_THROW(StahniWebStranku(okno, mrtva, soubor, false, false), Exception);
    EXPECT_TRUE(server.Hlavicky.isEmpty());
    // The save question comes only after a page has arrived, so a failed download must ask
    // nothing.
    EXPECT_TRUE(interaction->Requests().empty());
}

} // namespace
