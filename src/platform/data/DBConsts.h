/*
 * Holds the dataset layer's error texts as UTF-16 templates and declares the two functions that
 * use them. A caller picks a template, has DBMessage put its arguments in place of %1 to %4, and
 * passes the result to DatabaseError, which throws it. The arguments go by position, so changing
 * the numbers in a template changes what its callers must pass.
 */
#pragma once

#include <QString>

// Messages of the dataset layer; %1, %2 take the names they mention.
namespace DBConsts {
inline constexpr char16_t SFieldNotFound[] = u"Pole '%1' nebylo nalezeno";
inline constexpr char16_t SParameterNotFound[] = u"Parametr '%1' nebyl nalezen";
inline constexpr char16_t SDataSetClosed[] = u"Operaci nelze provést nad zavřenou datovou sadou (%1)";
inline constexpr char16_t SDataSetOpen[] = u"Operaci nelze provést nad otevřenou datovou sadou (%1)";
inline constexpr char16_t SNotEditing[] = u"Datová sada %1 není v režimu úprav ani vkládání";
inline constexpr char16_t SDataSetReadOnly[] = u"Datovou sadu %1 nelze měnit, je určena jen ke čtení";
inline constexpr char16_t SDataSetEmpty[] = u"Nelze provést operaci nad prázdnou datovou sadou (%1)";
inline constexpr char16_t SFieldRequired[] = u"Pole '%1' musí mít hodnotu";
inline constexpr char16_t SFieldReadOnly[] = u"Pole '%1' nelze měnit";
// The field comes first and the type second; SNoFieldClass and SCannotConvert take them the other
// way round.
inline constexpr char16_t SFieldAccessError[] = u"K poli '%1' nelze přistupovat jako k typu %2";
// The one template that uses all four arguments: value, field, lower and upper bound. With "300",
// "Vek", "0" and "255" it reads "300 není platná hodnota pole 'Vek'. Povolený rozsah je 0 až 255".
inline constexpr char16_t SFieldRangeError[] = u"%1 není platná hodnota pole '%2'. Povolený rozsah je %3 až %4";
inline constexpr char16_t SNotAnInteger[] = u"'%1' není platné celé číslo";
inline constexpr char16_t SNotAFloat[] = u"'%1' není platné číslo";
inline constexpr char16_t SNotABoolean[] = u"'%1' není platná logická hodnota";
inline constexpr char16_t SNotADate[] = u"'%1' není platné datum";
inline constexpr char16_t SNotATime[] = u"'%1' není platný čas";
inline constexpr char16_t SNotADateTime[] = u"'%1' není platné datum a čas";
inline constexpr char16_t SDuplicateFieldName[] = u"Pole '%1' je v datové sadě dvakrát";
inline constexpr char16_t SNoFieldDefs[] = u"Datová sada %1 nemá definice polí";
// Has no placeholder, so DBMessage would return it unchanged whatever the arguments.
inline constexpr char16_t SRecordNotFound[] = u"Záznam nebyl nalezen";
inline constexpr char16_t SBookmarkNotFound[] = u"Záložka neodpovídá žádnému záznamu";
inline constexpr char16_t SCircularDataLink[] = u"Kruhové propojení datových zdrojů není dovoleno";
inline constexpr char16_t SLookupInfoError[] = u"Vyhledávací pole '%1' nemá úplné nastavení";
// Both counts must be made into text first, as DBMessage takes only strings.
inline constexpr char16_t SFieldCountMismatch[] = u"Počet polí (%1) neodpovídá počtu hodnot (%2)";
inline constexpr char16_t SNoFieldClass[] = u"Typ pole %1 není podporován (pole '%2')";
inline constexpr char16_t SFieldNoDataSet[] = u"Pole '%1' nepatří k žádné datové sadě";
inline constexpr char16_t SCannotConvert[] = u"Hodnotu typu %1 nelze převést na typ pole '%2'";
inline constexpr char16_t SBlobNotBlob[] = u"Pole '%1' není pole velkého objektu";
inline constexpr char16_t SParamTypeNotSupported[] = u"Hodnotu parametru '%1' typu %2 nelze převzít z paměti";
} // namespace DBConsts

// The message with its arguments filled in.
QString DBMessage(const char16_t* text, const QString& a1 = {}, const QString& a2 = {},
                  const QString& a3 = {}, const QString& a4 = {});
// Being noreturn, it can end a branch of a function that returns a value without a return
// statement after it.
[[noreturn]] void DatabaseError(const QString& message);
