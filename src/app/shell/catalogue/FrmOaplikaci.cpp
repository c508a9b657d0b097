/*
 * Gathers version data from the connection and the global settings, and lays it out beside
 * verdicts on whether each version is high enough. Everything except the login count is read once
 * in the constructor. The count is read there too and again on each click of its label, which
 * arrives through eventFilter and ends in a modal list of users. The connection is kept by
 * reference for those later reads, so it must outlive the window, while the global settings are
 * used only during construction.
 */
#include "app/shell/catalogue/FrmOaplikaci.h"

#include "app/shell/catalogue/KOaplikaci.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "visual/dialogs/TFormDialogSqlUniv.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Passes the four parts on in index order, so installed and required versions are written the same
// way and can be compared by eye.
QString Text(const TKVerze& v)
{
    return VerzeNaText(v[0], v[1], v[2], v[3]);
}

} // namespace

// The labels start without a parent; they get this window as parent when the layouts holding them
// are added to the one installed on it.
TFormOaplikaci::TFormOaplikaci(QWidget* owner, TKSQLConnection& spojeni, const TKGlobInfo& globInfo)
    : TKForm(owner)
    , FSpojeni(spojeni)
    , FLbVerze(new QLabel)
    , FLbKlient(new QLabel)
    , FLbKlientStav(new QLabel)
    , FLbServer(new QLabel)
    , FLbServerStav(new QLabel)
    , FLbVerzeDat(new QLabel)
    , FLbPrihlaseno(new QLabel)
{
    setWindowTitle(QStringLiteral("O aplikaci"));
    SetZavirejEsc(true);
    const TKVerze klient = VerzeZeSlova(TSQLQuovaConnection::ClientVersion());
    // Four separate server values make up one version, most significant first, because the
    // comparison below works on the same type as the required minimum.
    const TKVerze server = {spojeni.GetServerInfo(10), spojeni.GetServerInfo(11), spojeni.GetServerInfo(12),
        spojeni.GetServerInfo(13)};
    FLbVerze->setText(TextVerzeOAplikaci(QCoreApplication::applicationVersion()));
    FLbKlient->setText(Text(klient));
    FLbServer->setText(Text(server));
    // The flag means "lower than required", so a version equal to the minimum still counts as
    // good.
    NastavStavVerze(FLbKlientStav, JeVerzeNizsi(klient, globInfo.PozadovanaVerzeKlienta));
    NastavStavVerze(FLbServerStav, JeVerzeNizsi(server, globInfo.PozadovanaVerzeServeru));
    // The printer note is joined straight onto the data version: 57 with a printer named X reads
    // "57  (Pdf:X)", and without a printer "57(no-pdf)".
    const QString pdf = globInfo.PdfTiskarna.isEmpty() ? QStringLiteral("(no-pdf)")
                                                       : QStringLiteral("  (Pdf:") + globInfo.PdfTiskarna + ')';
    FLbVerzeDat->setText(QString::number(spojeni.DejPromennouInt(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA")))
                         + pdf);
    FLbPrihlaseno->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the window watches the label's events itself; without this
    // filter the hand cursor would promise a click that does nothing.
    FLbPrihlaseno->installEventFilter(this);
    NastavPocetPrihlasenych();

    auto* ikona = new QLabel;
    // An application without an icon of its own gets the style's computer icon, so the header is
    // not left with an empty picture.
    ikona->setPixmap(QApplication::windowIcon().isNull()
                         ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48)
                         : QApplication::windowIcon().pixmap(48, 48));
    auto* nazev = new QLabel(QStringLiteral("Lumravia"));
    QFont pismo = nazev->font();
    pismo.setPointSize(pismo.pointSize() * 2);
    pismo.setBold(true);
    nazev->setFont(pismo);
    auto* hlavicka = new QHBoxLayout;
    hlavicka->addWidget(ikona);
    hlavicka->addWidget(nazev, 1);

    auto* mrizka = new QGridLayout;
    int radek = 0;
    // Adds one grid row and moves the shared row counter on. A null stav leaves the third column
    // empty but still uses up the row, so the order of the calls below is the order on screen.
    const auto pridej = [&](const QString& popis, QLabel* hodnota, QLabel* stav) {
        mrizka->addWidget(new QLabel(popis), radek, 0);
        mrizka->addWidget(hodnota, radek, 1);
        if (stav)
            mrizka->addWidget(stav, radek, 2);
        ++radek;
    };
    pridej(QStringLiteral("Nainstalovaná verze klientského jádra:"), FLbKlient, FLbKlientStav);
    pridej(QStringLiteral("Minimální potřebná verze klienta:"), new QLabel(Text(globInfo.PozadovanaVerzeKlienta)),
        nullptr);
    pridej(QStringLiteral("Nainstalovaná verze PostgreSQL serveru:"), FLbServer, FLbServerStav);
    pridej(QStringLiteral("Minimální potřebná verze serveru:"), new QLabel(Text(globInfo.PozadovanaVerzeServeru)),
        nullptr);
    pridej(QStringLiteral("Verze datové základny:"), FLbVerzeDat, nullptr);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FLbPrihlaseno);
    tlacitka->addStretch();
    tlacitka->addWidget(ok);

    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addLayout(hlavicka);
    rozlozeni->addWidget(FLbVerze);
    rozlozeni->addLayout(mrizka);
    rozlozeni->addStretch();
    rozlozeni->addLayout(tlacitka);
}

int TFormOaplikaci::Spust()
{
    return TKModalRunner::Current().Spust(*this);
}

// Sets weight, text and colour in both cases, so a label that showed a warning returns fully to
// normal when called again with false.
void TFormOaplikaci::NastavStavVerze(QLabel* label, bool nizsi)
{
    QFont pismo = label->font();
    pismo.setBold(nizsi);
    label->setFont(pismo);
    label->setText(nizsi ? QStringLiteral("!!!") : QStringLiteral("OK"));
    QPalette barvy = label->palette();
    barvy.setColor(QPalette::WindowText, nizsi ? QColor(Qt::red) : QColor(Qt::darkGreen));
    label->setPalette(barvy);
}

// A server without the client table (no _SysExt application yet) has
// nobody counted.
void TFormOaplikaci::NastavPocetPrihlasenych()
{
    try {
        FPrihlaseno = FSpojeni.GetPocClntsPrg();
    } catch (const std::exception&) {
        // Resetting the field matters on a repeated read: otherwise a failed count would leave the
        // previous number in the label and in the title of the list.
        FPrihlaseno = 0;
    }
    FLbPrihlaseno->setText(QStringLiteral("Aktuálně přihlášeno: %1").arg(FPrihlaseno));
}

// Counts again first, so the label and the list's title show the same fresh number. The list runs
// its own query afterwards, so its rows can differ from that number if someone logs in or out in
// between.
void TFormOaplikaci::LbPrihlasenoClick()
{
    NastavPocetPrihlasenych();
    TFormDialogSqlUniv seznam(this);
    const QString nadpis = QStringLiteral("Přehled aktuálně přihlášených uživatelů (celkem %1)").arg(FPrihlaseno);
    seznam.setWindowTitle(nadpis);
    seznam.SetNadpis(nadpis);
    // The list reads over this window's connection. The dialog lives on the stack, so it exists
    // only until the modal run below returns.
    seznam.QueData()->SetConnection(&FSpojeni);
    seznam.SetSQL(SqlPrihlasenychUzivatelu());
    TKModalRunner::Current().Spust(seznam);
}

bool TFormOaplikaci::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to the release of any mouse button on the label. Returning true ends the handling of
    // that event; everything else goes on to the base class.
    if (watched == FLbPrihlaseno && event->type() == QEvent::MouseButtonRelease) {
        LbPrihlasenoClick();
        return true;
    }
    return TKForm::eventFilter(watched, event);
}
