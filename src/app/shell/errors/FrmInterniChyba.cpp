/*
 * Shows an internal error as text in one label and keeps a report beside it for mailing. A caller
 * first hands over the error through SetPropException or NastavInterniChybu, which fill FXlbl and
 * FReport and resize the window, and then calls Spust. The mail button combines FReport with a
 * description obtained through the OnPopisSituace hook and sends both through the session, which
 * may be null; without it mailing is off.
 */
#include "app/shell/errors/FrmInterniChyba.h"

#include "app/shell/errors/KExceptionDebug.h"
#include "app/shell/errors/KHakyChybovychOken.h"
#include "app/shell/errors/KInterniChyba.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormInterniChyba::TFormInterniChyba(QWidget* owner, TKSQLConnection* session)
    : TKForm(owner)
    , FSession(session)
    , FXlbl(new QLabel)
    , FPnlButtons(new QWidget)
    , FBtnOk(new QPushButton(QStringLiteral("&OK")))
    , FBtnMail(new QPushButton(QStringLiteral("Poslat mailem")))
{
    setObjectName(QStringLiteral("FormInterniChyba"));
    setWindowTitle(QStringLiteral("Lumravia - interní chyba"));
    setPalette(QPalette(QColor(0xFF, 0xEC, 0xEC)));
    setAutoFillBackground(true);
    QFont tucne = FXlbl->font();
    tucne.setBold(true);
    FXlbl->setFont(tucne);
    FXlbl->setObjectName(QStringLiteral("xlbl"));
    FXlbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FBtnOk->setDefault(true);
    FBtnMail->setToolTip(QStringLiteral("Odeslat tuto interní chybu na Lumravianí HotLine"));
    auto* tlacitka = new QHBoxLayout(FPnlButtons);
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnOk);
    tlacitka->addWidget(FBtnMail);
    FPnlButtons->setFixedHeight(39);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(FXlbl, 1);
    layout->addWidget(FPnlButtons);
    connect(FBtnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(FBtnMail, &QPushButton::clicked, this, &TFormInterniChyba::BtnMailClick);
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    // Mailing needs a session to send through, a hook that asks for the circumstances and a
    // support address. BtnMailClick tests the same conditions again, since it is public and can
    // run while the button is disabled.
    FBtnMail->setEnabled(FSession && haky && haky->OnPopisSituace && !DejAdresuPodpory().isEmpty());
    Loaded();
}

namespace {

// The focused control and its parents up to its window: "name - class".
QStringList AktivniKomponenty()
{
    // The walk goes from the focused control outwards and stops after the first window, so that
    // window is the last entry and its owner is not listed. With no focus the list is empty.
    QStringList komponenty;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        komponenty << w->objectName() + QStringLiteral(" - ") + QString::fromLatin1(w->metaObject()->className());
    return komponenty;
}

} // namespace

void TFormInterniChyba::SetPropException(const std::exception& e)
{
    // A standard exception thrown while the report is built does not leave this method; it is
    // shown as a message and the dialog can still run.
    try {
        FReport.clear();
        QString text = TextInterniChyby(e);
        const QString zasobnik = JeChybaProgramu(e) ? ZasobnikVyjimky(e) : QString();
        TKDebug& debug = TKDebug::Current();
        QString chyba;
        // The map is loaded only when there is a stack to translate. If loading fails, its message
        // goes to the front of the report, and the branches below still append the error itself.
        if (!zasobnik.isEmpty() && !debug.NactiMapu(chyba))
            FReport = QStringLiteral("Inicializace MAP fajlu selhala!\r\n") + chyba + QStringLiteral("\r\n")
                      + OddelovacReportu();
        // For a stack starting with 00401A2B the part before the first \r is read as hexadecimal,
        // giving 4201003, and described as the place. The label gets only that place, while the
        // report also gets the translated stack and the focused controls.
        if (!zasobnik.isEmpty() && debug.Nacteno()) {
            // The first address kept is the throw itself.
            const QString misto = debug.DejPopisAdresy(quintptr(zasobnik.section(u'\r', 0, 0).toULongLong(nullptr, 16)));
            text += misto + QStringLiteral("\r\n");
            FReport += ReportChybyProgramu(e, misto, debug.PrelozZasobnik(zasobnik), AktivniKomponenty());
        } else {
            FReport += text + OddelovacReportu();
        }
        FXlbl->setText(text);
    } catch (std::exception& chyba) {
        ZobrazZpravu(QStringLiteral("TFormInterniChyba.SetPropException - chyba!\r\n\r\n")
                     + QString::fromUtf8(chyba.what()));
    }
    Prizpusob();
}

void TFormInterniChyba::NastavInterniChybu(const TKEObj_MsgInternalError& zprava)
{
    FReport = DejTextInterniChyby(zprava);
    FXlbl->setText(FReport);
    // An internal message is not mailed.
    FBtnMail->hide();
    Prizpusob();
}

int TFormInterniChyba::Spust()
{
    PrehrajZvukUdalosti(10);
    return TKModalRunner::Current().Spust(*this);
}

void TFormInterniChyba::Prizpusob()
{
    FXlbl->adjustSize();
    const QMargins okraje = layout()->contentsMargins();
    // A label hint of 180 by 60 gives 230 + 12 + 12 = 254 wide, as 230 is the least text width,
    // and 60 + 39 + 12 + 12 = 123 high.
    resize(std::max(230, FXlbl->sizeHint().width()) + okraje.left() + okraje.right(),
           FXlbl->sizeHint().height() + FPnlButtons->height() + okraje.top() + okraje.bottom());
}

void TFormInterniChyba::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must equal Ctrl exactly, so Ctrl+Shift+C still goes to the base.
    const bool kopie = event->modifiers() == Qt::ControlModifier
        && (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert);
    if (kopie) {
        QApplication::clipboard()->setText(windowTitle() + QStringLiteral("\r\n") + QString(60, QLatin1Char('-'))
                                           + QStringLiteral("\r\n") + FXlbl->text());
        return;
    }
    TKForm::keyPressEvent(event);
}

void TFormInterniChyba::BtnMailClick()
{
    const TKHakyChybovychOken* haky = TKHakyChybovychOken::Najdi();
    const QString adresa = DejAdresuPodpory();
    if (!FSession || !haky || !haky->OnPopisSituace || adresa.isEmpty())
        return;
    TKHakyChybovychOken::TPopis popis;
    popis.Report = FReport;
    popis.Titulek = QStringLiteral("Popis okolností");
    popis.TlacitkoOk = QStringLiteral("OK");
    popis.Popisek = QStringLiteral("Popis okolností, za jakých k chybě došlo");
    popis.Text = SablonaPopisuOkolnosti().join(QStringLiteral("\r\n"));
    popis.Kontrola = KontrolaPopisu;
    popis.Varovani = VarovaniKontrolyPopisu();
    // A false return leaves the dialog open with nothing sent.
    if (!haky->OnPopisSituace(this, popis))
        return;
    const QString odesilatel = FSession->DejDfltElAdr(QString(), FSession->LoginId(), QStringLiteral("E"));
    FSession->SendMail(odesilatel, adresa, windowTitle(),
                       TeloMailuInterniChyby(DejSystemoveUdaje(*FSession), FReport, popis.Text), 0, QString());
    SetModalResult(mrOk);
}
