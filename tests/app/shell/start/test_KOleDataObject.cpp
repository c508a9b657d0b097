/*
 * Checks a clipboard data object in four steps: the registered formats, the answers to format
 * queries, the enumerator that walks the formats, and the exchange with the application's
 * clipboard. Text goes in with SetText and is handed over with DoSchranky. It then leaves either
 * with Vyprazdni, which empties the clipboard too, or with UvolniSchranku, which leaves the text
 * there for others. The clipboard is shared by the whole process, so the fixture clears it after
 * each test.
 */
#include "app/shell/start/KOleDataObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

std::vector<TFormatEtc> VsechnyFormaty(const TKOleDataObject& objekt)
{
    std::unique_ptr<TKEnumFormatEtc> vycet;
    EXPECT_EQ(objekt.EnumFormatEtc(1, vycet), TOleVysledek::S_OK);
    std::vector<TFormatEtc> formaty;
    // Ten is more than the three formats an object registers, so one call drains the enumerator.
    // The result is ignored because a short read is normal here.
    vycet->Next(10, formaty);
    return formaty;
}

class OleDataObject : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(OleDataObject, FormatsRegisteredOnceInTheirOrder)
{
    RegistrujFormatySchranky();
    const quint16 objekt = RegisterClipboardFormat(QString::fromLatin1(FormatDatObjekt));
    const quint16 seznam = RegisterClipboardFormat(QString::fromLatin1(FormatDatObjList));
    EXPECT_GE(objekt, 0xC000);
    EXPECT_NE(objekt, seznam);
    EXPECT_EQ(RegisterClipboardFormat(QString::fromLatin1(FormatDatObjekt)), objekt);
    EXPECT_EQ(MimeTypFormatu(objekt), QStringLiteral("application/x-qt-windows-mime;value=\"Lumravia - TKDatObjekt\""));
    EXPECT_EQ(MimeTypFormatu(CF_TEXT), QStringLiteral("text/plain"));
    // A number that nobody registered gets an empty MIME type, not a made-up one.
    EXPECT_TRUE(MimeTypFormatu(0x1234).isEmpty());

    TKOleDataObject data;
    ASSERT_EQ(data.Formaty().size(), 3u);
    // The order matters to the other tests, which take the text format from index 0 and the object
    // formats from 1 and 2.
    EXPECT_EQ(data.Formaty()[0], (TFormatEtc{CF_TEXT, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}));
    EXPECT_EQ(data.Formaty()[1].Format, objekt);
    EXPECT_EQ(data.Formaty()[2].Format, seznam);
}

TEST_F(OleDataObject, FreshObjectOffersNothingFilledOneItsText)
{
    TKOleDataObject data;
    EXPECT_TRUE(VsechnyFormaty(data).empty());
    QByteArray blok;
    // Enumeration and GetData differ on an empty object: nothing is offered, yet a direct request
    // for text succeeds and gives just the closing zero byte.
    ASSERT_EQ(data.GetData(TFormatEtc{CF_TEXT}, blok), TOleVysledek::S_OK);
    EXPECT_EQ(blok, QByteArray(1, '\0'));

    data.SetText(QStringLiteral("Účet 311"));
    EXPECT_EQ(VsechnyFormaty(data), std::vector<TFormatEtc>{data.Formaty()[0]});
    ASSERT_EQ(data.GetData(TFormatEtc{CF_TEXT}, blok), TOleVysledek::S_OK);
    // The block is UTF-8 with one closing zero. The 8 characters take 10 bytes, two each for the
    // accented letters, so the block has 11.
    EXPECT_EQ(blok, QStringLiteral("Účet 311").toUtf8() + QByteArray(1, '\0'));

    TFormatEtc ikona{CF_TEXT};
    ikona.Aspekt = 4;
    EXPECT_EQ(data.GetData(ikona, blok), TOleVysledek::DV_E_FORMATETC);
    EXPECT_EQ(data.GetData(data.Formaty()[1], blok), TOleVysledek::DV_E_FORMATETC);
    EXPECT_EQ(data.QueryGetData(ikona), TOleVysledek::DV_E_FORMATETC);
    EXPECT_EQ(data.QueryGetData(TFormatEtc{CF_TEXT}), TOleVysledek::S_OK);
    TFormatEtc soubor{CF_TEXT};
    soubor.Media = 2;
    // A wrong medium or a format without data is a plain no, S_FALSE, while a wrong aspect is an
    // error. GetData above reports the error for the format without data as well.
    EXPECT_EQ(data.QueryGetData(soubor), TOleVysledek::S_FALSE);
    EXPECT_EQ(data.QueryGetData(data.Formaty()[2]), TOleVysledek::S_FALSE);
    TFormatEtc kanonicky;
    EXPECT_EQ(data.GetCanonicalFormatEtc(soubor, kanonicky), TOleVysledek::DATA_S_SAMEFORMATETC);
    EXPECT_EQ(kanonicky, soubor);
    EXPECT_EQ(data.SetData(TFormatEtc{CF_TEXT}, "x"), TOleVysledek::DV_E_FORMATETC);
    std::unique_ptr<TKEnumFormatEtc> vycet;
    EXPECT_EQ(data.EnumFormatEtc(2, vycet), TOleVysledek::E_NOTIMPL);
    EXPECT_FALSE(vycet);
}

TEST_F(OleDataObject, EnumeratorWalksSkipsResetsAndClones)
{
    // Two entries of the filtered format among others.
    const TClipFormats formaty{TFormatEtc{CF_TEXT}, TFormatEtc{7}, TFormatEtc{CF_TEXT}, TFormatEtc{9}};
    // The filter keeps the first and third entries, so the walk sees two items: one for Next(1),
    // the last for Next(5), then none.
    TKEnumFormatEtc vycet(formaty, CF_TEXT);
    std::vector<TFormatEtc> vystup;
    size_t nacteno = 99;
    EXPECT_EQ(vycet.Next(1, vystup, &nacteno), TOleVysledek::S_OK);
    EXPECT_EQ(nacteno, 1u);
    const auto klon = vycet.Clone();
    EXPECT_EQ(vycet.Next(5, vystup, &nacteno), TOleVysledek::S_FALSE);
    EXPECT_EQ(nacteno, 1u);
    // Next appends to the vector and does not replace its content, hence 1 + 1 items.
    EXPECT_EQ(vystup.size(), 2u);
    EXPECT_EQ(vycet.Next(1, vystup, &nacteno), TOleVysledek::S_FALSE);
    EXPECT_EQ(nacteno, 0u);
    // The clone goes on from where the original stood.
    vystup.clear();
    EXPECT_EQ(klon->Next(1, vystup, &nacteno), TOleVysledek::S_OK);
    EXPECT_EQ(vycet.Reset(), TOleVysledek::S_OK);
    EXPECT_EQ(vycet.Skip(1), TOleVysledek::S_OK);
    EXPECT_EQ(vycet.Next(1, vystup, &nacteno), TOleVysledek::S_OK);
}

TEST_F(OleDataObject, ClipboardServedEmptiedAndFlushed)
{
    QClipboard* schranka = QGuiApplication::clipboard();
    TKOleDataObject data;
    data.SetText(QStringLiteral("Faktura 2026-17"));
    data.DoSchranky();
    EXPECT_TRUE(data.JeVeSchrance());
    EXPECT_EQ(schranka->text(), QStringLiteral("Faktura 2026-17"));

    data.Vyprazdni();
    EXPECT_FALSE(data.JeVeSchrance());
    EXPECT_TRUE(schranka->text().isEmpty());
    EXPECT_EQ(data.AktualniFormat(), 0);
    EXPECT_TRUE(data.Text().isEmpty());

    data.SetText(QStringLiteral("zůstane"));
    data.DoSchranky();
    // Unlike Vyprazdni, releasing leaves the text on the clipboard, but the object gives up both
    // its ownership and its own copy.
    data.UvolniSchranku();
    EXPECT_FALSE(data.JeVeSchrance());
    EXPECT_EQ(schranka->text(), QStringLiteral("zůstane"));
    EXPECT_TRUE(data.Text().isEmpty());
}

TEST_F(OleDataObject, EndingLeavesAnotherOwnersClipboard)
{
    QClipboard* schranka = QGuiApplication::clipboard();
    {
        TKOleDataObject data;
        data.SetText(QStringLiteral("naše"));
        data.DoSchranky();
        // Foreign text takes the clipboard over. Neither the release nor the destructor at the end
        // of the block may then clear it.
        schranka->setText(QStringLiteral("cizí program"));
        EXPECT_FALSE(data.JeVeSchrance());
        data.UvolniSchranku();
    }
    EXPECT_EQ(schranka->text(), QStringLiteral("cizí program"));
    {
        // Here the object ends while it still owns the clipboard, so its text goes with it.
        TKOleDataObject data;
        data.SetText(QStringLiteral("naše"));
        data.DoSchranky();
    }
    EXPECT_TRUE(schranka->text().isEmpty());
}

} // namespace
