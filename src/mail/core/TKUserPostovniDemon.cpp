/*
 * Gives the mail engines their log, their error reports and the checks made at the start and
 * between steps of work. Each log line ends in Zapis, which hands it to OnLogWrite, so that
 * callback has to be set before the start. ZacniStart comes first: the later checks use
 * Connection() directly and rely on the session it has verified. SmiPracovat and JeServerStabilni
 * can both end the program through OnAutoExit, and FKonecPoChybe tells the callback's owner which
 * kind of end it is.
 */
#include "mail/core/TKUserPostovniDemon.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

QString TextVaznosti(kve_Vaznost vaznost)
{
    // The severity's value is the index, so the words must keep the order of the enumeration and
    // end with kve_Kriticka. A higher value never reaches the table and is printed as its number.
    static const char* const texty[] = {"Zadna", "Nizka", "Stredni", "Velka", "Kriticka"};
    return vaznost <= kve_Kriticka ? QString::fromLatin1(texty[vaznost]) : QString::number(int(vaznost));
}

QString JmenoTridy(const std::exception& e)
{
    int stav = 0;
    // The demangled name is allocated with malloc, hence free() and not delete. When demangling
    // fails, the raw name from typeid is used, and free() accepts the null pointer.
    char* jmeno = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &stav);
    const QString vysledek = QString::fromLatin1(stav == 0 && jmeno ? jmeno : typeid(e).name());
    std::free(jmeno);
    return vysledek;
}

} // namespace

TKUserPostovniDemon::TKUserPostovniDemon(const QString& program, TComponent* owner)
    : TKUserLumra(owner)
    , FProgram(program)
{
    // The messages the user object would show as dialogs become log lines.
    SetBezobsluzny(true);
}

bool TKUserPostovniDemon::JeZtrataServeru(const std::exception& e)
{
    // The error number exists only on this type, so an exception of another type gives false,
    // whatever its text says.
    const auto* sql = dynamic_cast<const ESQLQuovaException*>(&e);
    return sql && sql->ErrorNum() == ChybaZtrataServeru;
}

QString TKUserPostovniDemon::TextChyby(const std::exception& e)
{
    return DejTextVyjimky(e).trimmed();
}

void TKUserPostovniDemon::ZapisDoLogu(const QString& text, bool, int)
{
    // The error flag is not passed on: lines of the user object get the time and the default
    // target like ordinary ones.
    Zapis(text, true, 0);
}

void TKUserPostovniDemon::Zapis(const QString& text, bool cas, quint8 cil)
{
    // Without a callback the line is dropped silently.
    if (OnLogWrite)
        OnLogWrite(text, cas, cil);
}

void TKUserPostovniDemon::ZacniChybovyBlok()
{
    Zapis(QStringLiteral("*** ERROR -----"), true, 0);
}

void TKUserPostovniDemon::UkonciChybovyBlok()
{
    Zapis(QStringLiteral("---------------"), false, 0);
}

void TKUserPostovniDemon::VypisVyjimku(const std::exception& e)
{
    // Report lines carry no time, so the report reads as one piece below the timed lines of the
    // error block.
    const auto radek = [this](const QString& text) { Zapis(text, false, 0); };
    radek(QString());
    radek(QStringLiteral("Výpis informací o výjimce %1:").arg(JmenoTridy(e)));
    radek(QString(42, u'-'));
    if (const auto* lumra = dynamic_cast<const ExceptLumravia*>(&e)) {
        radek(QStringLiteral("Message    : ") + lumra->Message());
        radek(QStringLiteral("ExcptMsgStd: ") + lumra->MsgStd());
        radek(QStringLiteral("Subsystem  : ") + lumra->SubSys());
        radek(QStringLiteral("ExceptCode : ") + lumra->ExCode());
        radek(QStringLiteral("Rutina     : ") + lumra->Routine());
        radek(QStringLiteral("Hodnota    : ") + lumra->RoutineName());
        radek(QStringLiteral("Vaznost    : ") + TextVaznosti(lumra->Vaznost()));
    } else if (auto* sql = dynamic_cast<ELumraSQLException*>(const_cast<std::exception*>(&e))) {
        // The description comes as one text with CR LF line ends; it is split so that each line
        // becomes a log line of its own.
        for (const QString& text : DejVypisChyby(*sql).split(QStringLiteral("\r\n")))
            radek(text);
    } else {
        radek(QStringLiteral("Message    : ") + TextChyby(e));
    }
}

void TKUserPostovniDemon::BlokVyjimky(const QString& uvod, const std::exception& e, const QString& odsazeni)
{
    ZacniChybovyBlok();
    Zapis(uvod);
    Zapis(odsazeni + TextChyby(e));
    UkonciChybovyBlok();
    VypisVyjimku(e);
}

TKIsdsPristup TKUserPostovniDemon::ZakladIsds() const
{
    // Filled afresh at each call, so a changed setting shows in the next access asked for. Any
    // mode other than ri_Test leaves the test environment off.
    TKIsdsPristup p;
    p.TestovaciProstredi = FRezimIsds == ri_Test;
    p.Hostitele = FIsdsHostitele;
    p.SlozkaCertifikatu = FIsdsSlozka;
    p.DuveryhodneCa = FDuveryhodneCa;
    p.ProxyAdresa = FProxyAdresa;
    p.ProxyUserName = FProxyUzivatel;
    p.ProxyPassword = FProxyHeslo;
    return p;
}

void TKUserPostovniDemon::SetProxy(const QString& adresa, const QString& uzivatel, const QString& heslo)
{
    FProxyAdresa = adresa;
    FProxyUzivatel = uzivatel;
    FProxyHeslo = heslo;
}

bool TKUserPostovniDemon::ZacniStart(int obdobi)
{
    TKSQLConnection* session = Connection();
    if (session)
        session->NastavUdalosti(false);
    // The session may be null here, and then both names in the message stay empty. On false
    // neither the banner nor the user object's start has run.
    if (!session || !session->Connected()) {
        ZacniChybovyBlok();
        Zapis(QStringLiteral("Nepodařilo se připojení k databázi %1 s datovou větví %2")
                  .arg(session ? session->ServerName() : QString(), session ? session->Application() : QString()));
        UkonciChybovyBlok();
        return false;
    }
    Zapis(QString(90, u'='), false);
    Zapis(QStringLiteral("%1 %2 připojen.").arg(FProgram, TKGlobInfo::VerzeKlienta()));
    Zapis(QStringLiteral("Databáze %1, datová větev %2, uživatel %3")
              .arg(session->ServerName(), session->Application(), session->UserName()));
    Zapis(QString(90, u'='), false);
    return TKUserLumra::StartujVsechno(obdobi);
}

bool TKUserPostovniDemon::SmiPracovat(const QString& odlozeno)
{
    if (KlientSmiPracovat(odlozeno))
        return true;
    // A question the lost server did not answer is no nightly clean-up:
    // the driver ends the program as after a lost server.
    if (Connection()->IsServerDown())
        return false;
    // A refusal alone only returns false, which postpones the caller's step. The program ends only
    // when AutoStopMailers is set as well and a callback exists.
    TKGlobInfo* gi = GetGlobInfo();
    if (gi && gi->AutoStopMailers) {
        if (OnAutoExit) {
            Zapis(QStringLiteral("Automaticky se ukončuje - probíhá noční úklid"));
            OnAutoExit();
        } else {
            Zapis(QStringLiteral("Nelze automaticky ukončit, není definovaná obsluha FOnAutoExit"), false);
        }
    }
    return false;
}

bool TKUserPostovniDemon::StejnyUzivatel()
{
    // The comparison is between texts: a server value of 17 matches the user id "17".
    return QString::number(Connection()->DejSQLInt64(QStringLiteral("SET :Result = IdUserLumra"), 0)) == IdUzivatele();
}

bool TKUserPostovniDemon::JeServerStabilni()
{
    try {
        if (StejnyUzivatel())
            return true;
        Zapis(QString(), false);
        ZacniChybovyBlok();
        Zapis(QStringLiteral("Došlo k destabilizaci serveru. %1 bude volat After_Login_Lumra.").arg(FProgram));
        Connection()->ProvedSQL(QStringLiteral("Call After_Login_Lumra"));
        Zapis(QStringLiteral("Volání After_Login_Lumra provedeno. Následuje test úspěchu."));
        // Success is judged by asking for the user again, not by the call having passed without an
        // error. Only a renewed session gets its id offset set anew.
        const bool obnoveno = StejnyUzivatel();
        if (obnoveno) {
            GetGlobInfo()->NastavIdOffset();
            Zapis(QStringLiteral("Volání bylo úspěšné."));
        } else {
            Zapis(QStringLiteral("Volání bylo neúspěšné, %1 bude ukončen.").arg(FProgram.toLower()));
        }
        UkonciChybovyBlok();
        if (!obnoveno && OnAutoExit) {
            // The flag must be set before the callback, which reads it through KonecPoChybe at
            // once; set later, the end would be logged and reported as the nightly clean-up.
            FKonecPoChybe = true;
            OnAutoExit();
        }
        return obnoveno;
    } catch (const std::exception& e) {
        // A failed query is logged and gives false, but it neither sets the flag nor calls
        // OnAutoExit.
        BlokVyjimky(QStringLiteral("Ve funkci JeServerStabilni došlo k chybě:"), e);
        return false;
    }
}
