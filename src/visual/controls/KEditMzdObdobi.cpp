/*
 * Reads a payroll period out of loosely typed text into one integer and shows it back in a uniform
 * form. RozeberText only parses; PotvrdText applies its result to the edit, and the bound edit
 * calls it on entering, leaving and storing, so text and number agree by then if the text is
 * readable. FNacitani and FUpraveno tell text loaded from the field from text the user typed.
 */
#include "visual/controls/KEditMzdObdobi.h"

#include "nonvisual/framework/KUtils.h"
#include "platform/data/TField.h"

#include <QRegularExpression>

namespace {

constexpr int NeomezeneObdobi = 220012;
constexpr int RokPrvni = 1900;

} // namespace

TKEditMzdObdobi::TKEditMzdObdobi(QWidget* parent) : TKEdit(parent) {}

TKMzdObdobi TKEditMzdObdobi::RozeberText(const QString& text)
{
    const QString t = text.toUpper();
    if (t.contains(QLatin1String("START")) || t.startsWith(QLatin1Char('S')))
        return {false, 0, DejTextObdobi(0)};
    if (t.contains(QLatin1String("NEOMEZ")) || t.startsWith(QLatin1Char('N')) || t.startsWith(QLatin1Char('*')))
        return {false, NeomezeneObdobi, DejTextObdobi(NeomezeneObdobi)};
    QString cisla = t;
    cisla.replace(QRegularExpression(QStringLiteral("\\D")), QStringLiteral(" "));
    const QStringList casti = cisla.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool okA = false;
    bool okB = false;
    int a = casti.size() == 2 ? casti[0].toInt(&okA) : 0;
    int b = casti.size() == 2 ? casti[1].toInt(&okB) : 0;
    if (!okA || !okB)
        return {true, 0, text};
    // "2007 5" is turned into 5 and 2007. "2007 13" is not swapped, so the year stays in a and the
    // next test refuses it.
    if (a > RokPrvni && b < 13)
        std::swap(a, b);
    if (a > RokPrvni)
        return {true, 0, text};
    // A month out of range is moved to the nearest one: "13 2007" gives 200712 and "0 7" gives
    // 200701.
    const int mesic = std::clamp(a, 1, 12);
    const int rok = b < 100 ? 2000 + b : b;
    const int obdobi = mesic + rok * 100;
    return {false, obdobi, DejTextObdobi(obdobi)};
}

void TKEditMzdObdobi::SetNrmMzdObdobi(int value)
{
    if (isReadOnly())
        return;
    FObdobi = value;
    setText(DejTextObdobi(value));
}

bool TKEditMzdObdobi::PotvrdText()
{
    const TKMzdObdobi obdobi = RozeberText(text());
    if (obdobi.Chyba)
        return false;
    if (text() != obdobi.Text)
        setText(obdobi.Text);
    FObdobi = obdobi.Cislo;
    return true;
}

bool TKEditMzdObdobi::DoExit()
{
    PotvrdText();
    return TKEdit::DoExit();
}

// ---- bound to a field

TKDBEditMzdObdobi::TKDBEditMzdObdobi(QWidget* parent) : TKEditMzdObdobi(parent)
{
    TFieldDataLink& link = DataLink();
    link.OnDataChange = [this] { NactiPole(); };
    link.OnUpdateData = [this] { UlozPole(); };
    connect(this, &QLineEdit::textEdited, this, [this] { FUpraveno = true; });
}

void TKDBEditMzdObdobi::NactiPole()
{
    if (!Field())
        return;
    FNacitani = true;
    setText(DejTextObdobi(Field()->AsInteger()));
    FNacitani = false;
    FUpraveno = false;
}

void TKDBEditMzdObdobi::UlozPole()
{
    PotvrdText();
    // Null is tested on its own, so a null field is written even when its integer reading equals
    // the held period.
    if (Field()->IsNull() || Field()->AsInteger() != NrmMzdObdobi())
        Field()->SetAsInteger(NrmMzdObdobi());
}

void TKDBEditMzdObdobi::Change()
{
    if (!FNacitani)
        DataLink().Modified();
    TKEditMzdObdobi::Change();
}

void TKDBEditMzdObdobi::DoEnter()
{
    PotvrdText();
    // Back after a refused value, the user's text stays.
    if (!FUpraveno)
        DataLink().Reset();
    TKEditMzdObdobi::DoEnter();
}

bool TKDBEditMzdObdobi::DoExit()
{
    PotvrdText();
    if (!OpoustiEdit(QStringLiteral("TKDBEditMzdObdobi.DoExit")))
        return false;
    DataLink().Reset();
    return TKEdit::DoExit();
}
