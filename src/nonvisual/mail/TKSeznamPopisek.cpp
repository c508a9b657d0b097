/*
 * Builds and stores the ordered list of a mail's attachment labels. Disk files, system objects,
 * stored lines and message parts each fill a new label first and hand it to Pripoj only when it is
 * complete, so a failed addition leaves the list as it was. Loading runs from SetZasilka through
 * NactiZeZasilky and NactiZTextu to NactiZeSeznamu; writing runs from DoSeznamu through DejText to
 * PopiskyToField. Loading a stored mail and adding an object query the database through FSession,
 * while files and lines do without it.
 */
#include "nonvisual/mail/TKSeznamPopisek.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/DB.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Bytes as whole kB, a started one counted.
qint64 VelikostVKb(qint64 bajty)
{
    // A kB is 1000 bytes here: 0 bytes give 0, 1 and 1000 give 1, 1001 gives 2.
    return (bajty + 999) / 1000;
}

// The order of the arguments matters: only a may be the "PART" side and only b the "TEXT-PLAIN"
// side. Letter case is ignored, and both source and name must match.
bool JeCastTextu(const TKPopiskaPrilohy& a, const TKPopiskaPrilohy& b)
{
    return a.Zdroj.toUpper() == QLatin1String("PART") && a.Jmeno.toUpper() == QLatin1String("PART")
        && b.Zdroj.toUpper().startsWith(QLatin1String("TEXT-PLAIN"))
        && b.Jmeno.toUpper().startsWith(QLatin1String("TEXT-PLAIN"));
}

} // namespace

// The index must lie between 0 and Count() - 1, as erase does not check it. The label is destroyed
// and later ones move down by one; the others keep their addresses, since the vector holds
// pointers.
void TKSeznamPopisek::Smaz(int index)
{
    FPopisky.erase(FPopisky.begin() + index);
}

// Takes over the label and returns its index, which is the last one.
int TKSeznamPopisek::Pripoj(std::unique_ptr<TKPopiskaPrilohy> popiska)
{
    FPopisky.push_back(std::move(popiska));
    return Count() - 1;
}

void TKSeznamPopisek::ChybaSouboru(const QString& text) const
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

int TKSeznamPopisek::PridejSoubor(const QString& cesta, bool kontrolaJmena)
{
    // These three refusals are silent, unlike the later ones. The duplicate test compares the path
    // text exactly.
    if (cesta.isEmpty() || NajdiPodleZdroje(cesta) || !QFileInfo::exists(cesta))
        return -1;
    const QString jmeno = QFileInfo(cesta).fileName();
    const bool zakazany =
        std::any_of(jmeno.begin(), jmeno.end(), [](QChar z) { return TKPopiskaPrilohy::ZakazaneZnaky.contains(z); });
    if (kontrolaJmena && zakazany) {
        ChybaSouboru(QStringLiteral("Nelze přidat soubor\r\n") + jmeno + QStringLiteral("\r\n\r\n")
                     + QStringLiteral("Ve jménu je nějaký nepřípustný znak z množiny ") + TKPopiskaPrilohy::ZakazaneZnaky);
        return -1;
    }
    // The whole path is tested, so a semicolon in a folder name refuses the file too, whatever
    // kontrolaJmena says.
    if (cesta.contains(u';')) {
        ChybaSouboru(QStringLiteral("Nelze přidat soubor\r\n") + cesta + QStringLiteral("\r\n\r\n")
                     + QStringLiteral("Cesta k souboru obsahuje středník, který popis přílohy nepřipouští."));
        return -1;
    }
    // Opening only proves that the file can be read and gives its size; no content is loaded, and
    // the label keeps just the path.
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        ChybaSouboru(QStringLiteral("Soubor %1 nelze načíst.\r\nPravděpodobně je otevřen v jiném programu.").arg(cesta));
        return -1;
    }
    auto popiska = std::make_unique<TKPopiskaPrilohy>();
    popiska->Zdroj = cesta;
    popiska->Jmeno = jmeno;
    popiska->Velikost = VelikostVKb(soubor.size());
    return Pripoj(std::move(popiska));
}

int TKSeznamPopisek::PridejDatObj(const TKBaseDatObjekt& objekt, const QString& idDefExportu)
{
    // An object's ID serves as its source, so the same object is refused a second time even with
    // another export definition.
    if (NajdiPodleZdroje(objekt.Id()))
        return -1;
    try {
        auto popiska = std::make_unique<TKPopiskaPrilohy>();
        popiska->Zdroj = objekt.Id();
        popiska->IdObjektu = objekt.Id();
        popiska->IdDefExportu = idDefExportu;
        // Trimmed so that an extension of blanks counts as empty in the test below.
        popiska->Pripona = FSession->DejSQLStr(QStringLiteral("SET :Result = (SELECT FNM_EXT_DEFPR FROM TDEFPR WHERE "
                                                              "ID_DEFPR = :<IdDefPr)"),
                                               QString(), {SQLArgText(QStringLiteral("IdDefPr"), idDefExportu)})
                               .trimmed();
        // A definition with no extension of its own, or with "*", leaves the choice to the
        // document itself, but only for classes whose code begins with OBDMBE.
        if ((popiska->Pripona.isEmpty() || popiska->Pripona == QLatin1String("*"))
            && objekt.KodTridy().startsWith(QLatin1String("OBDMBE")))
            popiska->Pripona = FSession->DejSQLStr(
                QStringLiteral("SET :Result = (SELECT FILE_EXT_DOKUM FROM TDOKUM WHERE ID_DOKUM = :<IdDokum)"), QString(),
                {SQLArgId(QStringLiteral("IdDokum"), objekt.Id())});
        popiska->Jmeno = objekt.DejNazevSouboru() + u'.' + popiska->Pripona;
        if (objekt.KodTridy() == QLatin1String("OBKOEM"))
            popiska->ContentType = QStringLiteral("MESSAGE/RFC822");
        return Pripoj(std::move(popiska));
    } catch (std::exception& e) {
        // The error ends here as a report and -1, while PridejPrilohu and NactiZeZasilky pass
        // theirs on to the caller.
        ZpracujVyjimku(e, nullptr, QStringLiteral("PridejDatObj"));
        return -1;
    }
}

// There is no duplicate test, so a stored list comes back line for line.
int TKSeznamPopisek::PridejPrilohu(const QString& radek)
{
    auto popiska = std::make_unique<TKPopiskaPrilohy>();
    popiska->ZRadku(radek);
    return Pripoj(std::move(popiska));
}

int TKSeznamPopisek::PridejPrilohu(GMimeObject* part, const QString& idPartu)
{
    auto popiska = std::make_unique<TKPopiskaPrilohy>();
    try {
        popiska->ZMimePartu(part, idPartu, FSession);
    } catch (std::exception& e) {
        // Adds the place to the error and passes it on; Pripoj was not reached, so the list is
        // unchanged.
        DoplnKontext(e, nullptr, QStringLiteral("PridejPrilohu"), QString());
        throw;
    }
    return Pripoj(std::move(popiska));
}

// Returns the first exact match. The list keeps ownership, so the pointer is good only until that
// label is removed by Smaz or Clear.
TKPopiskaPrilohy* TKSeznamPopisek::NajdiPodleZdroje(const QString& zdroj) const
{
    for (const auto& p : FPopisky)
        if (p->Zdroj == zdroj)
            return p.get();
    return nullptr;
}

void TKSeznamPopisek::NactiZeSeznamu(const QStringList& radky, const QString& idZasilky, bool nahradit)
{
    if (nahradit) {
        Clear();
        for (const QString& radek : radky)
            PridejPrilohu(radek);
        // Only replacing takes over the mail ID; a merge ignores idZasilky.
        FIdZasilky = idZasilky;
        return;
    }
    for (const QString& radek : radky) {
        TKPopiskaPrilohy nactena;
        nactena.ZRadku(radek);
        // A line without an object ID has nothing to give, and going on would wipe an ID the label
        // already has.
        if (nactena.IdObjektu.isEmpty())
            continue;
        for (const auto& p : FPopisky)
            if (p->IdPartu == nactena.IdPartu)
                p->IdObjektu = nactena.IdObjektu;
    }
}

void TKSeznamPopisek::NactiZTextu(const QString& text, const QString& idZasilky, bool nahradit)
{
    // Compiled once: a mail's viewer splits its attachment list at every load.
    static const QRegularExpression konecRadku(QStringLiteral("\r\n|\n|\r"));
    // DejText ends its last line with a break as well. Skipping empty parts keeps that from
    // becoming an empty label: "a", CRLF, "b", CRLF gives two lines.
    NactiZeSeznamu(text.split(konecRadku, Qt::SkipEmptyParts), idZasilky, nahradit);
}

void TKSeznamPopisek::SetZasilka(const QString& idZasilky)
{
    FIdZasilky = idZasilky;
    NactiZeZasilky();
}

void TKSeznamPopisek::NactiZeZasilky()
{
    // Cleared before the query, so an empty ID or a failed load leaves no labels of the previous
    // mail.
    Clear();
    if (FIdZasilky.isEmpty())
        return;
    try {
        const QString text = PrvniText(FSession, QStringLiteral("select STRUKT_EMAIL from TEMAIL where ID_EMAIL = :<IdEmail"),
                                       {SQLArgId(QStringLiteral("IdEmail"), FIdZasilky)});
        NactiZTextu(text, FIdZasilky, true);
    } catch (std::exception& e) {
        DoplnKontext(e, nullptr, QStringLiteral("NactiZeZasilky"), QString());
        throw;
    }
}

QString TKSeznamPopisek::DejText() const
{
    QStringList radky;
    DoSeznamu(radky);
    // Every line gets its CRLF, the last included, but an empty list gives an empty text and not a
    // lone CRLF.
    return radky.isEmpty() ? QString() : radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TKSeznamPopisek::DoSeznamu(QStringList& radky) const
{
    // Whatever the caller's list held is dropped.
    radky.clear();
    for (const auto& p : FPopisky)
        radky << p->DejRadek();
}

void TKSeznamPopisek::PopiskyToField(TField& pole) const
{
    // Checked before the text is built: a field without a dataset, or one in a state other than
    // edit or insert, raises and stays unchanged.
    const TDataSet* data = pole.DataSet();
    if (!data || (data->State() != TDataSetState::dsEdit && data->State() != TDataSetState::dsInsert))
        throw ExceptLumravia(QStringLiteral("DataSet %s není editovatelný"), {data ? data->Name() : QString()},
                             kve_Kriticka, nullptr, QStringLiteral("PopiskyToField"), QStringLiteral("*DLG*"));
    pole.SetAsString(DejText());
}

bool TKSeznamPopisek::LisiSe(const TKSeznamPopisek& jiny) const
{
    // Equal counts also make Item(i) valid in both lists in the loop below.
    if (Count() != jiny.Count())
        return true;
    for (int i = 0; i < Count(); ++i) {
        const TKPopiskaPrilohy& a = Item(i);
        const TKPopiskaPrilohy& b = jiny.Item(i);
        if (a.ContentType == b.ContentType && JeCastTextu(a, b))
            continue;
        // Sizes, object IDs and part IDs are not compared, so a difference in them alone does not
        // count.
        if (a.Zdroj != b.Zdroj || a.Jmeno != b.Jmeno || a.ContentType != b.ContentType)
            return true;
    }
    return false;
}
