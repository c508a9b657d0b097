#include "nonvisual/framework/ExceptLumravia.h"

#include "platform/FormatUtils.h"
#include "platform/data/TField.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int DelkaRoutine = 31;

// A message whose format does not fit its arguments keeps its raw text
// rather than replacing the error being raised by a format error.
QString FormatujZpravu(const QString& msg, const QVariantList& args)
{
    try {
        return Format(msg, args);
    } catch (const EConvertError&) {
        return msg;
    }
}

struct TPopisKomponenty {
    QString Trida = QStringLiteral("TObject");
    QString Jmeno = QStringLiteral("?");
    QString Vlastnik = QStringLiteral("?");
    QString TridaVlastnika = QStringLiteral("?");
    QString Formular = QStringLiteral("?");
};

TPopisKomponenty PopisKomponenty(TObject* component)
{
    TPopisKomponenty popis;
    if (auto* persistent = dynamic_cast<TPersistent*>(component))
        popis.Trida = persistent->ClassName();
    if (auto* c = dynamic_cast<TComponent*>(component)) {
        popis.Jmeno = c->Name();
        if (TComponent* owner = c->Owner()) {
            popis.Vlastnik = owner->Name();
            popis.TridaVlastnika = owner->ClassName();
        }
    }
    return popis;
}

// The context text both exception classes append to their message.
QString TextKontextu(TObject* component, const QString& routine, const QString& comment)
{
    QString text;
    if (component) {
        const TPopisKomponenty p = PopisKomponenty(component);
        text = p.Trida + QLatin1Char('.') + p.Jmeno + QStringLiteral("->") + routine + QStringLiteral("   ")
            + QStringLiteral("Owner = %1 : %2; ParentForm : %3").arg(p.Vlastnik, p.TridaVlastnika, p.Formular);
    } else {
        text = QStringLiteral("Objekt : nil Funkce : ") + routine;
    }
    if (!comment.isEmpty())
        text += CrLf + QStringLiteral("Komentář : ") + comment;
    return text;
}

} // namespace

QString DejTextVaznosti(int vaznost)
{
    switch (vaznost) {
    case kve_0: return QStringLiteral("Žádná");
    case kve_Mala: return QStringLiteral("Nízká");
    case kve_Stredni: return QStringLiteral("Střední");
    case kve_Velka: return QStringLiteral("Velká");
    case kve_Kriticka: return QStringLiteral("Kritická");
    default: return {};
    }
}

TKObjektVyjimky::TKObjektVyjimky(const TKObjektVyjimky& other)
{
    Nastav(other.FObjekt.get());
}

TKObjektVyjimky& TKObjektVyjimky::operator=(const TKObjektVyjimky& other)
{
    if (this != &other) {
        if (other.FObjekt)
            Nastav(other.FObjekt.get());
        else
            FObjekt.reset();
    }
    return *this;
}

TKObjektVyjimky::~TKObjektVyjimky() = default;

TKBaseDatObjekt& TKObjektVyjimky::Dej() const
{
    if (!FObjekt)
        FObjekt = std::make_unique<TKBaseDatObjekt>();
    return *FObjekt;
}

void TKObjektVyjimky::Nastav(const TKBaseDatObjekt* objekt)
{
    if (objekt)
        Dej().Assign(objekt);
    else
        Dej().Clear();
}

ExceptLumravia::ExceptLumravia(const QString& msg, const QVariantList& args, kve_Vaznost vaznost,
                               TObject* component, const QString& routine, const QString& exCode,
                               const QString& idObjct, const TKBaseDatObjekt* objekt)
    : Exception(QString()), FVaznost(vaznost), FIdObjct(idObjct), FExCode(exCode), FRoutineName(routine),
      FSubSys(QStringLiteral("KDE"))
{
    NastavObjekt(objekt);
    DoplnKontextVyjimky(*this, component, routine, QString());
    if (FExCode == QLatin1String("*DLG*")) {
        FResp = FVaznost;
        FMsgStd = FormatujZpravu(msg, args);
        return;
    }
    NactiStandardniText(FormatujZpravu(msg, args));
}

ExceptLumravia::ExceptLumravia(const QString& message) : Exception(message) {}

ExceptLumravia::~ExceptLumravia() = default;

void ExceptLumravia::SetRoutine(const QString& routine)
{
    FRoutine = routine.left(DelkaRoutine);
}

void ExceptLumravia::NactiStandardniText(const QString&)
{
    // Without a connected session the server's text cannot be had, and the
    // caller's text is not kept either.
    FResp = kve_Stredni;
    FMsgStd = QStringLiteral("??? Popis chyby v této fázi nelze zjistit ???");
}

ELumraValidValue::ELumraValidValue(const QString& message, TField* field) : ExceptLumravia(message)
{
    SetField(field);
}

ELumraValidValue::~ELumraValidValue() = default;

TField* ELumraValidValue::Field() const
{
    return static_cast<TField*>(FField.data());
}

void ELumraValidValue::SetField(TField* field)
{
    FField = field;
}

ELumraSQLException::ELumraSQLException(const TSQLQuovaError& error) : ESQLQuovaException(error) {}

ELumraSQLException::~ELumraSQLException() = default;

void ELumraSQLException::AfterCreate()
{
    ESQLQuovaException::AfterCreate();
    FValue = GetErrorSuppl();
}

void ELumraSQLException::SetRoutine(const QString& routine)
{
    FRoutine = routine.left(DelkaRoutine);
}

TKBaseDatObjekt& DejDatObjektVyjimky(const ExceptLumravia& e)
{
    return e.Objekt();
}

TKBaseDatObjekt& DejDatObjektSQLVyjimky(const ELumraSQLException& e)
{
    return e.Objekt();
}

void NastavObjektVyjimky(ExceptLumravia& e, const TKBaseDatObjekt* objekt)
{
    e.NastavObjekt(objekt);
}

void NastavObjektVyjimky(ELumraSQLException& e, const TKBaseDatObjekt* objekt)
{
    e.NastavObjekt(objekt);
}

void DoplnKontextVyjimky(ExceptLumravia& e, TObject* component, const QString& routine,
                         const QString& comment)
{
    e.SetRoutine(routine);
    if (auto* c = dynamic_cast<TComponent*>(component))
        e.SetComponent(c);
    QString message = e.Message();
    if (!message.isEmpty())
        message += CrLf;
    e.SetMessage(message + TextKontextu(component, routine, comment));
}

void DoplnKontextSQLVyjimky(ELumraSQLException& e, TObject* component, const QString& routine,
                            const QString& comment)
{
    e.SetRoutine(routine);
    e.SetMessage(e.Message() + CrLf + TextKontextu(component, routine, comment));
}

void DoplnKontext(std::exception& e, TObject* component, const QString& routine, const QString& comment)
{
    if (auto* lumra = dynamic_cast<ExceptLumravia*>(&e)) {
        DoplnKontextVyjimky(*lumra, component, routine, comment);
        return;
    }
    if (auto* sql = dynamic_cast<ELumraSQLException*>(&e)) {
        DoplnKontextSQLVyjimky(*sql, component, routine, comment);
        return;
    }
    auto* other = dynamic_cast<Exception*>(&e);
    if (!other)
        return;
    QString text;
    if (component)
        text = QStringLiteral("Objekt : ") + PopisKomponenty(component).Trida;
    if (!routine.isEmpty())
        text += QStringLiteral("Procedura : ") + routine;
    if (!comment.isEmpty())
        text += CrLf + comment;
    text = text.trimmed();
    if (!text.isEmpty())
        other->SetMessage(other->Message() + CrLf + text);
}

QString DejTextVyjimky(const std::exception& e)
{
    if (auto* lumra = dynamic_cast<const ExceptLumravia*>(&e))
        return lumra->MsgStd() + CrLf + CrLf + lumra->Message();
    if (auto* sql = dynamic_cast<const ELumraSQLException*>(&e))
        return sql->MsgStd() + CrLf + CrLf + sql->Message();
    if (auto* other = dynamic_cast<const Exception*>(&e))
        return other->Message();
    return QString::fromUtf8(e.what());
}

QString DejZasobnikChybSQL(ESQLQuovaException& e)
{
    QString text;
    for (int level = 0;; ++level) {
        e.SetContextLevel(level);
        if (e.GetContextType() == 0)
            break;
        text += e.GetContextTypeName() + QStringLiteral(": ") + e.GetContextDescription() + CrLf;
    }
    return text.trimmed();
}

quint8 DejZavaznostVyjimky(const ExceptLumravia& e)
{
    return e.Vaznost() != kve_0 ? quint8(e.Vaznost()) : e.Resp();
}

quint8 DejZavaznostSQLVyjimky(const ELumraSQLException& e)
{
    return e.Respect() != 0 ? e.Respect() : e.Resp();
}

QString DejNazevTypuKontextu(ESQLQuovaException& e)
{
    static const char* const nazvy[] = {"EKT_NO",     "EKT_TABLE", "EKT_INDEX",  "EKT_PROCEDURE", "EKT_TRIGGER",
                                        "EKT_SQLSTMT", "EKT_LOCK",  "EKT_COMP", "EKT_RECORD",    "EKT_KEY"};
    const quint8 typ = e.GetContextType();
    if (typ < std::size(nazvy))
        return QString::fromLatin1(nazvy[typ]);
    return QStringLiteral("<neznámý typ kontextu>");
}

QString VyjmiTag(const QString& text, const QString& tag)
{
    const QString otevreni = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString zavreni = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype zacatek = text.indexOf(otevreni);
    const qsizetype konec = text.indexOf(zavreni);
    if (zacatek < 0 || konec < zacatek + otevreni.size())
        return {};
    return text.mid(zacatek + otevreni.size(), konec - zacatek - otevreni.size());
}
