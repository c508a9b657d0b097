/*
 * Sends information, questions and warnings to the error output and answers them at once, so no
 * step waits for input. Errors are not printed: they gather in FChyby until VezmiChyby hands them
 * over.
 */
#include "TDemoUzivatel.h"

#include <QTextStream>

namespace {

constexpr int OdpovedOk = 1;
constexpr int OdpovedAno = 6;

void Vypis(const QString& zprava)
{
    // replace changes a string in place, so it works on a copy of the constant argument.
    QTextStream(stderr) << QString(zprava).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
}

} // namespace

QString TDemoUzivatel::VezmiChyby()
{
    const QString chyby = FChyby.join(QLatin1Char('\n'));
    // Cleared after joining, so no error is reported twice.
    FChyby.clear();
    return chyby;
}

TDemoUzivatel::TDemoUzivatel(TComponent* owner) : TKUserLumra(owner)
{
    SetBezobsluzny(true);
}

int TDemoUzivatel::MsgInfo(const QString& zprava, const QString&, int, int, kve_Vaznost, const QString&)
{
    Vypis(zprava);
    return OdpovedOk;
}

int TDemoUzivatel::MsgConfirm(const QString& zprava, const QString&, int, int, kve_Vaznost, const QString&)
{
    Vypis(zprava);
    return OdpovedAno;
}

int TDemoUzivatel::MsgWarning(const QString& zprava, const QString&, int, kve_Vaznost, const QString&)
{
    Vypis(zprava);
    return OdpovedOk;
}

int TDemoUzivatel::MsgError(const QString& zprava, const QString&, int, kve_Vaznost, const QString&)
{
    FChyby.append(QString(zprava).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return OdpovedOk;
}
