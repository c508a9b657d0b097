/*
 * Runs modal dialogs in one of three modes and returns their modal result. Spust notes the
 * caption, then enters the dialog's own loop, plays the next queued answer, or returns mrCancel
 * without showing anything. A scripted answer is either waited out by Cekej or filled in by Vypln
 * and finished with done; a window that has no answer or stays open is hidden and reported by an
 * exception.
 */
#include "visual/forms/KModalRunner.h"

#include "platform/AppContext.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace {

bool MaOkenniSystem()
{
    // The cast fails for a console application and for no application at all, so the platform is
    // asked for its name only when there is one.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QString platforma = QGuiApplication::platformName();
    return platforma != QLatin1String("offscreen") && platforma != QLatin1String("minimal");
}

void Odmitni(QDialog& okno, const QString& text)
{
    okno.hide();
    throw EUserInteraction(text);
}

} // namespace

TKModalRunner::TKModalRunner() : FRezim(MaOkenniSystem() ? TRezim::Interaktivni : TRezim::Bezobsluzny) {}

TKModalRunner& TKModalRunner::Current()
{
    TAppContext& context = TAppContext::Current();
    if (auto* runner = context.Find<TKModalRunner>())
        return *runner;
    return context.Set(std::make_unique<TKModalRunner>());
}

void TKModalRunner::PridejOdpoved(const TKModalniOdpoved& odpoved)
{
    FOdpovedi.push_back(odpoved);
}

int TKModalRunner::Spust(QDialog& okno)
{
    FSpustena << okno.windowTitle();
    switch (FRezim) {
    case TRezim::Interaktivni:
        return okno.exec();
    case TRezim::Skriptovany:
        return SpustSkriptovane(okno);
    case TRezim::Bezobsluzny:
        break;
    }
    // Nobody is there: the answer that does nothing.
    return mrCancel;
}

int TKModalRunner::SpustSkriptovane(QDialog& okno)
{
    // Clears the result of an earlier run: a window that merely hides then answers mrNone.
    okno.setResult(mrNone);
    okno.show();
    // Runs before the queue is looked at, so the hook may still add the answer.
    if (OnZobrazeno)
        OnZobrazeno(okno);
    if (FOdpovedi.empty())
        Odmitni(okno, QStringLiteral("Skript nemá odpověď na okno \"%1\"").arg(okno.windowTitle()));
    // Copied and removed before use, so a modal window opened while this one is being filled takes
    // the next answer.
    const TKModalniOdpoved odpoved = FOdpovedi.front();
    FOdpovedi.pop_front();
    if (odpoved.CekatNaZavreni) {
        Cekej(okno, odpoved.MaxCekaniMs);
        if (okno.isVisible())
            Odmitni(okno, QStringLiteral("Okno \"%1\" se samo nezavřelo").arg(okno.windowTitle()));
        return okno.result();
    }
    Vypln(okno, odpoved);
    okno.done(odpoved.Vysledek);
    if (okno.isVisible())
        Odmitni(okno, QStringLiteral("Okno \"%1\" odmítlo odpověď %2").arg(okno.windowTitle()).arg(odpoved.Vysledek));
    return okno.result();
}

void TKModalRunner::Vypln(QDialog& okno, const TKModalniOdpoved& odpoved)
{
    if (odpoved.Index) {
        // Radio buttons are tried only without an item view; index 1 checks the second button, and
        // one past the last does nothing.
        if (auto* seznam = okno.findChild<QAbstractItemView*>())
            seznam->setCurrentIndex(seznam->model()->index(*odpoved.Index, 0));
        else if (const auto tlacitka = okno.findChildren<QRadioButton*>(); *odpoved.Index < tlacitka.size())
            tlacitka.at(*odpoved.Index)->setChecked(true);
    }
    if (odpoved.Text)
        if (auto* edit = okno.findChild<QLineEdit*>())
            edit->setText(*odpoved.Text);
    if (odpoved.Zaskrtnuti)
        if (auto* box = okno.findChild<QCheckBox*>())
            box->setCheckState(*odpoved.Zaskrtnuti);
}

// Lets the window's own timers run until it closes or the time is up.
void TKModalRunner::Cekej(QDialog& okno, int maxMs)
{
    QEventLoop smycka;
    QPointer<QDialog> hlidane(&okno);
    QObject::connect(&okno, &QDialog::finished, &smycka, &QEventLoop::quit);
    QTimer::singleShot(maxMs, &smycka, &QEventLoop::quit);
    // A window closed already has sent its finished signal, and the loop would then wait for the
    // timer.
    if (hlidane && okno.isVisible())
        smycka.exec();
}
