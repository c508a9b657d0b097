#include "TGalerie.h"

#include "GalleryPages.h"
#include "app/shell/BehKlienta.h"
#include "app/shell/errors/ChyboveDialogy.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

#include <QDir>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The gallery's own window: a page per family.
class TFormGalerie : public TKForm {
    Q_OBJECT
public:
    explicit TFormGalerie(TGalerie& galerie) : TKForm(nullptr, k_mpsHiWiPos)
    {
        setWindowTitle(QStringLiteral("Galerie ovládacích prvků"));
        setWindowFlags(Qt::Window);
        auto* sloupec = new QVBoxLayout(this);
        FStranky = new QTabWidget(this);
        FStranky->setObjectName(QStringLiteral("Stranky"));
        for (const TStrankaGalerie& stranka : StrankyGalerie()) {
            QWidget* obsah = stranka.Vytvor(galerie);
            obsah->setObjectName(stranka.Jmeno);
            FStranky->addTab(obsah, stranka.Titulek);
        }
        sloupec->addWidget(FStranky);
        sloupec->activate();
        resize(900, 600);
    }
    QTabWidget* Stranky() const { return FStranky; }

private:
    QTabWidget* FStranky;
};

} // namespace

TGalerie::TGalerie() = default;

TGalerie::~TGalerie()
{
    // The pages' windows read through the run's session: they go first.
    delete FOkno;
    FBeh.reset();
}

void TGalerie::Prihlas(const TPrihlaseniGalerie& kam)
{
    TPrepinace prepinace;
    prepinace.Server = kam.Server;
    prepinace.Vetev = kam.Vetev;
    prepinace.Uzivatel = kam.Uzivatel;
    prepinace.Heslo = kam.Heslo;
    FBeh = std::make_unique<TBehKlienta>(prepinace, QStringList(), std::make_unique<TChyboveDialogy>());
    if (!FBeh->Start()) {
        FBeh.reset();
        throw ExceptLumravia(QStringLiteral("Přihlášení uživatele %1 do datové větve %2 na serveru %3 se nezdařilo.")
                                 .arg(kam.Uzivatel, kam.Vetev, kam.Server));
    }
}

TKSQLConnection& TGalerie::Session() const
{
    return FBeh->DbZakl().WDbLumravia();
}

TKUserLumra& TGalerie::Uzivatel() const
{
    return FBeh->DbZakl().UserLumra();
}

TGlobAkce& TGalerie::GlobAkce() const
{
    return FBeh->GlobAkce();
}

QWidget* TGalerie::VytvorOkno()
{
    auto* okno = new TFormGalerie(*this);
    okno->Loaded();
    FOkno = okno;
    return okno;
}

QStringList TGalerie::UlozObrazky(const QString& slozka)
{
    auto* okno = static_cast<TFormGalerie*>(FOkno ? FOkno : VytvorOkno());
    QDir().mkpath(slozka);
    const QDir cil(slozka);
    QStringList soubory;
    auto uloz = [&](QWidget& co, const QString& jmeno) {
        const QString soubor = cil.filePath(jmeno + QStringLiteral(".png"));
        if (!co.grab().save(soubor))
            throw ExceptLumravia(QStringLiteral("Obrázek %1 nelze uložit.").arg(soubor));
        soubory << soubor;
    };
    okno->show();
    TKStavOken::Current().SetPosledniAktivni(okno);
    TKModalRunner& runner = TKModalRunner::Current();
    runner.SetRezim(TKModalRunner::TRezim::Skriptovany);
    const auto& stranky = StrankyGalerie();
    for (int i = 0; i < int(stranky.size()); ++i) {
        okno->Stranky()->setCurrentIndex(i);
        uloz(*okno, stranky[size_t(i)].Jmeno);
        for (const auto& dialog : stranky[size_t(i)].Dialogy) {
            runner.OnZobrazeno = [&](QDialog& d) { uloz(d, stranky[size_t(i)].Jmeno + '-' + dialog.Jmeno); };
            runner.Odpovez(dialog.Odpoved);
            dialog.Spust(*this);
        }
    }
    runner.OnZobrazeno = nullptr;
    return soubory;
}

#include "TGalerie.moc"
