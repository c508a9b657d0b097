#pragma once

#include <QByteArray>
#include <QString>

// Rich text (RTF) as HTML: bold, italic and underline, colour, size and
// font of the characters, the alignment of paragraphs and bulleted items;
// runs of spaces become non-breaking spaces. With celyDokument the result
// is a whole HTML document, otherwise a fragment for a body.
QString RtfNaHtml(const QByteArray& rtf, bool celyDokument);
