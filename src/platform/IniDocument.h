#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The text of an ini file held as sections of lines, shared by the ini-file
// classes and the registry store. Section and key names compare ignoring
// case; the order of sections and keys, comments and blank lines survive a
// round trip. Lines before the first section and lines without '=' are kept
// as they are but hold no values. A section named twice is merged into the
// first one. Blanks around keys and values are not part of them. A byte
// order mark at the start is no part of the first line.
class IniDocument {
public:
    void SetText(const QString& text);
    QString Text() const;
    void Clear()
    {
        FSections.clear();
        FBom = false;
    }

    bool SectionExists(const QString& section) const;
    QStringList SectionNames() const;
    QStringList KeyNames(const QString& section) const;
    // The section's "key=value" lines in order.
    QStringList SectionValues(const QString& section) const;
    std::optional<QString> Value(const QString& section, const QString& key) const;

    // Adds the section at the end and the key at the section's end when new.
    void SetValue(const QString& section, const QString& key, const QString& value);
    void AddSection(const QString& section);
    bool DeleteKey(const QString& section, const QString& key);
    bool EraseSection(const QString& section);

    // Reads a UTF-8 file (a missing file gives an empty document); false when
    // the file exists but cannot be read.
    bool LoadFromFile(const QString& fileName);
    // Replaces the file atomically, creating its folder; false on failure.
    bool SaveToFile(const QString& fileName) const;

private:
    struct Line {
        bool isValue = false; // false for comments, blank and other lines
        QString key;
        QString value;
        QString raw; // the line as read, for lines that are not values
    };
    struct Section {
        QString name;
        bool hasHeader = true;
        std::vector<Line> lines;
    };

    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    static const Line* FindLine(const Section& section, const QString& key);

    std::vector<Section> FSections;
    // The text began with a byte order mark: it is written again, so that
    // a first line that starts with another one reads back the same.
    bool FBom = false;
};
