/*
 * Parses ini text into an ordered list of sections, each an ordered list of lines, and writes that
 * list back out as text. Lookups scan from the front and ignore case, so the first match wins when
 * a key repeats. Edits change only this list; the disk is reached through LoadFromFile, which
 * fills it by SetText, and SaveToFile, which writes the result of Text. Pointers from FindSection
 * and FindLine point into the vectors and hold only until the next insertion or removal there.
 */
#include "platform/IniDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[name]" with the brackets as the first and last non-blank characters.
std::optional<QString> SectionHeader(QStringView line)
{
    // " [ Main ] " gives "Main" and "[]" a header with an empty name, while "[a] ; note" is no
    // header and stays an ordinary line of the current section.
    const QStringView trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed().toString();
    return std::nullopt;
}

bool IsComment(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// The lines of a text broken at CR LF, CR or LF; a break at the end ends
// the last line. Read by hand and as views into the text: the text is read
// again for every read of a store, and a regular expression, then a copy
// of every line, took most of the time.
QList<QStringView> Lines(QStringView text)
{
    // The views point into the caller's text, which must outlive the list.
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Only text after the last break makes one more line: "a\n" is one line, not two, so writing
    // and reading again adds no blank lines.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace

void IniDocument::SetText(const QString& text)
{
    FSections.clear();
    QStringView body = text;
    FBom = body.startsWith(QChar(0xFEFF));
    if (FBom)
        body = body.mid(1);

    // Points into FSections, where push_back may move the elements; it is therefore set anew after
    // each one.
    Section* current = nullptr;
    for (const QStringView line : Lines(body)) {
        if (const auto header = SectionHeader(line)) {
            current = FindSection(*header);
            if (!current) {
                FSections.push_back(Section{*header, true, {}});
                current = &FSections.back();
            }
            continue;
        }
        // Lines ahead of the first header go to a section without one, which can only be the first
        // element. Lookups skip it, so an "a=1" there stays plain text.
        if (!current) {
            FSections.push_back(Section{QString(), false, {}});
            current = &FSections.back();
        }
        // Split at the first '=': "a = b=c" gives the key "a" and the value "b=c", and is written
        // back as "a=b=c".
        const qsizetype eq = line.indexOf(u'=');
        if (current->hasHeader && eq >= 0 && !IsComment(line))
            current->lines.push_back(
                Line{true, line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString(), QString()});
        else
            current->lines.push_back(Line{false, QString(), QString(), line.toString()});
    }
}

QString IniDocument::Text() const
{
    // Sized first: the store writes its whole text on every change.
    qsizetype size = 0;
    // The 3 stands for both brackets and the line feed, the 1 for each line's own feed; the extra
    // one in reserve is for the byte order mark.
    for (const Section& section : FSections) {
        size += section.hasHeader ? section.name.size() + 3 : 0;
        for (const Line& line : section.lines)
            size += (line.isValue ? line.key.size() + 1 + line.value.size() : line.raw.size()) + 1;
    }
    QString text;
    text.reserve(size + 1);
    if (FBom)
        text.append(QChar(0xFEFF));
    for (const Section& section : FSections) {
        if (section.hasHeader)
            text.append(u'[').append(section.name).append(QLatin1String("]\n"));
        for (const Line& line : section.lines) {
            if (line.isValue)
                text.append(line.key).append(u'=').append(line.value);
            else
                text.append(line.raw);
            // Text read with CR LF comes out with LF alone, and a last line without a break gains
            // one.
            text.append(u'\n');
        }
    }
    return text;
}

const IniDocument::Section* IniDocument::FindSection(const QString& name) const
{
    const auto it = std::find_if(FSections.begin(), FSections.end(), [&](const Section& s) {
        return s.hasHeader && SameName(s.name, name);
    });
    return it == FSections.end() ? nullptr : &*it;
}

IniDocument::Section* IniDocument::FindSection(const QString& name)
{
    // std::as_const picks the const overload; without it this function would call itself
    // endlessly.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const IniDocument::Line* IniDocument::FindLine(const Section& section, const QString& key)
{
    // Lines that are not values have an empty key, so without the isValue test a search for an
    // empty key would hit a comment.
    const auto it = std::find_if(section.lines.begin(), section.lines.end(), [&](const Line& l) {
        return l.isValue && SameName(l.key, key);
    });
    return it == section.lines.end() ? nullptr : &*it;
}

bool IniDocument::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

QStringList IniDocument::SectionNames() const
{
    QStringList names;
    for (const Section& section : FSections)
        if (section.hasHeader)
            names << section.name;
    return names;
}

QStringList IniDocument::KeyNames(const QString& section) const
{
    QStringList names;
    if (const Section* s = FindSection(section))
        for (const Line& line : s->lines)
            if (line.isValue)
                names << line.key;
    return names;
}

QStringList IniDocument::SectionValues(const QString& section) const
{
    QStringList values;
    if (const Section* s = FindSection(section))
        for (const Line& line : s->lines)
            if (line.isValue)
                values << line.key + u'=' + line.value;
    return values;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const
{
    // A missing key gives nullopt, but "a=" gives an empty string, so callers can tell the two
    // apart.
    const Section* s = FindSection(section);
    const Line* line = s ? FindLine(*s, key) : nullptr;
    return line ? std::optional<QString>(line->value) : std::nullopt;
}

void IniDocument::AddSection(const QString& section)
{
    if (FindSection(section))
        return;
    // A blank line sets a new section apart from the one before it.
    if (!FSections.empty()) {
        auto& lines = FSections.back().lines;
        if (lines.empty() || lines.back().isValue || !lines.back().raw.trimmed().isEmpty())
            lines.push_back(Line{false, QString(), QString(), QString()});
    }
    FSections.push_back(Section{section, true, {}});
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    AddSection(section);
    // Looked up only after AddSection, which guarantees a match and may have moved the sections.
    Section* s = FindSection(section);
    if (auto* line = const_cast<Line*>(FindLine(*s, key))) {
        line->value = value;
        return;
    }
    // New keys go after the last key, ahead of trailing blank lines or
    // comments that separate this section from the next one.
    auto pos = s->lines.end();
    // With the lines "a=1", "; note" and a blank one, the new key lands at index 1. In a section
    // without keys it goes to the very top, ahead of any comments.
    while (pos != s->lines.begin() && !std::prev(pos)->isValue)
        --pos;
    s->lines.insert(pos, Line{true, key, value, QString()});
}

bool IniDocument::DeleteKey(const QString& section, const QString& key)
{
    Section* s = FindSection(section);
    if (!s)
        return false;
    const Line* line = FindLine(*s, key);
    if (!line)
        return false;
    // Only the first match goes; a later line with the same key then becomes the one that Value
    // finds.
    s->lines.erase(s->lines.begin() + (line - s->lines.data()));
    return true;
}

bool IniDocument::EraseSection(const QString& section)
{
    const Section* s = FindSection(section);
    if (!s)
        return false;
    FSections.erase(FSections.begin() + (s - FSections.data()));
    return true;
}

bool IniDocument::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.exists()) {
        Clear();
        return true;
    }
    // Read in one piece, without the device's buffer.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    SetText(QString::fromUtf8(file.readAll()));
    return true;
}

bool IniDocument::SaveToFile(const QString& fileName) const
{
    // The folder must exist before the open, because QSaveFile creates its temporary file there.
    const QString dir = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(dir))
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = Text().toUtf8();
    // The commit runs only when all bytes were accepted; otherwise the temporary file is dropped
    // and the old file stays as it was.
    return file.write(data) == data.size() && file.commit();
}
