#include "GalleryKomunikacePage.h"

#include "TGalerie.h"
#include "app/contacts/FmeViewBezPosta.h"
#include "app/contacts/FramObchPrilezitost.h"
#include "app/lumravia/OtevrenyProhlizec.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/forms/KModalRunner.h"

#include <QPointer>
#include <QTabWidget>
#include <functional>

namespace {

// The demo object of the class (of the name, when given).
QString DemoObjekt(TGalerie& g, const QString& trida, const QString& nazev = QString())
{
    TKSQLArgs argumenty{SQLArgText(QStringLiteral("Trida"), trida)};
    if (!nazev.isEmpty())
        argumenty.push_back(SQLArgText(QStringLiteral("Nazev"), nazev));
    return g.Session().DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = :<Trida%1))")
            .arg(nazev.isEmpty() ? QString() : QStringLiteral(" AND NAZEV_OBJCT = :<Nazev")),
        QString(), argumenty);
}

// The viewer of the object, on the page the choice turns it to, run as a
// window of the gallery: the user closes it, the shots run pictures it.
void UkazProhlizec(TGalerie& g, const QString& id, const QString& chyba,
                   const std::function<void(TFmView&)>& naStranku = nullptr)
{
    if (id.isEmpty())
        throw ExceptLumravia(chyba);
    QPointer<TFmView> prohlizec = OtevrenyProhlizec(g.GlobAkce(), id, chyba);
    if (naStranku)
        naStranku(*prohlizec);
    TKModalRunner::Current().Spust(*prohlizec);
    delete prohlizec;
}

TFmViewBezPosta& Dopis(TFmView& prohlizec)
{
    auto* dopis = dynamic_cast<TFmViewBezPosta*>(&prohlizec);
    if (!dopis)
        throw ExceptLumravia(QStringLiteral("Dopis nemá prohlížeč běžné pošty."));
    return *dopis;
}

void UkazDopis(TGalerie& g, const std::function<void(TFmView&)>& naStranku)
{
    UkazProhlizec(g, DemoObjekt(g, QStringLiteral("OBKOBP")), QStringLiteral("Prohlížeč běžné pošty se neotevřel."),
                  naStranku);
}

const std::vector<TStrankaGalerie::TDialog> DialogyDopisu = {
    {QStringLiteral("prohlizec"), QStringLiteral("Dopis"), [](TGalerie& g) { UkazDopis(g, nullptr); }},
    {QStringLiteral("obchod"), QStringLiteral("Obchodní příležitost dopisu"),
     [](TGalerie& g) {
         UkazDopis(g, [](TFmView& p) { Dopis(p).PgCtrParametry()->setCurrentWidget(Dopis(p).FramObchPril()); });
     }},
    {QStringLiteral("adresati"), QStringLiteral("Adresáti dopisu"),
     [](TGalerie& g) {
         UkazDopis(g, [](TFmView& p) { p.PgCtrViewObjct()->setCurrentWidget(Dopis(p).TabShAdresati()); });
     }},
};

const std::vector<TStrankaGalerie::TDialog> DialogyHovoru = {
    {QStringLiteral("prohlizec"), QStringLiteral("Telefonický hovor"),
     [](TGalerie& g) {
         UkazProhlizec(g, DemoObjekt(g, QStringLiteral("OBKOHV"), QStringLiteral("Dotaz na dodání tonerů")),
                       QStringLiteral("Prohlížeč hovoru se neotevřel."));
     }},
};

const std::vector<TStrankaGalerie::TDialog> DialogyAnkety = {
    {QStringLiteral("prohlizec"), QStringLiteral("Anketa"),
     [](TGalerie& g) {
         UkazProhlizec(g, DemoObjekt(g, QStringLiteral("OBKOAN")), QStringLiteral("Prohlížeč ankety se neotevřel."));
     }},
};

// A page of the description with a button per viewer.
TStrankaGalerie StrankaProhlizecu(const QString& jmeno, const QString& titulek, const QString& popis,
                                  const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    return {jmeno, titulek, [popis, &dialogy](TGalerie& g) { return StrankaDialogu(g, popis, dialogy); }, dialogy};
}

} // namespace

TStrankaGalerie StrankaDopisu()
{
    return StrankaProhlizecu(QStringLiteral("dopis"), QStringLiteral("Dopis"),
                             QStringLiteral("Pozvánka demonstrační firmy jejím zákazníkům v prohlížeči běžné pošty: "
                                            "parametry, obchodní příležitost a adresáti"),
                             DialogyDopisu);
}

TStrankaGalerie StrankaHovoru()
{
    return StrankaProhlizecu(QStringLiteral("hovor"), QStringLiteral("Hovor"),
                             QStringLiteral("Telefonický dotaz nákupčí pekárny na dodání její objednávky"),
                             DialogyHovoru);
}

TStrankaGalerie StrankaAnkety()
{
    return StrankaProhlizecu(QStringLiteral("anketa"), QStringLiteral("Anketa"),
                             QStringLiteral("Anketa demonstrační firmy o dodávkách s variantami odpovědí"),
                             DialogyAnkety);
}
