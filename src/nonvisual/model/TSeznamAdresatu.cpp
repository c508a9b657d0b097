/*
 * Holds addressees and reports edits to the watchers. The editing methods end in Zmena, which
 * calls the watchers or, during a hold, only notes that something changed for Uvolni to report.
 */
#include "nonvisual/model/TSeznamAdresatu.h"

#include <QStringList>

TSeznamAdresatu& TSeznamAdresatu::operator=(const TSeznamAdresatu& jiny)
{
    if (this != &jiny) {
        FAdresati = jiny.FAdresati;
        Zmena();
    }
    return *this;
}

void TSeznamAdresatu::Clear()
{
    FAdresati.clear();
    Zmena();
}

void TSeznamAdresatu::Pridej(const TAdresatZasilky& adresat)
{
    FAdresati.push_back(adresat);
    Zmena();
}

void TSeznamAdresatu::Smaz(int index)
{
    FAdresati.erase(FAdresati.begin() + index);
    Zmena();
}

bool TSeznamAdresatu::AddAdresa(const TAdresatZasilky& adresat)
{
    if (adresat.Adresa.trimmed().isEmpty())
        return false;
    // The same address may stand once under each DruhKopie. Pridej itself makes no such check.
    for (const TAdresatZasilky& a : FAdresati)
        if (a.DruhKopie == adresat.DruhKopie && a.Adresa.compare(adresat.Adresa, Qt::CaseInsensitive) == 0)
            return false;
    Pridej(adresat);
    return true;
}

QString TSeznamAdresatu::Text() const
{
    QStringList texty;
    for (const TAdresatZasilky& a : FAdresati)
        texty << a.Adresa;
    return texty.join(QStringLiteral("; "));
}

int TSeznamAdresatu::Pripoj(std::function<void()> zmena)
{
    // Keys count upwards and are not reused, so an old key cannot detach a newer watcher.
    FSledujici.emplace(FDalsiKlic, std::move(zmena));
    return FDalsiKlic++;
}

void TSeznamAdresatu::Odpoj(int klic)
{
    FSledujici.erase(klic);
}

void TSeznamAdresatu::Uvolni()
{
    // Holds nest: after two Podrz calls the first Uvolni goes from 2 to 1 silently, the second
    // reaches 0 and reports.
    if (FPodrzeno > 0 && --FPodrzeno == 0 && FZmenaPodrzena) {
        FZmenaPodrzena = false;
        Zmena();
    }
}

void TSeznamAdresatu::Zmena()
{
    if (FPodrzeno > 0) {
        FZmenaPodrzena = true;
        return;
    }
    // A watcher may detach itself while it is told.
    const auto sledujici = FSledujici;
    for (const auto& [klic, zmena] : sledujici)
        zmena();
}
