#pragma once

#include "platform/Exception.h"

#include <QByteArray>
#include <QFlags>
#include <QString>

// Types shared by datasets, fields, parameters and data links.

enum class TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat,
    ftCurrency, ftBCD, ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes,
    ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo, ftFixedChar,
    ftWideString, ftLargeint, ftVariant, ftGuid, ftTimeStamp, ftFMTBcd,
    ftWideMemo,
};

enum class TDataSetState {
    dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter,
    dsNewValue, dsOldValue, dsCurValue, dsBlockRead, dsInternalCalc, dsOpening,
};

enum class TDataEvent {
    deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll,
    deLayoutChange, deUpdateRecord, deUpdateState, deCheckBrowseMode,
    dePropertyChange, deFieldListChange, deFocusControl, deParentScroll,
};

enum class TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };

enum TProviderFlag { pfInUpdate = 0x01, pfInWhere = 0x02, pfInKey = 0x04, pfHidden = 0x08 };
Q_DECLARE_FLAGS(TProviderFlags, TProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProviderFlags)

enum TLocateOption { loCaseInsensitive = 0x01, loPartialKey = 0x02 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

enum class TGetMode { gmCurrent, gmNext, gmPrior };
enum class TGetResult { grOK, grBOF, grEOF, grError };
enum class TBookmarkFlag { bfCurrent, bfBOF, bfEOF, bfInserted };
enum class TDataAction { daFail, daAbort, daRetry };
enum class TBlobStreamMode { bmRead, bmWrite, bmReadWrite };
enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
// Where a dataset's record count stands (TDataSet::CountAhead): known
// (RecordCount answers at once), on its way (RecordCount waits for the rest
// of it), or not counted ahead (RecordCount would count now and wait for
// all of it).
enum class TCountState { csKnown, csCounting, csWouldWait };

// A record's position as its dataset encodes it; empty means none.
using TBookmark = QByteArray;
// The bytes of one buffered record, laid out by the dataset that allocates it.
using TRecordBuffer = char*;

// An error of a dataset, field or parameter, as the user reads it.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// The type's name as messages show it ("Integer").
QString FieldTypeName(TFieldType type);
