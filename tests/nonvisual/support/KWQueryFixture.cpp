#include "nonvisual/support/KWQueryFixture.h"

void KWQueryFixture::SetUp()
{
    BranchSessionFixture::SetUp();
    Pg(QStringLiteral("CREATE TABLE TZKUSE (ID_ZKUSE bigint PRIMARY KEY, NAZEV_ZKUSE varchar(40), "
                      "POCET_ZKUSE integer, KOD_ZKUSE varchar(10), UCET_ZKUSE varchar(20), ID_VAZ_ZKUSE bigint, "
                      "POZN varchar(20), KONS_PARDO varchar(10), _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE);"
                      "GRANT ALL ON TZKUSE TO everybody"));
    admin = AdminSession();
    uzivatel = std::make_unique<TKUserLumra>();
    uzivatel->SetIdUzivatele(QStringLiteral("777"));
    uzivatel->SetLoginJmeno(QStringLiteral("TESTER"));
    dialog = new test::TRecordingDialog(mrNo);
    uzivatel->SetDialog(dialog);
    globInfo = std::make_unique<TKGlobInfo>();
    globInfo->SetOwnCountry(QStringLiteral("CZ"));
    globInfo->SetOwnCurrency(QStringLiteral("CZK"));
    globInfo->IdNoNameOsoba = QStringLiteral("11");
    globInfo->IdNoNameOrgan = QStringLiteral("12");
}

TWbField* KWQueryFixture::Pole(const QString& nazev, const QString& label, const QString& dflt, quint16 priznaky)
{
    auto f = std::make_unique<TWbField>();
    f->NazevTech = nazev;
    f->Nazev = nazev;
    f->Label = label.isEmpty() ? nazev : label;
    f->Titulek = f->Label;
    f->DefaultValue = dflt;
    f->Priznaky = priznaky;
    slovnik.PridejField(std::move(f));
    return slovnik.DejField(nazev);
}

void KWQueryFixture::Priprav(TKWQuery& query, TKSQLConnection* session)
{
    query.SetConnection(session ? session : admin.get());
    query.Uzivatel = uzivatel.get();
    query.GlobInfo = globInfo.get();
    query.Slovnik = &slovnik;
}
