/*
 * Supplies the receiver's names and driver to the common service and adds the one-time import.
 * Importuj sorts its parameters into folder, switches and files, logs in through StartJednorazove,
 * checks the folder, imports and ends the driver.
 */
#include "mail/receive/TSluzbaReceive.h"

#include "mail/core/TDMoMailReceiver.h"
#include "mail/core/TKImportPrikaz.h"
#include "mail/core/TKUserMailReceiver.h"

TSluzbaReceive::TSluzbaReceive(bool sluzba, QObject* parent)
    : TSluzbaPosty(sluzba, QStringLiteral("Přijímač"), QStringLiteral("přijímače"), QStringLiteral("rcv"), parent)
{
}

std::unique_ptr<TDMoPostovniDemon> TSluzbaReceive::VytvorOvladac(TKLogPosty* log)
{
    return std::make_unique<TDMoMailReceiver>(log);
}

namespace {

// "/DB=server" is a switch, "/tmp/a.eml" a file: a switch's name holds no "/".
bool JePrepinac(const QString& parametr)
{
    // Only the part before the first "=" is tested, so a value may hold slashes: "/DB=a/b" is
    // still a switch.
    return parametr.startsWith(u'/') && !parametr.section(u'=', 0, 0).mid(1).contains(u'/');
}

} // namespace

TKKodUkonceni TSluzbaReceive::Importuj(const QStringList& parametry)
{
    QStringList prepinace;
    QStringList soubory;
    qint64 idSlozky = 0;
    for (const QString& p : parametry) {
        if (p.startsWith(QLatin1String("--folder="), Qt::CaseInsensitive)) {
            bool cislo = false;
            // 9 is the length of "--folder=". An empty or non-numeric rest and a negative id are
            // refused before any login; of several folders the last one counts.
            idSlozky = p.mid(9).toLongLong(&cislo);
            if (!cislo || idSlozky < 0) {
                Log().ZapisChybu({QStringLiteral("Neplatné ID složky: ") + p.mid(9)});
                return ku_ChybiNastaveni;
            }
        } else if (JePrepinac(p))
            prepinace << p;
        else
            soubory << p;
    }
    if (soubory.isEmpty()) {
        Log().ZapisChybu({QStringLiteral("Import: nejsou zadány žádné soubory EML nebo ZFO.")});
        return ku_ChybiNastaveni;
    }
    if (const std::optional<TKKodUkonceni> kod = StartJednorazove(prepinace))
        return *kod;
    // The cast holds because VytvorOvladac makes a TDMoMailReceiver.
    TKUserMailReceiver* prijimac = static_cast<TDMoMailReceiver*>(Ovladac())->Prijimac();
    TKImportPrikaz prikaz(*prijimac);
    TKKodUkonceni kod = ku_Konec;
    if (const QString odmitnuti = prikaz.OverSlozku(idSlozky); !odmitnuti.isEmpty()) {
        Log().ZapisChybu({odmitnuti});
        kod = ku_ChybiNastaveni;
    } else if (!prikaz.Importuj(soubory, idSlozky))
        kod = ku_StartSelhal;
    // Past a successful start no branch returns early, so a refused folder and a failed file also
    // reach this end of the driver.
    Ovladac()->Ukonci();
    return kod;
}
