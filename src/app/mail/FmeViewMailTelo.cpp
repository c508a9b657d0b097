// The mail viewer's body: which control shows which format, the format
// switch of a draft, received HTML shown only when allowed, and the
// plain-text twin of an HTML body.
#include "app/mail/FmeViewMail.h"

#include "app/mail/FramWebEditor.h"
#include "app/viewers/dialogs/FrmKontrolaPravopisu.h"
#include "app/mail/KDBPrilohy.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "visual/forms/KModalRunner.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/controls/TKDBRichEdit.h"

#include <QFile>
#include <QFileDialog>
#include <QSaveFile>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {


// The rich-text body's lines as plain text: soft line breaks (the edit's
// vertical tabs) are no characters of the text and go without a trace.
QString ProstyTextRichEditu(const TKDBRichEdit& edit)
{
    QString text = edit.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::Nbsp, u' ');
    return text.remove(QChar(0x0B)).remove(QChar::LineSeparator);
}

} // namespace

TLumraHTMLEditor* TFmViewMail::HtmlEditor() const
{
    return FHtml ? FHtml->KHTMLEdit() : nullptr;
}

void TFmViewMail::NactiPovoleniHtml()
{
    FHtmlPovoleno = true;
    if (!FQueMail->Active() || Zdroj() != u'I')
        return;
    TKMemIniData* preference = TDbZakl::Current().UserLumra().Preference();
    FHtmlPovoleno = preference
                    && preference->ReadString(QStringLiteral("PROB"), QStringLiteral("HTML_VIEW"), QStringLiteral("V"))
                           == QLatin1String("A");
}

QChar TFmViewMail::DejFormatTextu() const
{
    return EfektivniFormatTela(Pole("TEXT_FORM_OBJCT"), Zdroj(), FHtmlPovoleno);
}

void TFmViewMail::NastavFormatTextu(QChar format)
{
    if (format == u'H' || format == u'R' || format == u'T')
        NastavPole("TEXT_FORM_OBJCT", QString(format));
    ObnovZobrazeniTela();
}

TKDBRichEdit* TFmViewMail::RichEditBody()
{
    if (FRichEditBody)
        return FRichEditBody;
    FRichEditBody = new TKDBRichEdit(FTeloHost);
    FRichEditBody->setObjectName(QStringLiteral("KDBRichEditBody"));
    FRichEditBody->SetDataSource(DsObjekt());
    FRichEditBody->SetReadOnly(!Pravidla().Detail);
    // Shown by ObnovZobrazeniTela, for a rich-text body only.
    FRichEditBody->hide();
    // Between the HTML bar and the plain-text memo, as the form lays them out.
    static_cast<QVBoxLayout*>(FTeloHost->layout())->insertWidget(1, FRichEditBody, 1);
    return FRichEditBody;
}

void TFmViewMail::ZapomenPosledniObjekt()
{
    FIdPovoleniHtml.clear();
    FIdMime.clear();
    // The class query stays open while hidden: what it looked up and the
    // addressees' overview belong to the last opening.
    FQueMail->ZapomenHledanouAdresu();
    if (FQueVaozx)
        FQueVaozx->Close();
}

void TFmViewMail::ObnovZobrazeniTela()
{
    // Another mail: the preference is read again for it.
    const QString id = Pole("ID_OBJCT");
    if (id != FIdPovoleniHtml) {
        FIdPovoleniHtml = id;
        NactiPovoleniHtml();
    }
    QChar format = DejFormatTextu();
    if (format == u'H' && !FHtml) {
        FHtml = new TFrameWebEditor(FTeloHost);
        FHtml->NastavRezim(TFrameWebEditor::rzMail);
        FTeloHost->layout()->addWidget(FHtml);
    }
    FRBtnHtml->setChecked(format == u'H' || format == u'P');
    FRBtnRtf->setChecked(format == u'R');
    FRBtnProsty->setChecked(format == u'T');
    const QString poleMemo = format == u'P' ? QStringLiteral("PLAIN_TXT_EMAIL") : QStringLiteral("TEXT_OBJCT");
    if (FMemoText->DataField() != poleMemo)
        FMemoText->SetDataField(poleMemo);
    // Bound to the body only while it shows a rich-text one: any other
    // body would be read and laid out for nothing at every opening.
    TKDBRichEdit* rtf = format == u'R' ? RichEditBody() : FRichEditBody;
    const QString poleRtf = format == u'R' ? QStringLiteral("TEXT_OBJCT") : QString();
    if (rtf && rtf->DataField() != poleRtf)
        rtf->SetDataField(poleRtf);
    FMemoText->setVisible(format == u'P' || format == u'T');
    if (rtf)
        rtf->setVisible(format == u'R');
    if (FHtml) {
        FHtml->setVisible(format == u'H');
        ObnovEditaciHtml();
    }
    const bool ukazatListu = format == u'P' || (format == u'H' && !Edituje() && !JeKoncept());
    FPnlPovolHtml->setVisible(ukazatListu);
    FPnlPovolHtml->setText(format == u'P' ? QStringLiteral("Zobrazit text zásilky ve formátu HTML")
                                          : QStringLiteral("Znovu-zobrazit text zásilky ve formátu HTML"));
    ObnovPlainText();
}

void TFmViewMail::ObnovEditaciHtml()
{
    // The frame refuses to switch while it has no document yet.
    if (FHtml && !FHtml->JePrazdny())
        FHtml->SetEditing(DejFormatTextu() == u'H' && Edituje() && Pravidla().Detail);
}

void TFmViewMail::ObnovPlainText()
{
    const bool stranka = DejFormatTextu() == u'H' && Zdroj() == u'K';
    const int index = PgCtrViewObjct()->indexOf(FTabShPlainText);
    if (stranka && index < 0)
        PgCtrViewObjct()->addTab(FTabShPlainText, QStringLiteral("Prostý text"));
    else if (!stranka && index >= 0)
        PgCtrViewObjct()->removeTab(index);
    if (!stranka)
        FTabShPlainText->hide();
    if (!stranka)
        return;
    FChBoxSync->setChecked(!(Flags() & FlagRucniAlternativa));
    if (FMemoPlain)
        FMemoPlain->SetReadOnly(FChBoxSync->isChecked() || !(Edituje() && JeKoncept()));
}

void TFmViewMail::ZobrazHtmlTelo()
{
    if (!FHtml)
        return;
    if (JeKoncept() || (Flags() & FlagPrilohyOdstraneny)) {
        FHtml->NastavHtml(Pole("TEXT_OBJCT"));
        return;
    }
    TKMimeMess& zprava = DejMimeZpravu();
    if (!zprava.Telo()) {
        FHtml->NastavHtml(Pole("TEXT_OBJCT"));
        return;
    }
    zprava.DekodujTelo(false);
    // The embedded pictures go to the private folder of opened files; what
    // the HTML names elsewhere is never fetched (the editor loads no
    // network resources).
    zprava.PripravHtml(TKCustomPrilohy::SlozkaOtevrenych(), Pole("ID_OBJCT"));
    const QString html = zprava.HtmlText().isEmpty() ? zprava.TextTela() : zprava.HtmlText();
    if (html.startsWith(QLatin1String("file://"))) {
        QFile soubor(QUrl(html).toLocalFile());
        FHtml->NastavHtml(soubor.open(QIODevice::ReadOnly) ? QString::fromUtf8(soubor.readAll()) : QString());
    } else {
        FHtml->NastavHtml(html);
    }
}

void TFmViewMail::PnlPovolHtmlClick(bool ctrl)
{
    if (ctrl)
        return;
    FHtmlPovoleno = true;
    FIdPovoleniHtml = Pole("ID_OBJCT");
    NactiDataPoZmeneObjektu();
}

QString TFmViewMail::TextVolitelnehoTela()
{
    switch (DejFormatTextu().unicode()) {
    case u'H':
        return FHtml ? FHtml->DejText() : QString();
    case u'R':
        return ProstyTextRichEditu(*RichEditBody());
    default:
        return FMemoText->toPlainText();
    }
}

void TFmViewMail::KGrBoxFormatTextuClick()
{
    const QChar stary = DejFormatTextu();
    if (!(Edituje() && JeKoncept())) {
        FRBtnHtml->setChecked(stary == u'H' || stary == u'P');
        FRBtnProsty->setChecked(stary == u'T');
        FRBtnRtf->setChecked(stary == u'R');
        return;
    }
    const QChar novy = FRBtnProsty->isChecked() ? QChar(u'T') : FRBtnHtml->isChecked() ? QChar(u'H') : QChar(u'R');
    FQueMail->SetAltText(novy == u'R');
    if (novy == stary)
        return;
    const QString text = TextVolitelnehoTela();
    NastavFormatTextu(novy);
    if (novy == u'T') {
        NastavPole("TEXT_OBJCT", text);
        NastavPole("PLAIN_TXT_EMAIL", QString());
    } else if (novy == u'R') {
        NastavPole("TEXT_OBJCT", text);
        NastavPole("PLAIN_TXT_EMAIL", text);
    } else {
        NastavPole("PLAIN_TXT_EMAIL", text);
        if (FHtml) {
            FHtml->NastavText(text);
            // Made for the switch, the editor had no document to edit
            // until now.
            ObnovEditaciHtml();
        }
    }
}

void TFmViewMail::KTabShPlainTextRefreshObsahu()
{
    if (FMemoPlain)
        return;
    FMemoPlain = new TKDBMemo(FTabShPlainText);
    FMemoPlain->setObjectName(QStringLiteral("MemoPlainText"));
    FMemoPlain->setFont(QFont(QStringLiteral("Courier New"), 10));
    FMemoPlain->SetDataSource(DsObjekt());
    FMemoPlain->SetDataField(QStringLiteral("PLAIN_TXT_EMAIL"));
    FTabShPlainText->layout()->addWidget(FMemoPlain);
    ObnovPlainText();
}

void TFmViewMail::KChBoxPlainTextSyncClick()
{
    if (!Edituje()) {
        ObnovPlainText();
        return;
    }
    if (FChBoxSync->isChecked()
        && TDbZakl::Current().DotazAnoNe(QStringLiteral("Dosavadní \"individuální text\" se automaticky přepíše dle "
                                                        "HTML-textu.\r\nOpravdu to tak chcete?"))
               != 6) {
        FChBoxSync->setChecked(false);
        return;
    }
    NastavFlag(FlagRucniAlternativa, !FChBoxSync->isChecked());
    if (FMemoPlain)
        FMemoPlain->SetReadOnly(FChBoxSync->isChecked());
    if (FChBoxSync->isChecked() && FHtml)
        NastavPole("PLAIN_TXT_EMAIL", FHtml->DejText());
}

void TFmViewMail::SynchronizujTelo()
{
    NastavFlag(FlagRucniAlternativa, !FChBoxSync->isChecked());
    switch (DejFormatTextu().unicode()) {
    case u'H':
        NastavPole("TEXT_OBJCT", FHtml ? FHtml->DejHtml() : QString());
        if (FChBoxSync->isChecked())
            NastavPole("PLAIN_TXT_EMAIL", FHtml ? FHtml->DejText() : QString());
        break;
    case u'R':
        NastavPole("PLAIN_TXT_EMAIL", ProstyTextRichEditu(*RichEditBody()));
        break;
    default:
        NastavPole("PLAIN_TXT_EMAIL", QString());
    }
}

void TFmViewMail::ActSaveTeloHlavniExecute()
{
    if (TDbZakl::Current().DotazAnoNe(
            QStringLiteral("Opravdu chcete text (\"hlavní tělo\") zásilky uložit do diskového souboru?"))
        != 6)
        return;
    QString navrh = Pole("CISLO_OBJCT").replace(u'/', u'-');
    if (navrh.isEmpty())
        navrh = Pole("ID_OBJCT");
    QFileDialog dialog(this, QStringLiteral("Hlavní tělo uložit jako ..."));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(navrh);
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    const QString cesta = dialog.selectedFiles().constFirst();
    // The text as it is stored: RTF stays RTF, HTML stays HTML.
    const QByteArray obsah = Pole("TEXT_OBJCT").toUtf8();
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size() || !soubor.commit())
        throw ExceptLumravia(QStringLiteral("Soubor %1 nelze zapsat.").arg(cesta));
}

void TFmViewMail::ActKontrolaPravopisuExecute()
{
    const QString jazyk = FQueMail->GetJazykObjektu();
    switch (DejFormatTextu().unicode()) {
    case u'H':
        if (FHtml && !FHtml->JePrazdny())
            Kontrola(*FHtml->KHTMLEdit(), jazyk);
        break;
    case u'R':
        Kontrola(*RichEditBody(), jazyk);
        break;
    default:
        Kontrola(*FMemoText, jazyk);
    }
}
