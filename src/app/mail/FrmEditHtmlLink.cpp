/*
 * Edits the link or picture at the editor's selection, or creates one where there is none. Execute
 * needs the editor set; it reads the selection, fills the list of kinds that fit it, runs the
 * dialog and writes the result back as a link or a picture. While the dialog is open, a change of
 * kind refills the address controls, and each edit is compared with the values first read to
 * decide which buttons apply. Cancelling the link shares the write path with OK: it empties the
 * address, and an empty address means removal.
 */
#include "app/mail/FrmEditHtmlLink.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/forms/KModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QVBoxLayout>

namespace {

// NactiVyber recognises these addresses by the pieces "Akce=Obj", "Hodnota=", "obr.php" and "Id=".
// A change here must be made there too, or stored links and pictures would reopen as internet
// ones.
const QString AdresaObjektu = QStringLiteral("./index.php?Akce=Obj&Hodnota=");
const QString AdresaObrazku = QStringLiteral("./obr.php?Id=");

// Indexed by the dk... kind, so the order must follow those constants. The texts are narrow
// literals and are decoded as UTF-8 when put into the list.
const char* const TextyDruhu[] = {"Odkaz do internetu", "Odkaz na e-mail", "Odkaz na Lumravianí objekt",
                                  "Vložit obrázek odkazem do internetu", "Vložit obrázek z Lumravie"};

// The address as the browser would have it, without a leading "about:".
QString BezAbout(QString adresa)
{
    const int about = adresa.indexOf(QLatin1String("about:"), 0, Qt::CaseInsensitive);
    if (about >= 0)
        adresa.remove(about, 6);
    return adresa;
}

// The positive whole number after the key up to the first "&"; empty when none.
QString IdZa(const QString& adresa, const QString& klic)
{
    const int misto = adresa.indexOf(klic, 0, Qt::CaseInsensitive);
    if (misto < 0)
        return {};
    // With the key "Hodnota=", "./index.php?Akce=Obj&Hodnota=42&x=1" gives "42".
    const QString id = adresa.mid(misto + klic.size()).section(u'&', 0, 0);
    bool cislo = false;
    const qint64 hodnota = id.toLongLong(&cislo);
    // toLongLong would accept "+5", so the sign is ruled out separately. The text itself is
    // returned, not the number, which keeps the id as it was written.
    return cislo && hodnota > 0 && !id.startsWith(u'+') ? id : QString();
}

// The scheme is put in front only of a text that has none ("x.cz", not
// "https://x.cz" or "mailto:a@x.cz").
QString SeSchematem(const QString& text, const QString& schema)
{
    static const QRegularExpression maSchema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return maSchema.match(text).hasMatch() ? text : schema + text;
}

// True while the user has entered no real address: the field is empty or still holds just the
// prefilled scheme.
bool JenSchema(const QString& adresa, const QString& schema)
{
    return adresa.isEmpty() || adresa.compare(schema, Qt::CaseInsensitive) == 0;
}

} // namespace

TFormEditHtmlLink::TFormEditHtmlLink(QWidget* owner)
    : TKForm(owner), FGBHref(new QGroupBox(QStringLiteral("Vlastnosti obrázku/odkazu"), this)),
      FGBHrefProperties(new QGroupBox(QStringLiteral("Vlastnosti odkazu"), this)),
      FGBImageProperties(new QGroupBox(QStringLiteral("Vlastnosti obrázku"), this)), FTyp(new QComboBox(FGBHref)),
      FAdresa(new QLineEdit(FGBHref)), FObjekt(new TKEditObjekt(FGBHref)), FNazev(new QLineEdit(FGBHrefProperties)),
      FTitulek(new QLineEdit(FGBHrefProperties)),
      FNoveOkno(new QCheckBox(QStringLiteral("Otevírat odkaz do nového okna"), FGBHrefProperties)),
      FSirka(new QLineEdit(FGBImageProperties)), FVyska(new QLineEdit(FGBImageProperties)),
      FJednotkaSirky(new QComboBox(FGBImageProperties)), FJednotkaVysky(new QComboBox(FGBImageProperties)),
      FOk(new QPushButton(QStringLiteral("Zaznamenat změny"), this)), FZpet(new QPushButton(QStringLiteral("Zpět"), this)),
      FZrusit(new QPushButton(QStringLiteral("Zrušit odkaz"), this))
{
    setObjectName(QStringLiteral("FormEditHtmlLink"));
    setWindowTitle(QStringLiteral("Úprava vlastností obrázku / odkazu"));
    setMinimumWidth(370);
    setMaximumWidth(800);
    FGBHref->setObjectName(QStringLiteral("GBHref"));
    FGBHrefProperties->setObjectName(QStringLiteral("GBHrefProperties"));
    FGBImageProperties->setObjectName(QStringLiteral("GBImageProperties"));
    FTyp->setObjectName(QStringLiteral("ChBoxHrefType"));
    FAdresa->setObjectName(QStringLiteral("KEditHref"));
    FAdresa->setMinimumWidth(300);
    FObjekt->setObjectName(QStringLiteral("KEditObjctHref"));
    FObjekt->SetKodTridy(QStringLiteral("OB"));
    FNazev->setObjectName(QStringLiteral("EdtHrefName"));
    FTitulek->setObjectName(QStringLiteral("EdtHrefTitle"));
    FNoveOkno->setObjectName(QStringLiteral("ChBoxNewWindow"));
    for (QLineEdit* velikost : {FSirka, FVyska}) {
        // Limits input to digits of a whole number up to 99999, so toInt in ObnovOk and
        // ZapisObrazek cannot overflow. Empty text remains possible and reads as 0.
        velikost->setValidator(new QIntValidator(0, 99999, velikost));
        velikost->setAlignment(Qt::AlignRight);
        velikost->setToolTip(QStringLiteral("Např. 50%,250px,60em,..."));
    }
    FSirka->setObjectName(QStringLiteral("EdtImgWidth"));
    FVyska->setObjectName(QStringLiteral("EdtImgHeight"));
    FJednotkaSirky->setObjectName(QStringLiteral("KLCImgWidthUnit"));
    FJednotkaVysky->setObjectName(QStringLiteral("KLCImgHeightUnit"));
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FZrusit->setObjectName(QStringLiteral("BitBtnZrusit"));
    FOk->setDefault(true);

    auto* odkaz = new QFormLayout(FGBHref);
    odkaz->addRow(QStringLiteral("Typ odkazu"), FTyp);
    odkaz->addRow(QStringLiteral("Adresa odkazu"), FAdresa);
    odkaz->addRow(QString(), FObjekt);
    auto* vlastnosti = new QFormLayout(FGBHrefProperties);
    vlastnosti->addRow(QStringLiteral("Nezobrazovaný název "), FNazev);
    vlastnosti->addRow(QStringLiteral("Plovoucí nápověda "), FTitulek);
    vlastnosti->addRow(QString(), FNoveOkno);
    auto* obrazek = new QFormLayout(FGBImageProperties);
    for (auto [text, edit, jednotka] : {std::tuple{"Šířka ", FSirka, FJednotkaSirky},
                                        std::tuple{"Výška", FVyska, FJednotkaVysky}}) {
        auto* radek = new QHBoxLayout;
        radek->addWidget(edit, 1);
        radek->addWidget(jednotka);
        obrazek->addRow(QString::fromUtf8(text), radek);
    }
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FZrusit);
    tlacitka->addStretch();
    tlacitka->addWidget(FOk);
    tlacitka->addWidget(FZpet);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FGBHref);
    rozvrh->addWidget(FGBHrefProperties);
    rozvrh->addWidget(FGBImageProperties);
    rozvrh->addLayout(tlacitka);
    // Ties the dialog's size to its layout, so it shrinks and grows as ZmenaDruhu hides and shows
    // the groups.
    rozvrh->setSizeConstraint(QLayout::SetFixedSize);

    connect(FTyp, &QComboBox::currentIndexChanged, this, [this] { ZmenaDruhu(); });
    // The cast gives the list a single element type; the object field reports its changes through
    // the textChanged it inherits from QLineEdit.
    for (QLineEdit* edit : {FAdresa, static_cast<QLineEdit*>(FObjekt), FNazev, FTitulek, FSirka, FVyska})
        connect(edit, &QLineEdit::textChanged, this, [this] { ObnovOk(); });
    connect(FNoveOkno, &QCheckBox::toggled, this, [this] { ObnovOk(); });
    connect(FOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FZpet, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // mrNo is a third outcome beside OK and back: Execute takes it as a request for removal.
    connect(FZrusit, &QPushButton::clicked, this, [this] { done(mrNo); });
}

// Gives -1 while no kind is selected, which callers must expect; Execute then writes nothing.
int TFormEditHtmlLink::Druh() const
{
    return FTyp->currentIndex() < 0 ? -1 : FTyp->currentData().toInt();
}

// For the object kinds the address is built from the id: 42 becomes
// "./index.php?Akce=Obj&Hodnota=42". Without an id the result is empty, not a bare prefix, because
// both write methods read an empty address as removal.
QString TFormEditHtmlLink::Adresa() const
{
    switch (Druh()) {
    case dkObjekt:
        return FObjekt->IdObjektu().isEmpty() ? QString() : AdresaObjektu + FObjekt->IdObjektu();
    case dkObrazekSystem:
        return FObjekt->IdObjektu().isEmpty() ? QString() : AdresaObrazku + FObjekt->IdObjektu();
    default:
        return FAdresa->text().trimmed();
    }
}

// The argument asks for a link (1) or a picture (2); 0 lets the selection decide. True is returned
// for OK and for removal alike, so the caller cannot tell them apart, nor learn that a write found
// no place for the link.
bool TFormEditHtmlLink::Execute(int druh)
{
    if (!FEditor) {
        TDbZakl::Current().UserLumra().HlasHlaseni(false,
                                                   QStringLiteral("TFormEditHtmlLink.Execute nemá odkaz na FWebBrowser\r\n"
                                                                  "Práci s odkazem nelze realizovat."),
                                                   QString(), QString(), kve_Vaznost(0), 0);
        return false;
    }
    // The order matters: NaplnDruhy chooses and preselects kinds from what NactiVyber has just
    // found.
    NactiVyber();
    NaplnDruhy(druh);
    const int vysledek = TKModalRunner::Current().Spust(*this);
    if (vysledek != mrOk && vysledek != mrNo)
        return false;
    if (vysledek == mrNo) {
        // Both address sources are emptied, so Adresa() is empty whichever kind is selected.
        FAdresa->clear();
        FObjekt->SetIdObjektu(QString());
        FNoveOkno->setChecked(false);
    }
    // Rests on the order of the kinds: link kinds run from 0 to dkObjekt, picture kinds from
    // dkObrazekInternet up.
    if (Druh() >= dkObrazekInternet)
        ZapisObrazek();
    else if (Druh() >= 0)
        ZapisOdkaz();
    return true;
}

void TFormEditHtmlLink::NactiVyber()
{
    const bool web = FRezim == 2;
    // Starting kinds for a selection with no link or picture: mode 2 begins with portal objects,
    // other modes with internet addresses. Whatever is found below overrides them.
    FDruhOdkazu = web ? dkObjekt : dkInternet;
    FDruhObrazku = web ? dkObrazekSystem : dkObrazekInternet;
    FIdObjektuOdkazu.clear();
    FIdObjektuObrazku.clear();
    const QString odkaz = FEditor->OdkazVyberu();
    FVOdkazu = !odkaz.isEmpty();
    FHref = BezAbout(odkaz);
    // The attributes are asked for under the address exactly as the editor gave it, not under the
    // shortened FHref, since the address is the key to the link.
    FPuvodniNoveOkno = FVOdkazu && FEditor->AtributOdkazu(odkaz, QStringLiteral("target")) == QLatin1String("_blank");
    FPuvodniNazev = FVOdkazu ? FEditor->AtributOdkazu(odkaz, QStringLiteral("name")) : QString();
    FPuvodniTitulek = FVOdkazu ? FEditor->AtributOdkazu(odkaz, QStringLiteral("title")) : QString();
    if (FVOdkazu) {
        // An object link is known by its portal address in every mode, so
        // that it stays editable outside web mode too.
        if (FHref.contains(QLatin1String("Akce=Obj"), Qt::CaseInsensitive)) {
            FDruhOdkazu = dkObjekt;
            // A portal address without a usable id still opens as an object link, with an empty
            // object field; OK then waits for an object to be picked.
            FIdObjektuOdkazu = IdZa(FHref, QStringLiteral("Hodnota="));
        } else {
            FDruhOdkazu = FHref.contains(QLatin1String("mailto:"), Qt::CaseInsensitive) ? dkEmail : dkInternet;
        }
    }
    // These setters can fire ObnovOk while the original values are only partly loaded. The buttons
    // get their final state from ZmenaDruhu at the end of NaplnDruhy.
    FNazev->setText(FPuvodniNazev);
    FTitulek->setText(FPuvodniTitulek);
    FNoveOkno->setChecked(FPuvodniNoveOkno);

    QTextImageFormat obrazek;
    FVObrazku = FEditor->ObrazekVyberu(&obrazek);
    FSrc = FVObrazku ? BezAbout(obrazek.name()) : QString();
    // Sizes are rounded because the fields take whole numbers: 249.6 is shown and compared as 250.
    // Without a picture both are 0, so a new picture needs both sizes entered before OK is
    // enabled.
    FPuvodniSirka = FVObrazku ? qRound(obrazek.width()) : 0;
    FPuvodniVyska = FVObrazku ? qRound(obrazek.height()) : 0;
    if (FVObrazku) {
        if (FSrc.contains(QLatin1String("obr.php"), Qt::CaseInsensitive)) {
            FDruhObrazku = dkObrazekSystem;
            FIdObjektuObrazku = IdZa(FSrc, QStringLiteral("Id="));
        } else {
            FDruhObrazku = dkObrazekInternet;
        }
    }
    FSirka->setText(QString::number(FPuvodniSirka));
    FVyska->setText(QString::number(FPuvodniVyska));
}

void TFormEditHtmlLink::NaplnDruhy(int druh)
{
    const bool web = FRezim == 2;
    const bool vyber = !FEditor->IsSelectionEmpty();
    // Clearing and filling the list changes its current index, which would run ZmenaDruhu on a
    // half-filled list. Signals stay blocked to the end of the method, so ZmenaDruhu is called by
    // hand there.
    const QSignalBlocker blokace(FTyp);
    FTyp->clear();
    const auto pridej = [this](int kind) { FTyp->addItem(QString::fromUtf8(TextyDruhu[kind]), kind); };
    // A link needs selected text or an existing link to work on. The picture branch below covers
    // an empty selection, so at least one of the two adds a kind and index 0 exists.
    if (vyber || FVOdkazu) {
        pridej(dkInternet);
        pridej(dkEmail);
        // Outside mode 2 the object kind is offered just to keep an existing object link editable.
        if (web || FDruhOdkazu == dkObjekt)
            pridej(dkObjekt);
    }
    if (FVObrazku || !vyber) {
        pridej(dkObrazekInternet);
        if (web || FDruhObrazku == dkObrazekSystem)
            pridej(dkObrazekSystem);
    }
    // With the cursor in plain text, no selection and no link, 0 becomes 2 and the dialog opens
    // for inserting a picture.
    if (druh == 0)
        druh = vyber || FVOdkazu ? 1 : 2;
    // With nothing of the asked kind to work on, the dialog opens on what it offers.
    const int index = FTyp->findData(druh == 1 ? FDruhOdkazu : FDruhObrazku);
    // Asking for a link (1) with neither selection nor link finds no link kind: findData gives -1
    // and the first picture kind is shown.
    FTyp->setCurrentIndex(index >= 0 ? index : 0);
    for (QComboBox* jednotka : {FJednotkaSirky, FJednotkaVysky}) {
        jednotka->clear();
        // The rich-text engine sizes pictures in pixels only.
        jednotka->addItem(QStringLiteral("px"), QStringLiteral("PX"));
    }
    ZmenaDruhu();
}

void TFormEditHtmlLink::ZmenaDruhu()
{
    const int druh = Druh();
    const bool objekt = druh == dkObjekt || druh == dkObrazekSystem;
    const bool odkaz = druh >= 0 && druh <= dkObjekt;
    FObjekt->setVisible(objekt);
    FAdresa->setVisible(!objekt);
    FGBHrefProperties->setVisible(odkaz);
    FGBImageProperties->setVisible(druh >= dkObrazekInternet);
    {
        // Keeps setText from running ObnovOk before the object field has been set for the new
        // kind; one call at the end covers it all.
        const QSignalBlocker blokace(FAdresa);
        switch (druh) {
        case dkInternet:
            FAdresa->setText(SeSchematem(FDruhOdkazu == dkInternet ? FHref : QString(), QStringLiteral("http://")));
            break;
        case dkEmail:
            FAdresa->setText(SeSchematem(FDruhOdkazu == dkEmail ? FHref : QString(), QStringLiteral("mailto:")));
            break;
        case dkObrazekInternet:
            // A portal picture's path is not offered as an internet address; the field starts from
            // the bare scheme instead.
            FAdresa->setText(
                SeSchematem(FDruhObrazku == dkObrazekSystem ? QString() : FSrc, QStringLiteral("http://")));
            break;
        default:
            break;
        }
    }
    if (druh == dkObjekt)
        FObjekt->SetIdObjektu(FIdObjektuOdkazu);
    else if (druh == dkObrazekSystem)
        FObjekt->SetIdObjektu(FIdObjektuObrazku);
    adjustSize();
    ObnovOk();
}

// Enables OK when the target is complete and something differs from what was loaded, and shows
// "Zrušit odkaz" when there is something of the chosen kind to remove. It relies on the original
// values set by NactiVyber.
void TFormEditHtmlLink::ObnovOk()
{
    const int druh = Druh();
    const QString adresa = FAdresa->text().trimmed();
    const QString id = FObjekt->IdObjektu();
    const bool detaily = FNazev->text() != FPuvodniNazev || FTitulek->text() != FPuvodniTitulek
                         || FNoveOkno->isChecked() != FPuvodniNoveOkno;
    const int sirka = FSirka->text().toInt();
    const int vyska = FVyska->text().toInt();
    const bool velikost = sirka != FPuvodniSirka || vyska != FPuvodniVyska;
    bool ok = false;
    bool zrusit = false;
    switch (druh) {
    case dkInternet:
    case dkEmail: {
        const QString schema = druh == dkInternet ? QStringLiteral("http://") : QStringLiteral("mailto:");
        ok = !JenSchema(adresa, schema) && (detaily || FDruhOdkazu != druh || adresa != FHref);
        // After a switch to another kind the button disappears, since the existing link is not of
        // that kind.
        zrusit = FVOdkazu && FDruhOdkazu == druh;
        break;
    }
    case dkObjekt:
        ok = !id.isEmpty() && (detaily || FDruhOdkazu != druh || id != FIdObjektuOdkazu);
        zrusit = FVOdkazu && FDruhOdkazu == druh;
        break;
    case dkObrazekInternet:
        // An empty size field reads as 0 and so blocks OK as a typed zero does.
        ok = !JenSchema(adresa, QStringLiteral("http://")) && sirka != 0 && vyska != 0
             && (velikost || FDruhObrazku == dkObrazekSystem || adresa != FSrc);
        zrusit = FVObrazku && FDruhObrazku == druh;
        break;
    case dkObrazekSystem:
        ok = !id.isEmpty() && sirka != 0 && vyska != 0
             && (velikost || FDruhObrazku == dkObrazekInternet || id != FIdObjektuObrazku);
        zrusit = FVObrazku && FDruhObrazku == druh;
        break;
    default:
        break;
    }
    FOk->setEnabled(ok);
    FZrusit->setVisible(zrusit);
}

// Tries the link at the selection first and creates one over selected text if that reports
// failure. The editor is then asked again whether a link is there; the warning appears only when
// an address was to be set, so a removal that finds nothing stays silent.
void TFormEditHtmlLink::ZapisOdkaz()
{
    const QString adresa = Adresa();
    if (!FEditor->SetOdkazVyberu(adresa)) {
        if (!adresa.isEmpty() && !FEditor->IsSelectionEmpty())
            FEditor->CreateLink(adresa);
        if (FEditor->OdkazVyberu().isEmpty()) {
            if (!adresa.isEmpty())
                TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nepodařilo se detekovat element pro tvorbu odkazu"));
            return;
        }
    }
    // The link has been removed, so there is nothing left to carry attributes.
    if (adresa.isEmpty())
        return;
    // Attributes are set under the new address, so they must come after the link has taken it. An
    // unticked box passes an empty target.
    FEditor->SetAtributOdkazu(adresa, QStringLiteral("target"),
                              FNoveOkno->isChecked() ? QStringLiteral("_blank") : QString());
    FEditor->SetAtributOdkazu(adresa, QStringLiteral("name"), FNazev->text());
    FEditor->SetAtributOdkazu(adresa, QStringLiteral("title"), FTitulek->text());
}

void TFormEditHtmlLink::ZapisObrazek()
{
    const QString adresa = Adresa();
    QTextImageFormat obrazek;
    if (!FEditor->ObrazekVyberu(&obrazek)) {
        // With no picture at the selection, one is inserted and its format read back, so that the
        // name and sizes below apply to the new picture. The tests run left to right: an empty
        // address inserts nothing.
        if (adresa.isEmpty() || !FEditor->VlozObrazek(adresa) || !FEditor->ObrazekVyberu(&obrazek))
            return;
    } else if (adresa.isEmpty()) {
        // "Zrušit odkaz" on a picture takes the picture away: an image
        // without an address shows nothing.
        QTextCursor kurzor = FEditor->textCursor();
        // A picture takes up one character in the document, so without a selection the cursor is
        // extended by one character to cover it.
        if (!kurzor.hasSelection())
            kurzor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        kurzor.removeSelectedText();
        return;
    }
    // The format read from the editor is altered rather than built anew, so properties not set
    // here are carried over.
    obrazek.setName(adresa);
    // A size that reads as 0 leaves the picture's present width as it is; the height below follows
    // the same rule.
    if (const int sirka = FSirka->text().toInt(); sirka > 0)
        obrazek.setWidth(sirka);
    if (const int vyska = FVyska->text().toInt(); vyska > 0)
        obrazek.setHeight(vyska);
    FEditor->SetObrazekVyberu(obrazek);
}
