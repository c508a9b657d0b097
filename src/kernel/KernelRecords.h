#pragma once

#include "kernel/KernelCursors.h"

#include <QString>
#include <cstdint>
#include <functional>

// Reading and writing records of a cursor or table in the platform's value
// encodings. Columns are counted from 1. A record's fixed-size columns come
// in column order, each in its kernel encoding; large values (CLOB, BLOB)
// are read and written by pieces at byte offsets (text as UTF-8). Strings
// are 16-bit characters (the wide form): capacity characters and a zero.
//
// Errors: 131 no such record; 140 the record was deleted through this
// cursor; 146 its table record is gone; 147 it is no longer a row of the
// cursor's query; 129 a large value that is null; 135 a cursor that takes no
// inserts; 154 a column or cursor that cannot be written; 165 no such column.

// The element of a value; columns hold one value, so any element means it.
constexpr int NOINDEX = 0xFFFF;

// The platform's system tables, read with cd_Read_ind by number. Their
// records are the object numbers that cd_Find_object gives, as the catalogue
// views TABTAB, OBJTAB and USERTAB number them with @. Two columns are
// served: the object's name (a wide string of OBJ_NAME_CAPACITY characters)
// and the identifier of its application (in USERTAB: of the user), 12 bytes,
// zeros for none.
enum : tobjnum {
    TABTAB_NUM = 0,  // tables
    OBJTAB_NUM = 1,  // applications, views, procedures and catalogue entries
    USERTAB_NUM = 2, // users and groups
};
constexpr int SYSTAB_NAME_COLUMN = 3;
constexpr int SYSTAB_UUID_COLUMN = 5;
constexpr int OBJ_NAME_CAPACITY = 63;
constexpr int SYSTAB_NAME_SIZE = (OBJ_NAME_CAPACITY + 1) * 2;

struct t_column_val_descr {
    int column_number = 0;
    const void* value = nullptr; // null writes the null value
    int value_size = 0;
};

bool cd_Read_record(cdp_t cdp, tcursnum number, trecnum record, void* buffer, int size);
bool cd_Read_ind(cdp_t cdp, tcursnum number, trecnum record, int column, int element, void* buffer, int size);
bool cd_Read_len(cdp_t cdp, tcursnum number, trecnum record, int column, int element, uint32_t& length);
bool cd_Read_var(cdp_t cdp, tcursnum number, trecnum record, int column, int element, uint32_t offset, uint32_t length,
    void* buffer, uint32_t& count);

bool cd_Write_ind(cdp_t cdp, tcursnum number, trecnum record, int column, int element, const void* value, int size);
// Cuts a large value to the length, or lengthens it (zero bytes; spaces for text).
bool cd_Write_len(cdp_t cdp, tcursnum number, trecnum record, int column, int element, uint32_t length);
// Writes a piece of a large value at the offset, lengthening it when needed.
bool cd_Write_var(cdp_t cdp, tcursnum number, trecnum record, int column, int element, uint32_t offset, uint32_t length,
    const void* data);
// Replaces a large value as a whole.
bool cd_Write_lob(cdp_t cdp, tcursnum number, trecnum record, int column, uint32_t length, const void* data);
bool cd_Write_record_ex(cdp_t cdp, tcursnum number, trecnum record, int count, const t_column_val_descr* values);
// Inserts a record; its number comes back in record (the next number of the
// cursor, or the record number in a table).
bool cd_Insert_record_ex(cdp_t cdp, tcursnum number, trecnum& record, int count, const t_column_val_descr* values);
// Deletes the record from its table; the cursor keeps its number (140).
bool cd_Delete(cdp_t cdp, tcursnum number, trecnum record);

// Calls each with the names of the columns of a table or view (its object
// number) in the order in which they are numbered from 1, the hidden record
// number left out, until it answers false. 149 for no such table.
bool cd_Enum_attributes_ex(cdp_t cdp, tobjnum table, const std::function<bool(const QString& name)>& each);
