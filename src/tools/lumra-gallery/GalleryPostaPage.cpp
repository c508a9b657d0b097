#include "GalleryPostaPage.h"

#include "TGalerie.h"
#include "app/mail/FramPOP3Obsah.h"
#include "app/mail/FramWebEditor.h"
#include "app/viewers/dialogs/FrmKontrolaPravopisu.h"
#include "app/mail/FmeViewMail.h"
#include "app/mail/FrmDialogAdresati.h"
#include "app/mail/FrmDialogOdesilatel.h"
#include "app/mail/FrmCfgMail.h"
#include "app/mail/FrmDialogFWMail.h"
#include "app/mail/FrmDialogOdeslani.h"
#include "app/mail/KDBPrilohy.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KPravopis.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

TKGlobInfo& NastaveniGalerie()
{
    return *dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

void UkazKonfiguraciPosty(TGalerie& g)
{
    TFormCfgMail okno(nullptr, g.Session(), NastaveniGalerie(), &g.Uzivatel(), true);
    TKModalRunner::Current().Spust(okno);
}

void UkazAntiSpam(TGalerie& g)
{
    TFormCfgMail okno(nullptr, g.Session(), NastaveniGalerie(), &g.Uzivatel(), true);
    okno.ZobrazAntiSpam();
    TKModalRunner::Current().Spust(okno);
}

void UkazOdmitnuteZasilky(TGalerie& g)
{
    TFormCfgMail okno(nullptr, g.Session(), NastaveniGalerie(), &g.Uzivatel(), true);
    okno.SetKontrolaSpamu(true);
    TKModalRunner::Current().Spust(okno);
}

const std::vector<TStrankaGalerie::TDialog> DialogyPosty = {
    {QStringLiteral("konfigurace"), QStringLiteral("Konfigurace mail-systému"), UkazKonfiguraciPosty},
    {QStringLiteral("antispam"), QStringLiteral("Antispamová ochrana"), UkazAntiSpam},
    {QStringLiteral("spamy"), QStringLiteral("Kontrola odmítnutých zásilek"), UkazOdmitnuteZasilky},
};

QWidget* VytvorStrankuPosty(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* rozlozeni = new QVBoxLayout(stranka);
    rozlozeni->addWidget(new QLabel(QStringLiteral("Obsah POP3 schránek z nastavení pošty"), stranka));
    auto* pop3 = new TFramePOP3Obsah(stranka);
    pop3->SetUzivatel(&g.Uzivatel());
    pop3->NactiServery(NastaveniGalerie());
    rozlozeni->addWidget(pop3, 1);
    PridejTlacitkaDialogu(g, stranka, rozlozeni, DialogyPosty);
    return stranka;
}

// A mail to the demo firm with four attachments: an offer, a price list,
// a plan and a forwarded mail.
QByteArray MailSPrilohami()
{
    const QByteArray pdf = QByteArray("%PDF-1.4\n% nabídka\n").toBase64();
    const QByteArray tabulka = QByteArray(2400, 'x').toBase64();
    const QByteArray obrazek = QByteArray(5200, 'p').toBase64();
    return "From: Jana Dvořáková <jana.dvorakova@stavby-praha.example>\r\n"
           "To: obchod@demofirma.example\r\n"
           "Subject: =?utf-8?q?Nab=C3=ADdka_a_podklady?=\r\n"
           "Date: Mon, 7 Dec 2026 09:12:00 +0100\r\n"
           "Message-Id: <nabidka-2026@stavby-praha.example>\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"hranice\"\r\n\r\n"
           "--hranice\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
           "Dobrý den,\r\nv příloze posílám nabídku, ceník a plán stavby.\r\n\r\nJana Dvořáková\r\n"
           "--hranice\r\nContent-Type: application/pdf; name=\"nabidka-2027.pdf\"\r\n"
           "Content-Disposition: attachment; filename=\"nabidka-2027.pdf\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
           + pdf + "\r\n"
           "--hranice\r\nContent-Type: application/vnd.openxmlformats-officedocument.spreadsheetml.sheet; "
           "name=\"cenik.xlsx\"\r\nContent-Disposition: attachment; filename=\"cenik.xlsx\"\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n"
           + tabulka + "\r\n"
           "--hranice\r\nContent-Type: image/png; name=\"plan-stavby.png\"\r\n"
           "Content-Disposition: attachment; filename=\"plan-stavby.png\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
           + obrazek + "\r\n"
           "--hranice\r\nContent-Type: message/rfc822\r\nContent-Disposition: attachment\r\n\r\n"
           "From: Petr Novák <petr.novak@stavby-praha.example>\r\n"
           "To: jana.dvorakova@stavby-praha.example\r\n"
           "Cc: stavbyvedouci@stavby-praha.example\r\n"
           "Subject: =?utf-8?q?Term=C3=ADny_stavby?=\r\n"
           "Date: Fri, 4 Dec 2026 15:40:00 +0100\r\n"
           "X-Priority: 2\r\n"
           "Message-Id: <terminy-2026@stavby-praha.example>\r\n"
           "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
           "Jano,\r\nstavba začne 1. března a skončí do konce června.\r\n\r\nPetr\r\n"
           "--hranice--\r\n";
}

TKMimeMess& ZpravaGalerie(TGalerie& g)
{
    static std::unique_ptr<TKMimeMess> zprava;
    if (!zprava) {
        zprava = std::make_unique<TKMimeMess>(&g.Session());
        zprava->SetText(MailSPrilohami());
        zprava->DecodeMessage();
        zprava->AnalyzujZpravu();
    }
    return *zprava;
}

void UkazOdeslani(TGalerie& g)
{
    TKWQueryMail mail;
    mail.SetConnection(&g.Session());
    mail.SetKodTridy(QStringLiteral("OBKOEM"));
    mail.SetIdObjektu(QStringLiteral("0"));
    mail.Open();
    mail.Insert();
    mail.FldNazevObjct->SetAsString(QStringLiteral("Nabídka stavebních prací na rok 2027"));
    TFormDialogOdeslani okno(nullptr, g.Session());
    okno.SetQueMail(&mail);
    okno.Execute();
    mail.Cancel();
}

void UkazNahled(TGalerie& g)
{
    TKMimeMess& zprava = ZpravaGalerie(g);
    const TKSeznamPopisek& popisky = zprava.Popisky();
    for (int i = 0; i < popisky.Count(); ++i)
        if (popisky.Item(i).JeZprava()) {
            TFormDialogFWMail okno(nullptr, g.Session());
            okno.setAttribute(Qt::WA_DeleteOnClose, false);
            okno.Nacti(TFormDialogFWMail::TextPartu(zprava.DejPart(popisky.Item(i).IdPartu)));
            okno.Execute(true);
        }
}

void UkazAdresaty(TGalerie& g)
{
    TSeznamAdresatu adresati(&g.Session());
    adresati.AddAdresa(QStringLiteral("jana.dvorakova@stavby-praha.example"), QStringLiteral("E"), 0, k_dkOrig,
                       QString(), QString());
    adresati.AddAdresa(QStringLiteral("stavbyvedouci@stavby-praha.example"), QStringLiteral("E"), 0, k_dkCopy,
                       QString(), QString());
    TFormDialogAdresati okno(nullptr, g.Session());
    okno.SetVychoziSeznam(0);
    okno.SetTypyAdres(QStringLiteral("E"));
    okno.Execute(adresati);
}

void UkazOdesilatele(TGalerie& g)
{
    TFormDialogOdesilatel okno(nullptr, g.Session());
    okno.SetTypyAdres(QStringLiteral("E"));
    okno.SetAdresa(QStringLiteral("Petr Novák <petr.novak@stavby-praha.example>"));
    okno.Execute();
}

void UkazHlavicku(TGalerie&)
{
    TFmViewMail::ZobrazHlavicku(QStringLiteral("Termíny stavby"), MailSPrilohami(), QStringLiteral("E-2026/0042"));
}

void UkazStrukturu(TGalerie& g)
{
    TFmViewMail::ZobrazStrukturu(g.Uzivatel(), ZpravaGalerie(g), QString(), QStringLiteral("Termíny stavby"));
}

const std::vector<TStrankaGalerie::TDialog> DialogyPriloh = {
    {QStringLiteral("odeslani"), QStringLiteral("Odeslání zásilky"), UkazOdeslani},
    {QStringLiteral("nahled"), QStringLiteral("Náhled na přeposlaný mail"), UkazNahled},
    {QStringLiteral("adresati"), QStringLiteral("Adresáti zásilky"), UkazAdresaty},
    {QStringLiteral("odesilatel"), QStringLiteral("Přiřazení el.adresy ke kontaktu"), UkazOdesilatele},
    {QStringLiteral("hlavicka"), QStringLiteral("Hlavička zásilky"), UkazHlavicku},
    {QStringLiteral("struktura"), QStringLiteral("Popis struktury"), UkazStrukturu},
};

QWidget* VytvorStrankuPriloh(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* rozlozeni = new QVBoxLayout(stranka);
    rozlozeni->addWidget(new QLabel(QStringLiteral("Přílohy přijaté zásilky"), stranka));
    auto* prilohy = new TKPrilohy(g.Session(), stranka);
    prilohy->NastavSloupce();
    prilohy->SetZasilkaSynapse(&ZpravaGalerie(g));
    prilohy->setCurrentItem(prilohy->topLevelItem(0));
    rozlozeni->addWidget(prilohy, 1);
    PridejTlacitkaDialogu(g, stranka, rozlozeni, DialogyPriloh);
    return stranka;
}

const char* const HtmlZasilka =
    "<html><body><div class=\"lumra_mail_format\"><p>Dobrý den, paní Dvořáková,</p>"
    "<p>posíláme <b>aktualizovanou nabídku</b> stavebních prací; podrobnosti najdete na "
    "<a href=\"https://www.stavby-praha.example/nabidka\">našem webu</a>.</p>"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th>Práce</th><th>Termín</th><th>Cena</th></tr>"
    "<tr><td>Zateplení fasády</td><td>duben 2027</td><td>412 000 Kč</td></tr>"
    "<tr><td>Výměna oken</td><td>květen 2027</td><td>186 500 Kč</td></tr></table>"
    "<ul><li>záruka 5 let</li><li>doprava v ceně</li></ul>"
    "<p>S pozdravem<br>Petr Novák</p></div></body></html>";

TFrameWebEditor* NovyEditorZasilky(QWidget* rodic)
{
    auto* ramec = new TFrameWebEditor(rodic);
    ramec->NastavRezim(TFrameWebEditor::rzMail);
    ramec->NastavHtml(QString::fromUtf8(HtmlZasilka));
    ramec->SetEditing(true);
    return ramec;
}

void UkazDialogOdkazu(TGalerie&)
{
    QWidget okno;
    TFrameWebEditor* ramec = NovyEditorZasilky(&okno);
    ramec->KHTMLEdit()->setTextCursor(ramec->KHTMLEdit()->document()->find(QStringLiteral("našem webu")));
    ramec->Akce(QStringLiteral("ActCreateEditOdkaz"))->trigger();
}

void UkazKontroluPravopisu(TGalerie&)
{
    QPlainTextEdit memo(QStringLiteral("Dobrý den,\nv přílose posílám nabýdku na zateplení fasády.\n"
                                       "S pozdravem Petr Novák"));
    Kontrola(memo, TKPravopis(QStringLiteral("cs_CZ")));
}

const std::vector<TStrankaGalerie::TDialog> DialogyHtmlPosty = {
    {QStringLiteral("odkaz"), QStringLiteral("Úprava odkazu"), UkazDialogOdkazu},
    {QStringLiteral("pravopis"), QStringLiteral("Kontrola pravopisu"), UkazKontroluPravopisu},
};

QWidget* VytvorStrankuHtmlPosty(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* rozlozeni = new QVBoxLayout(stranka);
    rozlozeni->addWidget(new QLabel(QStringLiteral("HTML zásilka v editoru: tabulka, seznam a odkaz"), stranka));
    rozlozeni->addWidget(NovyEditorZasilky(stranka), 1);
    PridejTlacitkaDialogu(g, stranka, rozlozeni, DialogyHtmlPosty);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaHtmlPosty()
{
    return {QStringLiteral("posta-html"), QStringLiteral("HTML zásilka"), VytvorStrankuHtmlPosty, DialogyHtmlPosty};
}

TStrankaGalerie StrankaPriloh()
{
    return {QStringLiteral("prilohy"), QStringLiteral("Přílohy zásilky"), VytvorStrankuPriloh, DialogyPriloh};
}

TStrankaGalerie StrankaPosty()
{
    return {QStringLiteral("posta"), QStringLiteral("Pošta"), VytvorStrankuPosty, DialogyPosty};
}
