#include "app/mail/FramObsahDokumentu.h"

#include "app/mail/ExecApplication.h"
#include "app/mail/FramWebEditor.h"
#include "app/mail/model/KObsahDokumentu.h"
#include "app/shell/frame/KPostovniKlient.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/CodePage.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTime>
#include <QVBoxLayout>

namespace {

// A document's number or extension as a part of a file name: letters,
// digits, "-" and "_" only, so that neither "/" nor ".." leads elsewhere.
QString CastJmena(const QString& text)
{
    QString cast;
    for (const QChar znak : text)
        cast += znak.isLetterOrNumber() || znak == u'-' || znak == u'_' ? znak : QChar(u'_');
    return cast;
}

// The character set a stored HTML names in its meta line; without one,
// UTF-8 when the bytes are such, else the system's older code page.
QString CharsetObsahu(const QByteArray& obsah)
{
    static const QRegularExpression charset(QStringLiteral(R"(charset\s*=\s*["']?([A-Za-z0-9_\-]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch shoda = charset.match(QString::fromLatin1(obsah.left(2048)));
    if (shoda.hasMatch())
        return shoda.captured(1);
    return QString::fromUtf8(obsah).toUtf8() == obsah ? QStringLiteral("UTF-8") : QStringLiteral("windows-1250");
}

QString TextObsahu(const QByteArray& obsah)
{
    try {
        return DecodeCharset(obsah, CharsetObsahu(obsah).toLatin1());
    } catch (std::exception&) {
        return Cp1250ToUnicode(obsah);
    }
}

TUserInteraction& Uzivatel()
{
    return TAppContext::Current().UserInteraction();
}

void Chyba(const QString& text)
{
    Uzivatel().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

} // namespace

TObsluznaAplikace AplikaceZPrikazu(const QString& exec)
{
    TObsluznaAplikace aplikace;
    const QStringList casti = QProcess::splitCommand(exec);
    for (const QString& cast : casti) {
        // Field codes stand for the file, the icon, the name: the file
        // goes last on its own, the rest is not wanted.
        static const QRegularExpression kod(QStringLiteral("^%[a-zA-Z]$"));
        if (kod.match(cast).hasMatch())
            continue;
        QString hodnota = cast;
        hodnota.replace(QLatin1String("%%"), QLatin1String("%"));
        if (aplikace.Program.isEmpty())
            aplikace.Program = hodnota;
        else
            aplikace.Volby << hodnota;
    }
    return aplikace;
}

TObsluznaAplikace ObsluznaAplikace(const QString& soubor)
{
    const QString typ = QMimeDatabase().mimeTypeForFile(soubor, QMimeDatabase::MatchExtension).name();
    return AplikaceZPrikazu(PrikazVychoziAplikace(typ));
}

TFrameObsahDokumentu::TFrameObsahDokumentu(TKSQLConnection& session, QWidget* parent)
    : QWidget(parent), FSession(session), FSledovani(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("FrameObsahDokumentu"));
    OnNajdiAplikaci = ObsluznaAplikace;
    FRozvrh = new QVBoxLayout(this);
    FRozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QHBoxLayout;
    FBtnExterne = new QPushButton(QStringLiteral("Otevřít v externí aplikaci"), this);
    FBtnExterne->setObjectName(QStringLiteral("BtnExterne"));
    FBtnUlozit = new QPushButton(QStringLiteral("Zaznamenat změny"), this);
    FBtnUlozit->setObjectName(QStringLiteral("BtnUlozit"));
    FLblStav = new QLabel(this);
    FLblStav->setObjectName(QStringLiteral("LblStavCekani"));
    lista->addWidget(FBtnExterne);
    lista->addWidget(FBtnUlozit);
    lista->addWidget(new QLabel(QStringLiteral("Stav čekání:"), this));
    lista->addWidget(FLblStav, 1);
    FRozvrh->addLayout(lista);
    FRozvrh->addStretch(1);
    connect(FBtnExterne, &QPushButton::clicked, this, &TFrameObsahDokumentu::OtevriExterne);
    connect(FBtnUlozit, &QPushButton::clicked, this, &TFrameObsahDokumentu::UlozHtml);
    connect(FSledovani, &QFileSystemWatcher::fileChanged, this, &TFrameObsahDokumentu::OsetriZmenuSouboru);
    NastavDokument(nullptr);
}

TFrameObsahDokumentu::~TFrameObsahDokumentu()
{
    UkonciExterne();
}

void TFrameObsahDokumentu::NastavDokument(const TKDatObjekt* objekt)
{
    const QString id = objekt ? objekt->Id() : QString();
    if (id == FIdDokumentu && !id.isEmpty())
        return;
    UlozHtml();
    UkonciExterne();
    FIdDokumentu = id;
    NactiObsah();
}

void TFrameObsahDokumentu::NactiObsah()
{
    const TObsahDokumentu dokument =
        FIdDokumentu.isEmpty() ? TObsahDokumentu() : NactiObsahDokumentu(FSession, FIdDokumentu);
    FPripona = dokument.Pripona;
    FCislo = dokument.Cislo;
    FSmiZapsat = dokument.SmiZapsat;
    const bool html = FPripona == QLatin1String("HTM") || FPripona == QLatin1String("HTML");
    if (html && !FWebEditor) {
        FWebEditor = new TFrameWebEditor(this);
        FRozvrh->insertWidget(1, FWebEditor, 1);
    }
    if (FWebEditor) {
        FWebEditor->setVisible(html);
        if (html) {
            FWebEditor->NastavRezim(dokument.WebDesign ? TFrameWebEditor::rzWeb : TFrameWebEditor::rzHtml);
            FWebEditor->NastavDesignCss(dokument.WebDesign ? dokument.DesignCss : QString());
            FWebEditor->NastavHtml(TextObsahu(dokument.Obsah));
            FWebEditor->SetEditing(dokument.SmiZapsat);
            FWebEditor->ObnovStav();
        }
    }
    // The editor takes the height; without it the bar stays on top.
    FRozvrh->setStretch(FRozvrh->count() - 1, html ? 0 : 1);
    FBtnUlozit->setVisible(html);
    FBtnUlozit->setEnabled(dokument.SmiZapsat);
    FBtnExterne->setEnabled(dokument.Nalezen);
    ObnovStav();
}

bool TFrameObsahDokumentu::UlozHtml()
{
    if (!FWebEditor || FWebEditor->isHidden() || !FWebEditor->JeZmeneno() || FIdDokumentu.isEmpty() || !FSmiZapsat)
        return true;
    try {
        UlozObsahDokumentu(FSession, FIdDokumentu,
                           EncodeCharset(FWebEditor->DejHtml(), FWebEditor->Charset().toLatin1()));
    } catch (std::exception& e) {
        Chyba(QStringLiteral("Změny se nepodařilo uložit do databáze\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    FWebEditor->ObnovStav();
    return true;
}

void TFrameObsahDokumentu::OtevriExterne()
{
    if (FAplikace || FRezim != rcZadne) {
        Chyba(QStringLiteral("Externí aplikaci nelze otevírat vícenásobně"));
        return;
    }
    // What is edited here goes out first, or the program gets the old text.
    if (!UlozHtml())
        return;
    const TObsahDokumentu dokument = NactiObsahDokumentu(FSession, FIdDokumentu);
    if (!dokument.Nalezen)
        return;
    const QString slozka = GetUserDataDir();
    QDir().mkpath(slozka);
    const QString predpona = dokument.Cislo.isEmpty() ? QStringLiteral("_LumraDok") : CastJmena(dokument.Cislo) + u'_';
    const qint64 cas = qRound64(QTime::currentTime().msecsSinceStartOfDay() / 86400000.0 * 1000000.0);
    const QString soubor =
        QDir(slozka).filePath(predpona + QString::number(cas) + u'.' + CastJmena(dokument.Pripona).toLower());
    QFile vystup(soubor);
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Truncate) || vystup.write(dokument.Obsah) != dokument.Obsah.size()) {
        Chyba(QStringLiteral("Pracovní soubor %1 nelze zapsat: %2").arg(soubor, vystup.errorString()));
        return;
    }
    vystup.close();
    if (!dokument.SmiZapsat)
        QFile::setPermissions(soubor, QFileDevice::ReadOwner);
    const TObsluznaAplikace aplikace = OnNajdiAplikaci(soubor);
    if (aplikace.Program.isEmpty()) {
        QFile::remove(soubor);
        Chyba(QStringLiteral("Pro typ \"%1\" není nalezena obslužná externí aplikace").arg(dokument.Pripona));
        return;
    }
    FSoubor = soubor;
    FProgram = aplikace.Program;
    const QFileInfo info(soubor);
    FCasSouboru = info.lastModified();
    FVelikostSouboru = info.size();
    FAplikace = new TExecApplication(this);
    FAplikace->ApplicationName = aplikace.Program;
    FAplikace->Volby = aplikace.Volby;
    FAplikace->Parameters = soubor;
    FAplikace->OnApplicationEnd = [this](TExecApplication*) { ExecApplEnd(); };
    try {
        FAplikace->Execute();
    } catch (std::exception& e) {
        delete FAplikace;
        FAplikace = nullptr;
        UkonciExterne();
        Uzivatel().ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    FRezim = rcAplikace;
    SledujSoubor();
    ObnovStav();
}

void TFrameObsahDokumentu::ExecApplEnd()
{
    FRezim = rcSoubor;
    FAplikace->deleteLater();
    FAplikace = nullptr;
    OsetriZmenuSouboru();
    ObnovStav();
}

void TFrameObsahDokumentu::SledujSoubor()
{
    // A program that saves by renaming a new file over the old one leaves
    // the watch on the old file: the path is watched anew.
    if (!FSoubor.isEmpty() && QFileInfo::exists(FSoubor) && !FSledovani->files().contains(FSoubor))
        FSledovani->addPath(FSoubor);
}

void TFrameObsahDokumentu::OsetriZmenuSouboru()
{
    if (FRezim == rcZadne || FSoubor.isEmpty() || FKontroluje || !FSmiZapsat)
        return;
    FKontroluje = true;
    const QFileInfo info(FSoubor);
    QFile vstup(FSoubor);
    if (info.exists() && (info.lastModified() != FCasSouboru || info.size() != FVelikostSouboru)
        && vstup.open(QIODevice::ReadOnly)) {
        try {
            UlozObsahDokumentu(FSession, FIdDokumentu, vstup.readAll());
            FCasSouboru = info.lastModified();
            FVelikostSouboru = info.size();
            NactiObsah();
        } catch (std::exception& e) {
            Chyba(QStringLiteral("Změny se nepodařilo uložit do databáze\r\n") + QString::fromUtf8(e.what()));
        }
    }
    SledujSoubor();
    FKontroluje = false;
}

void TFrameObsahDokumentu::UkonciExterne()
{
    if (FRezim != rcZadne)
        OsetriZmenuSouboru();
    // A program still running goes on; its end reaches nobody.
    delete FAplikace;
    FAplikace = nullptr;
    if (!FSoubor.isEmpty()) {
        FSledovani->removePath(FSoubor);
        QFile::remove(FSoubor);
    }
    FSoubor.clear();
    FProgram.clear();
    FRezim = rcZadne;
    ObnovStav();
}

void TFrameObsahDokumentu::ObnovStav()
{
    static const QString texty[] = {QStringLiteral("Žádné čekání"), QStringLiteral("Čekání na konec aplikace"),
                                    QStringLiteral("Čekání na uvolnění souboru")};
    FLblStav->setText(texty[FRezim]);
    FLblStav->setToolTip(QStringLiteral("Pracovní soubor: ") + FSoubor + QStringLiteral("\r\nAplikace: ") + FProgram);
}
