#include "nonvisual/mail/TSeznamAdresatu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/TAdresatiDataLink.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

TSeznamAdresatu& TSeznamAdresatu::operator=(const TSeznamAdresatu& jiny)
{
    if (this != &jiny) {
        FAdresati = jiny.FAdresati;
        Zmena();
    }
    return *this;
}

TSeznamAdresatu::~TSeznamAdresatu()
{
    while (!FLinky.empty())
        OdregistrujLink(FLinky.back());
}

void TSeznamAdresatu::Clear()
{
    FAdresati.clear();
    Zmena();
}

void TSeznamAdresatu::Assign(const TSeznamAdresatu& zdroj)
{
    if (this == &zdroj)
        return;
    Podrz();
    FAdresati.clear();
    FModified = true;
    FZmenaPodrzena = true;
    for (const TAdresatZasilky& a : zdroj.FAdresati)
        AddAdresa(a);
    Uvolni();
}

void TSeznamAdresatu::Pridej(const TAdresatZasilky& adresat)
{
    FAdresati.push_back(adresat);
    Zmena();
}

void TSeznamAdresatu::Smaz(int index)
{
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
    FAdresati.erase(FAdresati.begin() + index);
    Zmena();
}

bool TSeznamAdresatu::OdmitnutHromadny(const TAdresatZasilky& adresat) const
{
    if (!adresat.NoSpam || !FRespNoSpam)
        return false;
    TAppContext::Current().UserInteraction().MessageDlg(
        QStringLiteral("Adresa %1 nebude přidána, adresát nechce být obtěžován hromadnými zásilkami.")
            .arg(adresat.Adresa),
        TMsgDlgType::mtInformation, mbOK);
    return true;
}

int TSeznamAdresatu::Vloz(TAdresatZasilky adresat)
{
    adresat.Poradi = DejDalsiPoradi(adresat.DruhKopie);
    FAdresati.push_back(std::move(adresat));
    Zmena();
    return Count() - 1;
}

int TSeznamAdresatu::AddAdresa(const TAdresatZasilky& adresat)
{
    if (adresat.JePrazdny() || JeDuplicitni(adresat))
        return -1;
    if (adresat.TypEladr == QLatin1String("E") && !adresat.Adresa.contains(u'@'))
        return -1;
    if (OdmitnutHromadny(adresat))
        return -1;
    return Vloz(adresat);
}

int TSeznamAdresatu::AddAdresa(const QString& adresa, const QString& typ, qint64 idElAdr, TDruhKopieZasilky druh,
                               const QString& idOrgan, const QString& idOsoby)
{
    try {
        TAdresatZasilky adresat;
        if (idElAdr > 0) {
            adresat.NactiElAdr(FSession, QString::number(idElAdr));
        } else {
            adresat.TypEladr = typ;
            QString poznamka;
            const QChar druhAdresy = typ.isEmpty() ? QLatin1Char('E') : typ.at(0);
            adresat.Adresa = FSession ? FSession->DejEladrCistou(druhAdresy, adresa, poznamka) : adresa.trimmed();
            adresat.SetIdOrgan(idOrgan);
            adresat.SetIdOsoby(idOsoby);
        }
        adresat.DruhKopie = druh;
        if (adresat.JePrazdny() || JeDuplicitni(adresat) || OdmitnutHromadny(adresat))
            return -1;
        return Vloz(std::move(adresat));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("AddAdresa"));
        return -1;
    }
}

void TSeznamAdresatu::PridejAdresy(const QStringList& radky, TDruhKopieZasilky druh, const QString& typ)
{
    static const QRegularExpression vZavorkach(QStringLiteral("<(.+)>"));
    for (const QString& radek : radky) {
        const QRegularExpressionMatch shoda = vZavorkach.match(radek);
        const QString adresa = (shoda.hasMatch() ? shoda.captured(1) : radek).trimmed();
        if (!adresa.isEmpty())
            AddAdresa(adresa, typ, 0, druh, QString(), QString());
    }
}

void TSeznamAdresatu::DejAdresy(QStringList& radky, TDruhKopieZasilky druh, const QString& typ) const
{
    for (const TAdresatZasilky& a : FAdresati)
        if (a.DruhKopie == druh && a.TypEladr == typ)
            radky << a.Adresa;
}

bool TSeznamAdresatu::ObsahujeVnejsi() const
{
    return std::any_of(FAdresati.begin(), FAdresati.end(), [](const TAdresatZasilky& a) { return !a.Local; });
}

bool TSeznamAdresatu::JeDuplicitni(const TAdresatZasilky& adresat) const
{
    return std::any_of(FAdresati.begin(), FAdresati.end(), [&](const TAdresatZasilky& a) {
        return a.DruhKopie == adresat.DruhKopie && a.IdElAdr == adresat.IdElAdr
            && (a.IdElAdr > 0 || a.Adresa.compare(adresat.Adresa, Qt::CaseInsensitive) == 0);
    });
}

qint16 TSeznamAdresatu::DejDalsiPoradi(TDruhKopieZasilky druh) const
{
    int dalsi = 0;
    for (const TAdresatZasilky& a : FAdresati)
        if (a.DruhKopie == druh)
            dalsi = std::max(dalsi, a.Poradi + 1);
    return static_cast<qint16>(dalsi);
}

bool TSeznamAdresatu::ProvedKontroluSeznamu(const TProblemAdresy& problem) const
{
    bool vysledek = true;
    try {
        for (const TAdresatZasilky& adresat : FAdresati) {
            if (adresat.IdElAdr > 0) {
                TAdresatZasilky radek;
                // A row the user may not read tells nothing of the address.
                if (radek.NactiElAdr(Session(), QString::number(adresat.IdElAdr))
                    && radek.Adresa.toUpper() != adresat.Adresa.toUpper()) {
                    vysledek = false;
                    if (problem)
                        problem(adresat, &radek, 1);
                }
            }
            if (adresat.Adresa.trimmed().isEmpty()) {
                vysledek = false;
                if (problem)
                    problem(adresat, nullptr, 0);
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ProvedKontroluSeznamu"));
    }
    return vysledek;
}

QString TSeznamAdresatu::Text() const
{
    QStringList texty;
    for (const TAdresatZasilky& a : FAdresati)
        texty << a.Adresa;
    return texty.join(QStringLiteral("; "));
}

void TSeznamAdresatu::SetZasilka(const QString& idZasilky)
{
    FIdZasilky = idZasilky;
    FBezUlozenych = false;
    FRespNoSpam = !idZasilky.isEmpty() && FSession
        && FSession->DejSQLBool(QStringLiteral("SET :Result = (SELECT RESP_NO_SPAM_EMAIL FROM TEMAIL WHERE "
                                               "ID_EMAIL = :<IdEmail)"),
                                false, {SQLArgId(QStringLiteral("IdEmail"), idZasilky)});
}

void TSeznamAdresatu::SetZasilka(const QString& idZasilky, bool respNoSpam, bool nova)
{
    FIdZasilky = idZasilky;
    FBezUlozenych = nova && !idZasilky.isEmpty();
    FRespNoSpam = !idZasilky.isEmpty() && respNoSpam;
}

void TSeznamAdresatu::SetRespNoSpam(bool value)
{
    FRespNoSpam = value;
    if (!value)
        return;
    const auto konec = std::remove_if(FAdresati.begin(), FAdresati.end(), [](const TAdresatZasilky& a) { return a.NoSpam; });
    if (konec == FAdresati.end())
        return;
    FAdresati.erase(konec, FAdresati.end());
    Zmena();
}

TKSQLConnection* TSeznamAdresatu::Session() const
{
    if (!FSession)
        throw ExceptLumravia(QStringLiteral("Seznam adresátů nemá spojení s databází."), {}, kve_Velka, nullptr,
                             QStringLiteral("TSeznamAdresatu"), QStringLiteral("*DLG*"));
    return FSession;
}

// The rows as one JSON array (Dej_Radky_Adresatu): a cursor and its fields
// cost the client more than the rows.
void TSeznamAdresatu::PrevezmiRadky(const QString& json)
{
    const QJsonArray radky = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue& hodnota : radky) {
        const QJsonArray radek = hodnota.toArray();
        TAdresatZasilky adresat;
        if (const QString idElAdr = radek.at(0).toString(); !idElAdr.isEmpty())
            adresat.NactiElAdr(FSession, idElAdr);
        adresat.Adresa = radek.at(1).toString();
        adresat.TypEladr = radek.at(2).toString().trimmed();
        adresat.SetIdOrgan(radek.at(3).toString());
        adresat.SetIdOsoby(radek.at(4).toString());
        adresat.Poradi = static_cast<qint16>(radek.at(5).toInt());
        adresat.DruhKopie = static_cast<TDruhKopieZasilky>(std::clamp(radek.at(6).toInt(), 0, 2));
        FAdresati.push_back(std::move(adresat));
    }
}

void TSeznamAdresatu::NactiSeznam()
{
    NactiSeznamZ([this] {
        return Session()->DejSQLText(QStringLiteral("SET :Result = Dej_Radky_Adresatu(:<IdEmail)"),
                                     {SQLArgId(QStringLiteral("IdEmail"), FIdZasilky)});
    });
}

void TSeznamAdresatu::NactiSeznam(const QString& radky)
{
    NactiSeznamZ([&radky] { return radky; });
}

void TSeznamAdresatu::NactiSeznamZ(const std::function<QString()>& radky)
{
    Podrz();
    FAdresati.clear();
    FZmenaPodrzena = true;
    try {
        if (!FIdZasilky.isEmpty())
            PrevezmiRadky(radky());
        FNacteniSelhalo = false;
    } catch (std::exception& e) {
        FNacteniSelhalo = true;
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiSeznam"));
    }
    Uvolni();
    FModified = false;
}

// The rows as the saving routine reads them; empty IDs and address types
// are null, an ID that is none is refused here as a bound ID was. IDs go
// as texts, which JSON's numbers (doubles) could not all hold.
QString TSeznamAdresatu::RadkyJson() const
{
    const auto id = [](const QString& text) {
        return text.isEmpty() ? QJsonValue() : QJsonValue(QString::number(IdNaCislo(text)));
    };
    QJsonArray radky;
    for (const TAdresatZasilky& a : FAdresati)
        radky.append(QJsonObject{{QStringLiteral("a"), a.Adresa},
                                 {QStringLiteral("o"), id(a.IdOsoby)},
                                 {QStringLiteral("g"), id(a.IdOrganizace)},
                                 {QStringLiteral("t"), a.TypEladr.trimmed().isEmpty() ? QJsonValue() : QJsonValue(a.TypEladr)},
                                 {QStringLiteral("d"), int(a.DruhKopie)},
                                 {QStringLiteral("e"), a.IdElAdr > 0 ? QJsonValue(QString::number(a.IdElAdr)) : QJsonValue()},
                                 {QStringLiteral("p"), a.Poradi}});
    return QString::fromUtf8(QJsonDocument(radky).toJson(QJsonDocument::Compact));
}

void TSeznamAdresatu::UlozSeznam()
{
    if (!FModified)
        return;
    if (FNacteniSelhalo)
        throw ExceptLumravia(QStringLiteral("Adresáty zásilky se nepodařilo načíst celé, proto je nelze uložit. "
                                            "Načtěte zásilku znovu."),
                             {}, kve_Stredni, nullptr, QStringLiteral("UlozSeznam"), QStringLiteral("*DLG*"));
    if (FIdZasilky.isEmpty())
        throw ExceptLumravia(QStringLiteral("Adresáty nelze uložit, nepatří k žádné zásilce."), {}, kve_Stredni,
                             nullptr, QStringLiteral("UlozSeznam"), QStringLiteral("*DLG*"));
    // A new mail without addressees has nothing to write.
    if (FBezUlozenych && FAdresati.empty()) {
        FBezUlozenych = false;
        FModified = false;
        return;
    }
    try {
        // The whole list in one call, whatever its size: a mass mail's
        // hundreds of rows bound as host variables cost the client more
        // than the server's insert.
        Session()->ProvedSQL(QStringLiteral("CALL Email_Uloz_Adresaty(:<IdEmail, :<Smazat, :<Adresati)"),
                             {SQLArgId(QStringLiteral("IdEmail"), FIdZasilky),
                              {QStringLiteral("Smazat"), !FBezUlozenych, KT_BOOLEAN},
                              SQLArgText(QStringLiteral("Adresati"), RadkyJson())});
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("UlozSeznam"), QString());
        throw;
    }
    FBezUlozenych = false;
    FModified = false;
}

void TSeznamAdresatu::PrevezmiZeZasilky(const QString& idZasilky)
{
    const QString vlastni = FIdZasilky;
    FIdZasilky = idZasilky;
    NactiSeznam();
    FIdZasilky = vlastni;
    FModified = true;
}

int TSeznamAdresatu::Pripoj(std::function<void()> zmena)
{
    FSledujici.emplace(FDalsiKlic, std::move(zmena));
    return FDalsiKlic++;
}

void TSeznamAdresatu::Odpoj(int klic)
{
    FSledujici.erase(klic);
}

void TSeznamAdresatu::Uvolni()
{
    if (FPodrzeno > 0 && --FPodrzeno == 0 && FZmenaPodrzena) {
        FZmenaPodrzena = false;
        Oznam();
    }
}

void TSeznamAdresatu::SetBezNotifikace(bool value)
{
    const bool bylo = FBezNotifikace;
    FBezNotifikace = value;
    if (bylo && !value)
        Zmena();
}

void TSeznamAdresatu::RegistrujLink(TAdresatiDataLink* link)
{
    FLinky.push_back(link);
    link->NastavSeznam(this);
    link->OznamZmenu();
}

void TSeznamAdresatu::OdregistrujLink(TAdresatiDataLink* link)
{
    link->NastavSeznam(nullptr);
    FLinky.erase(std::remove(FLinky.begin(), FLinky.end(), link), FLinky.end());
    link->OznamZmenu();
}

void TSeznamAdresatu::Zmena()
{
    FModified = true;
    Oznam();
}

// Releasing a held list tells what changed while it was held; that change
// marked it modified when it happened (a load it held marks it unmodified).
void TSeznamAdresatu::Oznam()
{
    if (FPodrzeno > 0) {
        FZmenaPodrzena = true;
        return;
    }
    if (FBezNotifikace)
        return;
    // A watcher may detach itself while it is told.
    const auto sledujici = FSledujici;
    for (const auto& [klic, zmena] : sledujici)
        zmena();
    const auto linky = FLinky;
    for (TAdresatiDataLink* link : linky)
        link->OznamZmenu();
}
