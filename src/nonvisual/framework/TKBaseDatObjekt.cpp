#include "nonvisual/framework/TKBaseDatObjekt.h"

#include "platform/DateUtils.h"

#include <QFileInfo>

TKBaseDatObjekt::TKBaseDatObjekt() = default;

TKBaseDatObjekt::~TKBaseDatObjekt() = default;

std::unique_ptr<TKBaseDatObjekt> TKBaseDatObjekt::NovyTeheTridy() const
{
    return std::make_unique<TKBaseDatObjekt>();
}

void TKBaseDatObjekt::SetId(const QString& id)
{
    FId = id;
    FId2 = id;
}

void TKBaseDatObjekt::SetId2(const QString& id)
{
    FId2 = id;
}

void TKBaseDatObjekt::SetKodTridy(const QString& kodTridy)
{
    FKodTridy = kodTridy;
}

void TKBaseDatObjekt::SetNacten(bool nacten)
{
    FNacten = nacten;
}

QString TKBaseDatObjekt::Cislo() const
{
    if (FCteniCisla) {
        const std::function<QString()> cteni = std::move(FCteniCisla);
        FCteniCisla = nullptr;
        FCislo = cteni();
    }
    return FCislo;
}

void TKBaseDatObjekt::SetCislo(const QString& value)
{
    FCteniCisla = nullptr;
    FCislo = value;
}

void TKBaseDatObjekt::SetCisloZeServeru(std::function<QString()> cteni)
{
    FCislo.clear();
    FCteniCisla = std::move(cteni);
}

bool TKBaseDatObjekt::JeVyhledavaciSlozka() const
{
    return FKodTridy == QLatin1String("OBSLVS") || FVyhlSlozka != 0;
}

void TKBaseDatObjekt::Clear()
{
    FRealne = 1.0;
    FPriznak = 0;
    FId2.clear();
    FNazev.clear();
    SetCislo(QString());
    FId.clear();
    FKodTridy.clear();
    FNacten = false;
    FIdOwnUsr.clear();
    FIdOwnGrp.clear();
    FPriznakNekopirovany = 0;
    FVyhlSlozka = 0;
    FTyp = 0;
    FCele1 = 0;
    FCele2 = 0;
}

QString TKBaseDatObjekt::DejIdNeboNulu() const
{
    return FId.isEmpty() ? QStringLiteral("0") : FId;
}

bool TKBaseDatObjekt::JePrazdny(const TKBaseDatObjekt* objekt)
{
    return !objekt || objekt->GetId().isEmpty();
}

namespace {

// Folders named after files carry a file name; other objects are named by number.
bool NesePojmenovaniSouboru(const QString& kodTridy)
{
    return kodTridy.startsWith(QLatin1String("OBDMBE"))
        || (kodTridy.startsWith(QLatin1String("OBSL")) && !kodTridy.startsWith(QLatin1String("OBSLDK")));
}

QString BezZakazanychZnaku(QString name)
{
    static const QString zakazane = QStringLiteral(" \"*/<>?\\|");
    for (QChar& c : name)
        if (zakazane.contains(c))
            c = QLatin1Char('_');
    return name;
}

QString DveCislice(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void NahradPrvni(QString& text, const QString& what, const QString& by,
                 Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    const qsizetype at = text.indexOf(what, 0, cs);
    if (at >= 0)
        text.replace(at, what.size(), by);
}

} // namespace

QString TKBaseDatObjekt::DejNazevSouboru() const
{
    if (!FNacten)
        return {};
    if (NesePojmenovaniSouboru(FKodTridy)) {
        // Windows names may carry either separator.
        QString name = FNazev;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return BezZakazanychZnaku(QFileInfo(name).completeBaseName());
    }
    const QString cislo = Cislo();
    if (cislo.isEmpty())
        return FId;
    return QString(cislo).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString TKBaseDatObjekt::RozvinVzorNazvu(const QString& vzor) const
{
    if (vzor.isEmpty())
        return DejNazevSouboru();
    int rok, mesic, den, hodina, minuta, sekunda, ms;
    DecodeDateTime(Now(), rok, mesic, den, hodina, minuta, sekunda, ms);
    const TDateTime dnes = EncodeDate(rok, mesic, den);
    QString s = vzor;
    NahradPrvni(s, QStringLiteral("%r"), QString::number(rok), Qt::CaseInsensitive);
    NahradPrvni(s, QStringLiteral("%W"), QString::number(DayOfWeek(dnes)));
    NahradPrvni(s, QStringLiteral("%m"), QString::number(mesic));
    NahradPrvni(s, QStringLiteral("%M"), DveCislice(mesic));
    NahradPrvni(s, QStringLiteral("%d"), QString::number(den));
    NahradPrvni(s, QStringLiteral("%D"), DveCislice(den));
    NahradPrvni(s, QStringLiteral("%h"), QString::number(hodina));
    NahradPrvni(s, QStringLiteral("%H"), DveCislice(hodina));
    NahradPrvni(s, QStringLiteral("%n"), QString::number(minuta));
    NahradPrvni(s, QStringLiteral("%N"), DveCislice(minuta));
    NahradPrvni(s, QStringLiteral("%s"), QString::number(sekunda));
    NahradPrvni(s, QStringLiteral("%S"), DveCislice(sekunda));
    NahradPrvni(s, QStringLiteral("%I"), FId);
    if (s.contains(QLatin1String("%C"))) {
        const QString cislo = Cislo();
        NahradPrvni(s, QStringLiteral("%C"),
                    cislo.isEmpty() ? FId : QString(cislo).replace(QLatin1Char('/'), QLatin1Char('_')));
    }
    return s;
}

QString TKBaseDatObjekt::ClassName() const
{
    return QStringLiteral("TKBaseDatObjekt");
}

void TKBaseDatObjekt::AssignTo(TPersistent* dest) const
{
    auto* cil = dynamic_cast<TKBaseDatObjekt*>(dest);
    if (!cil) {
        TPersistent::AssignTo(dest);
        return;
    }
    cil->SetId(GetId());
    cil->SetKodTridy(FKodTridy);
    cil->FNazev = FNazev;
    cil->FCislo = FCislo;
    cil->FCteniCisla = FCteniCisla;
    cil->FTyp = FTyp;
    cil->SetId2(GetId2());
    cil->FPriznak = FPriznak;
    cil->FCele1 = FCele1;
    cil->FCele2 = FCele2;
    cil->FVyhlSlozka = FVyhlSlozka;
    cil->FIdOwnUsr = FIdOwnUsr;
    cil->FIdOwnGrp = FIdOwnGrp;
    cil->SetNacten(FNacten);
    cil->FRealne = FRealne;
}
