#include "visual/controls/LumraHTMLEditor.h"

#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/FileWriteError.h"
#include "visual/forms/KModalRunner.h"

#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>

namespace {

bool Ano(const QString& otazka)
{
    return TAppContext::Current().UserInteraction().MessageDlg(otazka, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

} // namespace

TLumraHTMLEditor::TLumraHTMLEditor(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
}

QByteArray TLumraHTMLEditor::Stahni(const QUrl& adresa, bool bezMezipameti) const
{
    QNetworkAccessManager sit;
    QNetworkRequest pozadavek(adresa);
    pozadavek.setTransferTimeout(FCasovyLimit);
    pozadavek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (bezMezipameti) {
        pozadavek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        pozadavek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        pozadavek.setRawHeader("Cache-Control", "no-store, no-cache, must-revalidate, post-check=0, pre-check=0");
        pozadavek.setRawHeader("Pragma", "no-cache");
    }
    QNetworkReply* odpoved = sit.get(pozadavek);
    QEventLoop smycka;
    connect(odpoved, &QNetworkReply::finished, &smycka, &QEventLoop::quit);
    if (!odpoved->isFinished())
        smycka.exec();
    odpoved->deleteLater();
    if (odpoved->error() != QNetworkReply::NoError)
        throw Exception(QStringLiteral("Stránku %1 se nepodařilo načíst: %2").arg(adresa.toString(), odpoved->errorString()));
    return odpoved->readAll();
}

bool TLumraHTMLEditor::NactiAUloz(const QString& adresa, const QString& soubor, bool bezMezipameti, bool sDialogem)
{
    const QUrl url(adresa.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        throw Exception(QStringLiteral("Adresa \"%1\" není webová adresa (http nebo https).").arg(adresa));
    const QByteArray obsah = Stahni(url, bezMezipameti);
    QStringDecoder dekoder = QStringDecoder::decoderForHtml(obsah);
    setHtml(dekoder.isValid() ? QString(dekoder(obsah)) : QString::fromUtf8(obsah));
    FMaDokument = true;
    return SaveBodyText(soubor, sDialogem);
}

bool TLumraHTMLEditor::SaveBodyText(const QString& soubor, bool sDialogem)
{
    if (!FMaDokument || !Ano(QStringLiteral("Přejete si uložit obsah této stránky?")))
        return false;
    QString cesta = soubor;
    if (sDialogem) {
        QFileDialog dialog(this, QString(), soubor);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(QStringLiteral("htm"));
        dialog.setNameFilters({QStringLiteral("HTML soubory (*.htm *.html)"), QStringLiteral("Všechny soubory (*)")});
        if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
            return false;
        cesta = dialog.selectedFiles().constFirst();
    }
    if (QFile::exists(cesta) && !Ano(QStringLiteral("Soubor již existuje, přepsat?")))
        return false;
    QSaveFile vystup(cesta);
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Text) || vystup.write(toPlainText().toUtf8()) < 0 || !vystup.commit())
        throw Exception(FileWriteError(cesta, vystup));
    return true;
}
