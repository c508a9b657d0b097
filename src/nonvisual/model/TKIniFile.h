#pragma once

#include "platform/TMemIniFile.h"

class TField;

// An ini file kept in the text of a memo column: filled from the field and
// written back into it; it never touches the disk.
class TKIniFile : public TMemIniFile {
public:
    // Loads a memo field; any other kind of field gives an internal
    // message and an empty ini; null gives an empty ini.
    explicit TKIniFile(TField* field = nullptr);

    // Replaces the whole content by the field's text; null empties the ini.
    void LoadValues(TField* field);
    // The same from a text (an empty one empties the ini).
    void LoadText(const QString& text);
    // Writes the whole ini text into a memo field, posting its dataset;
    // any other field raises ExceptLumravia and stays untouched.
    void SaveToField(TField* field) const;
    bool JePrazdny() const;
};
