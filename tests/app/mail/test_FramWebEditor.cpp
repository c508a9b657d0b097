// The HTML editor frame: what each mode stores around the editor's body,
// the actions by the editing state, a table's border, and the link and picture dialog
// writing, reading back and editing each kind of link; a document's HTML
// edited on its tab of the generic viewer and stored when the viewer closes.
#include "app/mail/FramWebEditor.h"
#include "app/mail/FramObsahDokumentu.h"
#include "app/mail/RegistrujPostu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/generic/FmeViewObjct.h"

#include "app/mail/FrmEditHtmlLink.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "common/WaitUntil.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/LumraHTMLEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

class FramWebEditorTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    }
    // The text selected in the frame's editor.
    static void Vyber(TFrameWebEditor& ramec, const QString& text)
    {
        QTextCursor nalez = ramec.KHTMLEdit()->document()->find(text);
        ASSERT_FALSE(nalez.isNull()) << text.toStdString();
        ramec.KHTMLEdit()->setTextCursor(nalez);
    }
    // The dialog run once with the kind chosen, the edits filled and the answer.
    void Dialog(TFrameWebEditor& ramec, const QString& akce, int druh, const QString& adresa, int odpoved,
                const std::function<void(TFormEditHtmlLink&)>& navic = {})
    {
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto& d = dynamic_cast<TFormEditHtmlLink&>(okno);
            const int index = d.ChBoxHrefType()->findData(druh);
            ASSERT_GE(index, 0) << "kind " << druh << " not offered";
            d.ChBoxHrefType()->setCurrentIndex(index);
            if (druh == TFormEditHtmlLink::dkObjekt || druh == TFormEditHtmlLink::dkObrazekSystem)
                d.KEditObjctHref()->SetIdObjektu(adresa);
            else
                d.KEditHref()->setText(adresa);
            if (navic)
                navic(d);
            EXPECT_EQ(d.BtnOk()->isEnabled(), odpoved != mrCancel || adresa.isEmpty());
        };
        runner->Odpovez(odpoved);
        ramec.Akce(akce)->trigger();
        runner->OnZobrazeno = nullptr;
    }
};

QString Pred(const QString& sablona)
{
    return sablona.left(sablona.indexOf(QLatin1String("%s")));
}

QString Za(const QString& sablona)
{
    return sablona.mid(sablona.indexOf(QLatin1String("%s")) + 2);
}

TEST_F(FramWebEditorTest, EachModeStoresItsTemplateAroundTheBody)
{
    const QString c = TFrameWebEditor::SablonaC();
    const QString mailPred = Pred(c).replace(QStringLiteral("</head>"),
                                             QStringLiteral("<style type=\"text/css\">\r\n") + TFrameWebEditor::MailCss()
                                                 + QStringLiteral("</style>\r\n</head>"))
                             + QStringLiteral("<div class=\"lumra_mail_format\">");
    const QString web = TFrameWebEditor::WebovaSablona(QStringLiteral("/css/styl_all.css"),
                                                       QStringLiteral("/css/firma.css"), QStringLiteral("%s"));
    struct TPripad {
        quint8 rezim;
        QString nacteno;
        QString pred;
        QString za;
        const char* charset;
    };
    const QString dokument = QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=utf-8><title>T</title>"
                                            "</head><body class=x><p>Ahoj</p></body></html>");
    const std::vector<TPripad> pripady = {
        {TFrameWebEditor::rzHtml, QString(), Pred(TFrameWebEditor::SablonaA()), Za(TFrameWebEditor::SablonaA()),
         "ISO-8859-2"},
        {TFrameWebEditor::rzMail, QString(), mailPred, QStringLiteral("</div>\r\n") + Za(c), "ISO-8859-2"},
        // A loaded document keeps its own text around the body; its charset
        // becomes the mode's when editing ends.
        {TFrameWebEditor::rzHtml, dokument,
         QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=ISO-8859-2><title>T</title></head><body class=x>"),
         QStringLiteral("</body></html>"), "ISO-8859-2"},
        {TFrameWebEditor::rzMail, QStringLiteral("<html><body>\r\n<div class=\"lumra_mail_format\"><div>Ahoj</div></div>\r\n</body></html>"),
         QStringLiteral("<html><body>\r\n<div class=\"lumra_mail_format\">"), QStringLiteral("</div>\r\n</body></html>"),
         "ISO-8859-2"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.rezim);
        SCOPED_TRACE(p.nacteno.toStdString());
        TFrameWebEditor ramec;
        EXPECT_EQ(ramec.DejHtml(), QString()) << "nothing without a document";
        ramec.NastavRezim(p.rezim);
        ramec.NastavHtml(p.nacteno);
        ramec.SetEditing(true);
        ramec.KHTMLEdit()->moveCursor(QTextCursor::End);
        ramec.KHTMLEdit()->insertPlainText(QStringLiteral("Nový řádek"));
        ramec.SetEditing(false);
        const QString html = ramec.DejHtml();
        EXPECT_EQ(html.left(p.pred.size()), p.pred);
        EXPECT_EQ(html.right(p.za.size()), p.za);
        EXPECT_TRUE(html.mid(p.pred.size()).contains(QStringLiteral("Nový řádek")));
        EXPECT_EQ(ramec.Charset(), QLatin1String(p.charset));
        EXPECT_TRUE(ramec.DejText().endsWith(QStringLiteral("Nový řádek")));
    }

    // Web mode: a fragment is wrapped in template B with the style sheet
    // links, a whole document ("</html>" near its end) is loaded as it is;
    // only the content block is handed out.
    TFrameWebEditor ramec;
    ramec.NastavRezim(TFrameWebEditor::rzWeb);
    ramec.NastavDesignCss(QStringLiteral("/css/firma.css"));
    EXPECT_EQ(ramec.DesignCss(), QStringLiteral("/css/firma.css"));
    EXPECT_EQ(TFrameWebEditor::WebovaSablona(QStringLiteral("/a.css"), QString(), QStringLiteral("<p>X</p>"))
                  .section(QStringLiteral("\r\n"), 5, 6),
              QStringLiteral("  <link href=\"/a.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"));
    ramec.NastavHtml(QStringLiteral("<p>Obsah stránky</p>"));
    EXPECT_EQ(ramec.Charset(), QStringLiteral("windows-1250"));
    EXPECT_TRUE(ramec.DejHtml().contains(QStringLiteral("Obsah stránky")));
    EXPECT_FALSE(ramec.DejHtml().contains(QStringLiteral("<body"), Qt::CaseInsensitive));
    EXPECT_TRUE(web.contains(QStringLiteral("<link href=\"/css/firma.css\" rel=\"stylesheet\" type=\"text/css\">")));
    ramec.NastavHtml(QStringLiteral("<HTML><body><div id=frame><div id=content><div id=obsah_dokum_bezny>"
                                    "<p>Celý</p></div></div></div></body></Html>"));
    EXPECT_TRUE(ramec.DejHtml().contains(QStringLiteral("Celý")));
    EXPECT_EQ(ramec.KHTMLEdit()->GetHtmlText().count(QStringLiteral("/css/firma.css")), 1);
    ramec.NastavHtml(QStringLiteral("<p>Obsah stránky</p>"));
    EXPECT_EQ(ramec.KHTMLEdit()->GetHtmlText().count(QStringLiteral("/css/firma.css")), 1) << "linked by the template alone";
    EXPECT_FALSE(ramec.DejHtml().contains(QStringLiteral("<body"), Qt::CaseInsensitive));
}

TEST_F(FramWebEditorTest, TheActionsFollowTheEditingStateAndTheCaret)
{
    TFrameWebEditor ramec;
    ramec.NastavRezim(TFrameWebEditor::rzMail);
    EXPECT_FALSE(ramec.Akce(QStringLiteral("actImageEdit"))->isVisible()) << "mail mode has no picture action";
    EXPECT_FALSE(ramec.StylOdstavce()->isVisibleTo(&ramec));
    ramec.SetEditing(true);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("pokus o aktivitu, když WebEditor.DOMHtml = nil")));
    EXPECT_FALSE(ramec.GetEditing()) << "nothing changes without a document";

    ramec.NastavText(QStringLiteral("Tučný text"));
    EXPECT_FALSE(ramec.KXBarEdit()->isVisibleTo(&ramec));
    EXPECT_FALSE(ramec.Akce(QStringLiteral("actBold"))->isEnabled());
    EXPECT_TRUE(ramec.Akce(QStringLiteral("actGoBack"))->isVisible());
    EXPECT_TRUE(ramec.Akce(QStringLiteral("actPrint"))->isEnabled());
    ramec.SetEditing(true);
    EXPECT_TRUE(ramec.KXBarEdit()->isVisibleTo(&ramec));
    EXPECT_FALSE(ramec.Akce(QStringLiteral("actGoBack"))->isVisible());
    EXPECT_TRUE(ramec.Akce(QStringLiteral("actBold"))->isEnabled());
    EXPECT_FALSE(ramec.Akce(QStringLiteral("actCellInsert"))->isEnabled());

    Vyber(ramec, QStringLiteral("Tučný"));
    ramec.Akce(QStringLiteral("actBold"))->trigger();
    EXPECT_TRUE(ramec.Akce(QStringLiteral("actBold"))->isChecked());
    EXPECT_TRUE(ramec.Akce(QStringLiteral("actCreateLink"))->isEnabled()) << "text is selected";
    ramec.Akce(QStringLiteral("actListPoints"))->trigger();
    EXPECT_TRUE(ramec.Akce(QStringLiteral("actListPoints"))->isChecked());
    ramec.Akce(QStringLiteral("actListPoints"))->trigger();
    ramec.KHTMLEdit()->moveCursor(QTextCursor::End);
    ramec.Akce(QStringLiteral("actTableInsert"))->trigger();
    const QList<QTextFrame*> ramce = ramec.KHTMLEdit()->document()->rootFrame()->childFrames();
    auto* tabulka = ramce.isEmpty() ? nullptr : qobject_cast<QTextTable*>(ramce.constFirst());
    ASSERT_NE(tabulka, nullptr);
    ramec.KHTMLEdit()->setTextCursor(tabulka->cellAt(0, 0).firstCursorPosition());
    EXPECT_TRUE(ramec.Akce(QStringLiteral("actCellInsert"))->isEnabled()) << "the caret is in the new table";
    EXPECT_TRUE(ramec.JeZmeneno());
    const QString html = ramec.DejHtml();
    EXPECT_EQ(html.count(QStringLiteral("<td")), 9);
    EXPECT_TRUE(html.contains(QStringLiteral("<div class=\"lumra_mail_format\">")));

    // The table's border: a style other than the three lines counts as
    // none, with no width; a line brings its width, which the spin edit
    // sets; both survive storing and loading again.
    const auto zaskrtnute = [&] {
        QStringList jmena;
        for (const char* jmeno : {"actBorderSolid", "actBorderDashed", "actBorderDotted", "actBorderNone"})
            if (ramec.Akce(QLatin1String(jmeno))->isChecked())
                jmena << QLatin1String(jmeno);
        return jmena.join(u',') + (ramec.Akce(QStringLiteral("actBorderWidth"))->isEnabled() ? "+sirka" : "");
    };
    EXPECT_EQ(zaskrtnute(), QStringLiteral("actBorderNone"));
    ramec.Akce(QStringLiteral("actBorderDashed"))->trigger();
    EXPECT_EQ(zaskrtnute(), QStringLiteral("actBorderDashed+sirka"));
    EXPECT_EQ(ramec.SirkaOkraje()->value(), 1);
    ramec.SirkaOkraje()->setValue(3);
    EXPECT_EQ(ramec.KHTMLEdit()->BorderWidth(), 3);
    ramec.NastavHtml(ramec.DejHtml());
    const QList<QTextFrame*> znovu = ramec.KHTMLEdit()->document()->rootFrame()->childFrames();
    ASSERT_FALSE(znovu.isEmpty());
    ramec.KHTMLEdit()->setTextCursor(qobject_cast<QTextTable*>(znovu.constFirst())->cellAt(0, 0).firstCursorPosition());
    EXPECT_EQ(ramec.KHTMLEdit()->BorderStyle() + u'/' + QString::number(ramec.KHTMLEdit()->BorderWidth()),
              QStringLiteral("dashed/3"));
    ramec.Akce(QStringLiteral("actBorderNone"))->trigger();
    EXPECT_EQ(zaskrtnute(), QStringLiteral("actBorderNone"));
    // The table's dialog writes into the table at the caret.
    runner->OnZobrazeno = [](QDialog& okno) {
        okno.findChild<QLineEdit*>(QStringLiteral("edPopis"))->setText(QStringLiteral("Ceník prací"));
    };
    runner->Odpovez(mrOk);
    ramec.Akce(QStringLiteral("actTabDlgEnh"))->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_TRUE(ramec.DejHtml().contains(QStringLiteral("Ceník prací"))) << ramec.DejHtml().toStdString();

    ramec.SetEditing(false);
    EXPECT_FALSE(ramec.Akce(QStringLiteral("actBold"))->isEnabled());
    EXPECT_FALSE(ramec.KXBarEdit()->isVisibleTo(&ramec));
}

// Each kind written at a selection, read back when the dialog opens again
// on it, and changed; "http://" goes only before an address without a scheme.
TEST_F(FramWebEditorTest, TheLinkDialogWritesReadsAndEditsEachKind)
{
    const QString idObjektu = NovyObjekt(QStringLiteral("OBKOEM"), QStringLiteral("Cíl odkazu"));
    TFrameWebEditor ramec;
    ramec.NastavRezim(TFrameWebEditor::rzWeb);
    ramec.NastavHtml(QStringLiteral("<p>Web, pošta, objekt a soubor.</p>"));
    ramec.SetEditing(true);
    struct TPripad {
        const char* text;
        int druh;
        QString adresa;
        QString zapsana;
    };
    const std::vector<TPripad> pripady = {
        {"Web", TFormEditHtmlLink::dkInternet, QStringLiteral("https://www.firma.cz"), QStringLiteral("https://www.firma.cz")},
        {"pošta", TFormEditHtmlLink::dkEmail, QStringLiteral("mailto:obchod@firma.cz"),
         QStringLiteral("mailto:obchod@firma.cz")},
        {"objekt", TFormEditHtmlLink::dkObjekt, idObjektu, QStringLiteral("./index.php?Akce=Obj&Hodnota=") + idObjektu},
        {"soubor", TFormEditHtmlLink::dkInternet, QStringLiteral("file:///srv/cenik.pdf"),
         QStringLiteral("file:///srv/cenik.pdf")},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.text);
        Vyber(ramec, QString::fromUtf8(p.text));
        Dialog(ramec, QStringLiteral("actCreateLink"), p.druh, p.adresa, mrOk, [](TFormEditHtmlLink& d) {
            d.EdtHrefTitle()->setText(QStringLiteral("Nápověda"));
            d.ChBoxNewWindow()->setChecked(true);
        });
        EXPECT_EQ(ramec.KHTMLEdit()->OdkazVyberu(), p.zapsana);
        // Opened again on the link: its kind, address and details come back.
        runner->OnZobrazeno = [&](QDialog& okno) {
            auto& d = dynamic_cast<TFormEditHtmlLink&>(okno);
            EXPECT_EQ(d.Druh(), p.druh);
            EXPECT_EQ(d.Adresa(), p.zapsana);
            EXPECT_EQ(d.EdtHrefTitle()->text(), QStringLiteral("Nápověda"));
            EXPECT_TRUE(d.ChBoxNewWindow()->isChecked());
            EXPECT_FALSE(d.BtnOk()->isEnabled()) << "nothing changed yet";
            EXPECT_FALSE(d.BitBtnZrusit()->isHidden());
        };
        runner->Odpovez(mrCancel);
        ramec.Akce(QStringLiteral("ActCreateEditOdkaz"))->trigger();
    }
    const QString html = ramec.DejHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"https://www.firma.cz\" target=\"_blank\" title=\"Nápověda\"")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"file:///srv/cenik.pdf\" target=\"_blank\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"mailto:obchod@firma.cz\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"./index.php?Akce=Obj&amp;Hodnota=") + idObjektu));

    // An address without a scheme gets "http://"; "http://" alone cannot be confirmed.
    Vyber(ramec, QStringLiteral("Web"));
    Dialog(ramec, QStringLiteral("actCreateLink"), TFormEditHtmlLink::dkInternet, QStringLiteral("http://"), mrCancel);
    runner->OnZobrazeno = [](QDialog& okno) {
        auto& d = dynamic_cast<TFormEditHtmlLink&>(okno);
        d.ChBoxHrefType()->setCurrentIndex(d.ChBoxHrefType()->findData(int(TFormEditHtmlLink::dkEmail)));
        EXPECT_EQ(d.KEditHref()->text(), QStringLiteral("mailto:")) << "the internet address is no mail address";
        d.ChBoxHrefType()->setCurrentIndex(d.ChBoxHrefType()->findData(int(TFormEditHtmlLink::dkInternet)));
        EXPECT_EQ(d.KEditHref()->text(), QStringLiteral("https://www.firma.cz"));
    };
    runner->Odpovez(mrCancel);
    ramec.Akce(QStringLiteral("actCreateLink"))->trigger();
    // "Zrušit odkaz" makes the text plain again.
    Vyber(ramec, QStringLiteral("pošta"));
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrNo);
    ramec.Akce(QStringLiteral("ActCreateEditOdkaz"))->trigger();
    EXPECT_EQ(ramec.KHTMLEdit()->OdkazVyberu(), QString());
    EXPECT_FALSE(ramec.DejHtml().contains(QStringLiteral("mailto:")));

    // An object link with further parameters is read as a link to its object.
    ramec.NastavHtml(QStringLiteral("<p><a href=\"about:./index.php?Akce=Obj&amp;Hodnota=%1&amp;x=2\">Odkaz</a> "
                                    "<img src=\"./obr.php?Id=%1&amp;v=1\" width=\"40\" height=\"30\"></p>")
                         .arg(idObjektu));
    ramec.SetEditing(true);
    Vyber(ramec, QStringLiteral("dkaz"));
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& d = dynamic_cast<TFormEditHtmlLink&>(okno);
        EXPECT_EQ(d.Druh(), int(TFormEditHtmlLink::dkObjekt));
        EXPECT_EQ(d.KEditObjctHref()->IdObjektu(), idObjektu);
    };
    runner->Odpovez(mrCancel);
    ramec.Akce(QStringLiteral("ActCreateEditOdkaz"))->trigger();

    // The picture: its size read, a size 0 cannot be confirmed, a new size written.
    QTextCursor obrazek(ramec.KHTMLEdit()->document());
    obrazek.setPosition(int(ramec.KHTMLEdit()->toPlainText().indexOf(QChar::ObjectReplacementCharacter)));
    obrazek.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    ramec.KHTMLEdit()->setTextCursor(obrazek);
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto& d = dynamic_cast<TFormEditHtmlLink&>(okno);
        EXPECT_EQ(d.Druh(), int(TFormEditHtmlLink::dkObrazekSystem));
        EXPECT_EQ(d.KEditObjctHref()->IdObjektu(), idObjektu);
        EXPECT_EQ(d.EdtImgWidth()->text(), QStringLiteral("40"));
        d.EdtImgWidth()->setText(QStringLiteral("0"));
        EXPECT_FALSE(d.BtnOk()->isEnabled());
        d.EdtImgWidth()->setText(QStringLiteral("80"));
        EXPECT_TRUE(d.BtnOk()->isEnabled());
    };
    runner->Odpovez(mrOk);
    ramec.Akce(QStringLiteral("actImageEdit"))->trigger();
    runner->OnZobrazeno = nullptr;
    QTextImageFormat format;
    ASSERT_TRUE(ramec.KHTMLEdit()->ObrazekVyberu(&format));
    EXPECT_EQ(format.width(), 80);
    EXPECT_EQ(format.name(), QStringLiteral("./obr.php?Id=") + idObjektu);
    EXPECT_TRUE(ramec.JeZmeneno());
}

TEST_F(FramWebEditorTest, ADocumentsHtmlIsEditedOnItsTabAndStoredWhenTheViewerCloses)
{
    RegistrujPostu();
    const QString id = NovyObjekt(QStringLiteral("OBDMBE"), QStringLiteral("Ceník služeb"));
    Pg(QStringLiteral("UPDATE TDOKUM SET FILE_EXT_DOKUM = 'HTML', DRUH_DOKUM = 1, "
                      "OBSAH_DOKUM = convert_to('<html><body><p>Ceník</p></body></html>', 'UTF8') WHERE ID_DOKUM = %1")
           .arg(id));
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = dynamic_cast<TFmViewObjct*>(Prohlizec(id));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    QWidget* stranka = prohlizec->ZalozkaTridy(QStringLiteral("TabShObsah"));
    ASSERT_NE(stranka, nullptr);
    EXPECT_TRUE(prohlizec->PgCtrViewObjct()->isTabVisible(prohlizec->PgCtrViewObjct()->indexOf(stranka)));
    prohlizec->PgCtrViewObjct()->setCurrentWidget(stranka);
    auto* ramec = qobject_cast<TFrameObsahDokumentu*>(prohlizec->RamecTridy(QStringLiteral("TabShObsah")));
    ASSERT_TRUE(ramec && ramec->WebEditor());
    EXPECT_EQ(ramec->WebEditor()->DejText().trimmed(), QStringLiteral("Ceník"));
    ramec->WebEditor()->VlozHtml(QStringLiteral("<p>Platí od ledna</p>"), false);
    ramec->WebEditor()->KHTMLEdit()->SetModified(true);
    prohlizec->close();
    EXPECT_EQ(PocetProhlizecu(), 0);
    EXPECT_TRUE(Hodnota("SELECT convert_from(OBSAH_DOKUM, 'UTF8') FROM TDOKUM WHERE ID_DOKUM = $1", {id.toLongLong()})
                    .contains(QStringLiteral("Platí od ledna")));

    // Readable only: the HTML is viewed, the outside program's change is not stored.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OWN_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R', PRAVA_OTH_OBJCT = 'R' "
                      "WHERE ID_OBJCT = %1").arg(id));
    const QString pred = Hodnota("SELECT md5(OBSAH_DOKUM) FROM TDOKUM WHERE ID_DOKUM = $1", {id.toLongLong()});
    // The working file goes to a data folder of the test's own.
    QTemporaryDir data;
    const QByteArray puvodniData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    TFrameObsahDokumentu cteni(Session());
    TKDatObjekt dokument;
    dokument.SetIdObjektu(id);
    cteni.NastavDokument(&dokument);
    EXPECT_FALSE(cteni.WebEditor()->GetEditing());
    EXPECT_FALSE(cteni.BtnUlozit()->isEnabled());
    cteni.OnNajdiAplikaci = [](const QString&) {
        return TObsluznaAplikace{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo x >> \"$0\"")}};
    };
    cteni.OtevriExterne();
    ASSERT_TRUE(test::WaitUntil([&] { return cteni.RezimCekani() == TFrameObsahDokumentu::rcSoubor; }));
    cteni.NastavDokument(nullptr);
    EXPECT_EQ(Hodnota("SELECT md5(OBSAH_DOKUM) FROM TDOKUM WHERE ID_DOKUM = $1", {id.toLongLong()}), pred);
    if (puvodniData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", puvodniData);
}

} // namespace
