#include "TPrijemceStartuProgramu.h"

#include "app/shell/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"

void TPrijemceStartuProgramu::Zaznamenej(const QString& text)
{
    FDbZakl.WDbLumravia().LogWriteLumraKlient(text, 0);
}

void TPrijemceStartuProgramu::OtevriAvizo(std::int64_t idAviza)
{
    Zaznamenej(QStringLiteral("Avízo %1 z příkazové řádky zatím nelze otevřít.").arg(idAviza));
}

void TPrijemceStartuProgramu::OtevriProhlizec(std::int64_t idObjektu)
{
    Zaznamenej(QStringLiteral("Objekt %1 z příkazové řádky zatím nelze otevřít.").arg(idObjektu));
}

void TPrijemceStartuProgramu::NovaPosta()
{
    Zaznamenej(QStringLiteral("Novou poštu z příkazové řádky zatím nelze převzít."));
}

void TPrijemceStartuProgramu::OtevriModul(TKPopiskaModulu* popiska, const QString& kod)
{
    if (popiska)
        ::OtevriModul(kod, false);
}
