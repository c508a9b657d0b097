#pragma once

#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/KernelSql.h"
#include "platform/TComponent.h"

#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class TDataSet;
class TField;
class TParam;
class TParams;
enum class TFieldType;
enum class TParamType;

// ssoIntoRecord: the command runs within the post of its dataset's record;
// its outputs go into the record's fields, and it neither starts an edit
// of the record nor ends it (the post goes on).
enum class TSQLQuovaSSOption { ssoAutoParams = 0x01, ssoIntoRecord = 0x02 };
Q_DECLARE_FLAGS(TSQLQuovaSSOptions, TSQLQuovaSSOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSQLQuovaSSOptions)

// A command run on a connection with its parameters as host variables of
// the kernel: values always travel bound, never inside the text. The first
// Execute prepares the text; later ones reuse the prepared statement until
// Unprepare (a changed text or connection, logout, another application). A
// text whose first character is 0xDC runs unprepared.
class TSQLQuovaCmd : public TComponent, public ISQLQuovaAttached {
    Q_OBJECT
public:
    explicit TSQLQuovaCmd(TComponent* owner = nullptr);
    ~TSQLQuovaCmd() override;

    TSQLQuovaConnection* Connection() const { return FConnection; }
    void SetConnection(TSQLQuovaConnection* value);
    QString Statement() const { return FStatement; }
    virtual void SetStatement(const QString& value);
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* value);
    TParams* Params() { return GetParams(); }
    void SetParams(const TParams* value);
    TSQLQuovaSSOptions Options() const { return FOptions; }
    void SetOptions(TSQLQuovaSSOptions value) { FOptions = value; }

    virtual void Execute();
    void Unprepare();
    bool Prepared() const { return FHandle != 0; }
    // The kernel's result of the last execution at that index.
    qint32 Results(int index) const;
    int ResultCount() const { return FResultCount; }
    TParam* ParamByName(const QString& name);
    void ClearParams();
    TParam* CreateParam(const QString& name, TParamType paramType, TFieldType dataType);
    TParam* SetParamString(const QString& name, const QString& text, TParamType paramType);
    TParam* SetParamDateTime(const QString& name, TParamType paramType, const QDateTime& value);
    // Takes the value from memory as the data type keeps it (TParam::SetData),
    // except text: data then points to a pointer to zero-terminated UTF-8
    // (ftString, ftFixedChar) or UTF-16 (ftWideString) text. Byte and large
    // values are size bytes. No data gives a null value.
    TParam* SetParamData(const QString& name, TFieldType dataType, TParamType paramType, int size,
                         const void* data);
    void SetTextParamNames(const QStringList& names);
    QStringList TextParamNames() const { return FTextParamNames; }
    // The text as it was prepared (long parameter names shortened).
    QString PreparedText() const { return FPreparedText; }

    TNotifyEvent BeforeExecute;
    TNotifyEvent AfterExecute;

protected:
    virtual TParams* GetParams();
    virtual void RefreshParams() = 0;
    bool ParamsDerived() const { return FParamsDerived; }
    void SetParamsDerived(bool value) { FParamsDerived = value; }
    bool Deriving() const { return FDeriving; }
    void SetDeriving(bool value) { FDeriving = value; }
    bool IsDesigning() const { return ComponentState().testFlag(csDesigning); }
    bool IsLoading() const { return ComponentState().testFlag(csLoading); }
    TParams* ExistingParams() const { return FParams.get(); }

    void ConnectionLogout() override { Unprepare(); }
    void ConnectionDestroying() override;
    void ApplicationChanging() override { Unprepare(); }

private:
    TSQLQuovaConnection* LoggedInConnection();
    void BuildHostVariables(QString& text);
    void FillDescriptor(int index, TParam* param, THostVariable& var);
    void CopyValuesIn();
    void CopyLargeIn(TParam* param, TField* field, THostVariable& var);
    void CopyValuesOut();
    void FreeLargeValues();

    TSQLQuovaConnection* FConnection = nullptr;
    QString FStatement;
    TDataSet* FDataSet = nullptr;
    std::unique_ptr<TParams> FParams;
    TSQLQuovaSSOptions FOptions;
    std::vector<THostVariable> FVars;
    std::vector<uchar> FBuffer;
    int FBufferUsed = 0;
    std::array<uint32_t, SQL_RESULT_COUNT> FResults{};
    tstmt FHandle = 0;
    int FResultCount = 0;
    bool FParamsDerived = false;
    bool FDeriving = false;
    QStringList FTextParamNames;
    QString FPreparedText;
    QString FLayout;
};

// A statement whose parameters come from its text.
class TSQLQuovaStatement : public TSQLQuovaCmd {
    Q_OBJECT
public:
    using TSQLQuovaCmd::TSQLQuovaCmd;

    void SetStatement(const QString& value) override;
    void Execute() override;

protected:
    void RefreshParams() override;
};

// Long names are sent shortened: the first 15 characters, "_" and the
// parameter's index; every reference in the text is rewritten to match.
QString ShortHostName(const QString& name, int index);
QString RenameSQLParam(const QString& text, const QString& oldName, const QString& newName);
