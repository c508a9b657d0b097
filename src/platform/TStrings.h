#pragma once

#include "platform/TPersistent.h"

#include <QChar>
#include <QString>
#include <QStringList>

// How a list of lines is stored in a file.
enum class TTextEncoding { Utf8, Windows1250 };

// A list of lines, each with an optional object, as the class library knows
// it: name=value access, comma-separated and delimited text, line text, and
// files. Descendants store the lines; they may fill themselves when Get,
// GetCount or GetObject is first called, since every reading goes through
// those three.
class TStrings : public TPersistent {
public:
    ~TStrings() override;

    int Count() const { return GetCount(); }
    QString Strings(int index) const { return Get(index); }
    void SetStrings(int index, const QString& value) { Put(index, value); }
    TObject* Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, TObject* value) { PutObject(index, value); }

    // "name=value" lines: the name is the text before the first separator,
    // empty for a line without one.
    QString Names(int index) const;
    QString Values(const QString& name) const;
    // An empty value deletes the line; a new name adds a line.
    void SetValues(const QString& name, const QString& value);
    QString ValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const QString& value);
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar value) { FNameValueSeparator = value; }

    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar value) { FDelimiter = value; }
    QChar QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(QChar value) { FQuoteChar = value; }
    // Without a strict delimiter, blanks and control characters separate
    // items too and are skipped around them.
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool value) { FStrictDelimiter = value; }
    QString DelimitedText() const;
    void SetDelimitedText(const QString& value);
    // DelimitedText with ',' and '"' and without a strict delimiter.
    QString CommaText() const;
    void SetCommaText(const QString& value);
    // Every line followed by LineBreak ("\n" unless set, e.g. to "\r\n");
    // reading splits at CR, LF or CRLF whatever LineBreak is.
    QString Text() const;
    void SetText(const QString& value);
    QString LineBreak() const { return FLineBreak; }
    void SetLineBreak(const QString& value) { FLineBreak = value; }
    QStringList ToStringList() const;

    virtual int Add(const QString& s);
    virtual int AddObject(const QString& s, TObject* object);
    void Append(const QString& s) { Add(s); }
    void AddStrings(const TStrings* strings);
    void AddStrings(const QStringList& strings);
    // Clears the list and adds the lines, in one update.
    void AssignStrings(const QStringList& strings);
    void Assign(const TPersistent* source) override;
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    // Runs change between BeginUpdate and EndUpdate, also when it raises.
    template<typename Change>
    void Updating(Change change)
    {
        BeginUpdate();
        try {
            change();
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
    }
    virtual void Clear() = 0;
    virtual void Delete(int index) = 0;
    virtual void Exchange(int index1, int index2);
    virtual int IndexOf(const QString& s) const;
    int IndexOfName(const QString& name) const;
    int IndexOfObject(const TObject* object) const;
    virtual void Insert(int index, const QString& s) = 0;
    virtual void InsertObject(int index, const QString& s, TObject* object);
    virtual void Move(int curIndex, int newIndex);
    bool Equals(const TStrings* strings) const;

    // Raise EFOpenError / EFCreateError when the file cannot be read or
    // written. UTF-8 reading skips a byte-order mark.
    void LoadFromFile(const QString& fileName, TTextEncoding encoding = TTextEncoding::Utf8);
    void SaveToFile(const QString& fileName, TTextEncoding encoding = TTextEncoding::Utf8) const;

protected:
    virtual QString Get(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual TObject* GetObject(int index) const;
    virtual void Put(int index, const QString& s);
    virtual void PutObject(int index, TObject* object);
    // Called when the first BeginUpdate starts and the last EndUpdate ends.
    virtual void SetUpdateState(bool updating);
    // 0 for equal texts, ignoring case unless a descendant says otherwise.
    virtual int CompareStrings(const QString& s1, const QString& s2) const;
    [[noreturn]] static void Error(const QString& message);
    [[noreturn]] static void IndexError(int index);

private:
    QString DelimitedTextWith(QChar delimiter, QChar quote, bool strict) const;
    void SetDelimitedTextWith(const QString& value, QChar delimiter, QChar quote, bool strict);

    int FUpdateCount = 0;
    QChar FNameValueSeparator = u'=';
    QChar FDelimiter = u',';
    QChar FQuoteChar = u'"';
    bool FStrictDelimiter = false;
    QString FLineBreak = QStringLiteral("\n");
};

// The collation lists use: Czech, optionally ignoring case. Negative, zero or
// positive as s1 sorts before, with or after s2.
int CollateText(const QString& s1, const QString& s2, bool caseSensitive);
