/*
 * Turns a file extension into a description, a large and a small icon and an editor kind, using
 * Qt's MIME database and icon theme, and remembers the answer. A lookup goes through DejIndex,
 * which searches the stored entries and on a miss lets NactiDocInfo ask the desktop and
 * PridejZaznam append the result. The index it returns is the key to the other getters: it
 * addresses the entry and the large icon directly, and the small icon after the base offset is
 * added. NastavSeznamIkon has to come first, because without a small-icon list DejIndex answers 0
 * and stores nothing.
 */
#include "app/shell/start/KDocInfoCache.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "platform/widgets/TCustomImageList.h"

#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <iterator>

namespace {

// Pripona is compared exactly with the lower-cased extension, so a new row needs lower-case
// letters and no dot.
struct TDruhPripony {
    const char* Pripona;
    quint8 Druh;
};

// Kinds other than the default one; "xml" and "fo" depend on the XML parser.
const TDruhPripony DruhyPripon[] = {
    {"rtf", deRtf},        {"gif", deWebProhlizec},    {"xsd", deWebProhlizec},  {"lnk", deZastupce},
    {"url", deInternetovyOdkaz}, {"txt", deProstyText}, {"ini", deProstyText}, {"sql", deSql},
    {"htm", deHtmlEditor}, {"html", deHtmlEditor},
};

// The perceived types in the order of their numbers (1 to 6).
const char* const PerceivedTypes[] = {"image", "text", "audio", "video", "compressed", "system"};

// MIME types whose own kind and everything derived from them the desktop
// perceives as archives or as parts of the system.
const char* const KomprimovaneTypy[] = {"application/zip", "application/gzip", "application/x-tar",
                                        "application/x-7z-compressed", "application/vnd.rar", "application/x-bzip2",
                                        "application/x-xz", "application/zstd"};
const char* const SystemoveTypy[] = {"application/x-sharedlib", "application/x-executable",
                                     "application/x-msdownload", "application/x-ms-dos-executable"};

// QMimeType::inherits is true for the named type itself as well as for its descendants, so a
// format the database derives from application/zip counts as compressed too.
bool DediZ(const QMimeType& typ, const char* const* zacatek, const char* const* konec)
{
    return std::any_of(zacatek, konec, [&](const char* nazev) { return typ.inherits(QString::fromLatin1(nazev)); });
}

QString PerceivedType(const QMimeType& typ)
{
    const QString nazev = typ.name();
    if (nazev.startsWith(QLatin1String("image/")))
        return QStringLiteral("image");
    if (nazev.startsWith(QLatin1String("audio/")))
        return QStringLiteral("audio");
    if (nazev.startsWith(QLatin1String("video/")))
        return QStringLiteral("video");
    if (DediZ(typ, std::begin(KomprimovaneTypy), std::end(KomprimovaneTypy)))
        return QStringLiteral("compressed");
    if (DediZ(typ, std::begin(SystemoveTypy), std::end(SystemoveTypy)))
        return QStringLiteral("system");
    // Text is tested last because many types descend from text/plain. An SVG file, for instance,
    // is XML and so also text, but its "image/" prefix has already made it an image above.
    if (nazev.startsWith(QLatin1String("text/")) || typ.inherits(QStringLiteral("text/plain")))
        return QStringLiteral("text");
    return QString();
}

// The theme's generic document, or a plain sheet where there is no theme.
QIcon ObecnaIkonaDokumentu()
{
    const QIcon tema = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    if (!tema.isNull())
        return tema;
    QPixmap list(32, 32);
    list.fill(Qt::transparent);
    QPainter p(&list);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(6, 2), QPoint(20, 2), QPoint(26, 8), QPoint(26, 29), QPoint(6, 29)}));
    p.drawPolyline(QPolygon({QPoint(20, 2), QPoint(20, 8), QPoint(26, 8)}));
    return QIcon(list);
}

} // namespace

// The result speaks of the icon alone. On false the type name and perceived type may still have
// been filled, and DejIndex uses them.
bool NactiDocInfo(const QString& pripona, DOCINFO& info)
{
    info.NazevTypu.clear();
    if (pripona.isEmpty() || info.Pozadavky == 0)
        return false;
    // The file "x.pdf" need not exist for the extension "pdf": MatchExtension looks at the name
    // and does not open the file.
    const QMimeType typ =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + pripona, QMimeDatabase::MatchExtension);
    // The default type, application/octet-stream, is what the database gives for an unknown
    // extension, so it counts as not found.
    if (!typ.isValid() || typ.isDefault())
        return false;
    info.PerceivedType = PerceivedType(typ);
    if (info.Pozadavky & DI_NAZEV_TYPU)
        info.NazevTypu = typ.comment();
    if (!(info.Pozadavky & DI_IKONA))
        return false;
    // The specific icon is tried before the generic one, for a PDF "application-pdf" before a
    // general document icon. NazevIkony keeps the name that the theme really had.
    for (const QString& nazev : {typ.iconName(), typ.genericIconName()}) {
        const QIcon ikona = QIcon::fromTheme(nazev);
        if (!ikona.isNull()) {
            info.NazevIkony = nazev;
            info.Ikona = ikona;
            return true;
        }
    }
    return false;
}

TDocInfoCache::TDocInfoCache() : FVelkeIkony(std::make_unique<TCustomImageList>(QSize(32, 32)))
{
    // Entry 0 has the empty extension and exists before its icons do; NastavSeznamIkon adds those.
    FZaznamy.push_back(TZaznam{QString(), QString(), true, deVychozi, 0});
}

// Defined here, where TCustomImageList is a complete type; the header just declares it, and
// unique_ptr needs the full type to delete the list.
TDocInfoCache::~TDocInfoCache() = default;

// The list is borrowed, not owned, and must outlive its use here. Null or the list already in use
// changes nothing, so a repeated call does not move the offset.
void TDocInfoCache::NastavSeznamIkon(TCustomImageList* seznam)
{
    if (!seznam || seznam == FMaleIkony)
        return;
    FMaleIkony = seznam;
    // The count is read before the generic icon is added, so that icon lands exactly on the
    // offset. With 40 icons already in the list the offset is 40, and entry 3 has its small icon
    // at 43.
    SetPrvniIkonaDokumentu(seznam->Count());
    const QIcon obecna = ObecnaIkonaDokumentu();
    FVelkeIkony->Add(obecna);
    FMaleIkony->Add(obecna);
}

int TDocInfoCache::DejIndex(const QString& pripona)
{
    if (pripona.isEmpty() || !FMaleIkony)
        return 0;
    const QString mala = pripona.toLower();
    if (const int index = NajdiPriponu(mala); index >= 0)
        return index;
    DOCINFO info;
    info.Pozadavky = DI_IKONA | DI_NAZEV_TYPU;
    // The result is ignored on purpose: an extension without an icon, or an unknown one, is stored
    // as well and gets the generic icon, so the desktop is not asked about it again.
    NactiDocInfo(mala, info);
    return PridejZaznam(mala, info);
}

int TDocInfoCache::DejIndexPripony(const QString& pripona)
{
    // Tells "not ready yet" (-1) apart from "no known type" (0), which DejIndex alone would both
    // report as 0.
    return FMaleIkony ? DejIndex(pripona) : -1;
}

// An exact, case-sensitive search: the caller lower-cases first, as DejIndex does. An empty
// extension finds entry 0.
int TDocInfoCache::NajdiPriponu(const QString& pripona) const
{
    for (size_t i = 0; i < FZaznamy.size(); ++i)
        if (FZaznamy[i].Pripona == pripona)
            return int(i);
    return -1;
}

// Does not look for an existing entry of the same extension; DejIndex has done so before calling.
int TDocInfoCache::PridejZaznam(const QString& pripona, const DOCINFO& info)
{
    TZaznam zaznam;
    zaznam.Pripona = pripona;
    const QString perceived = info.PerceivedType.toLower();
    // The stored number is the position plus one, so "text" at position 1 becomes 2, the value
    // DejDruhEditoru tests. An unlisted or empty name leaves 0.
    for (size_t i = 0; i < std::size(PerceivedTypes); ++i)
        if (perceived == QLatin1String(PerceivedTypes[i]))
            zaznam.PerceivedType = quint8(i + 1);
    // Every entry adds one icon to each list, so that the lists stay aligned
    // with the entries.
    if (!info.Ikona.isNull()) {
        FVelkeIkony->Add(info.Ikona);
        if (FMaleIkony)
            FMaleIkony->Add(info.Ikona);
    } else {
        // The generic icon is copied from entry 0's place in each list: index 0 in the large one,
        // the base offset in the small one.
        zaznam.ObecnaIkona = true;
        FVelkeIkony->Add(FVelkeIkony->Icon(0));
        if (FMaleIkony)
            FMaleIkony->Add(FMaleIkony->Icon(PrvniIkonaDokumentu()));
    }
    zaznam.Druh = quint8(DruhPodlePripony(pripona));
    // Without a name from the desktop the description is made from the extension: "xyz" gives
    // "Soubor XYZ".
    zaznam.Popis = info.NazevTypu.isEmpty() ? QStringLiteral("Soubor ") + pripona.toUpper() : info.NazevTypu;
    FZaznamy.push_back(zaznam);
    return int(FZaznamy.size()) - 1;
}

// The pointer goes into the vector, so it must not be kept across PridejZaznam, which may move the
// entries.
const TDocInfoCache::TZaznam* TDocInfoCache::Zaznam(int index) const
{
    return index >= 0 && index < int(FZaznamy.size()) ? &FZaznamy[size_t(index)] : nullptr;
}

QIcon TDocInfoCache::DejVelkouIkonu(int index) const
{
    return Zaznam(index) ? FVelkeIkony->Icon(index) : QIcon();
}

QIcon TDocInfoCache::DejMalouIkonu(int index) const
{
    return Zaznam(index) && FMaleIkony ? FMaleIkony->Icon(PrvniIkonaDokumentu() + index) : QIcon();
}

QString TDocInfoCache::DejPopis(int index) const
{
    const TZaznam* z = Zaznam(index);
    return z ? z->Popis : QString();
}

bool TDocInfoCache::MaObecnouIkonu(int index) const
{
    const TZaznam* z = Zaznam(index);
    return z && z->ObecnaIkona;
}

int TDocInfoCache::DejDruhEditoru(int index) const
{
    const TZaznam* z = Zaznam(index);
    if (!z)
        return deVychozi;
    constexpr quint8 PerceivedText = 2;
    // A "log" file has no row of its own, so its kind is the default, and its text type turns that
    // into deProstyText. "htm" is text as well but keeps deHtmlEditor, because its kind is not the
    // default.
    return z->Druh == deVychozi && z->PerceivedType == PerceivedText ? int(deProstyText) : int(z->Druh);
}

int TDocInfoCache::DruhPodlePripony(const QString& pripona) const
{
    // The answer is stored with the entry when it is added, so a later change in the parser's
    // availability does not reach extensions already cached.
    if (pripona == QLatin1String("xml") || pripona == QLatin1String("fo"))
        return XmlEditorDostupny() ? deXmlFormular : deWebProhlizec;
    for (const TDruhPripony& d : DruhyPripon)
        if (pripona == QLatin1String(d.Pripona))
            return d.Druh;
    return deVychozi;
}

bool TDocInfoCache::XmlEditorDostupny() const
{
    return JeXMLParserDostupny();
}
