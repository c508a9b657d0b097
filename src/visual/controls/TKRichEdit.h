#pragma once

#include <QByteArray>
#include <QTextEdit>

class QPrinter;
class QTextCursor;
class QTextDocument;

// A document as rich text (RTF): the fonts, sizes, colours, bold, italic
// and underline of the characters and the alignment of the paragraphs;
// characters beyond ASCII as Unicode escapes. What RtfNaHtml reads back.
QByteArray DokumentNaRtf(const QTextDocument& dokument);
// Plain text as the body of rich text: the control characters escaped,
// characters beyond ASCII as Unicode escapes.
QByteArray TextNaRtf(const QString& text);
// Rich text inserted at the cursor as it shows: fonts, sizes, colours,
// bold, italic, underline, alignment and bulleted items.
void VlozRtf(QTextCursor& kurzor, const QByteArray& rtf);

// The rich-text edit of the system: loads its lines from the stored form
// (RTF shows formatted, any other text as it is), saves them as RTF and
// prints them. Czech is its language.
class TKRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TKRichEdit(QWidget* parent = nullptr);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    void Clear() { clear(); }

    // The lines from a stream's bytes: RTF when they begin "{\rtf", else
    // plain UTF-8 text.
    void LoadFromStream(const QByteArray& data);
    // The lines as RTF.
    QByteArray SaveToStream() const;
    // Prints the whole text on the printer under the document title.
    void Print(const QString& titulek, QPrinter& printer) const;
};
