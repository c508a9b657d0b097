#pragma once

// Names that the translator, the cursor code and the system schema share.
namespace SqlNames {

// Schema of the platform's built-ins, operators, collations and constants.
inline constexpr const char* SystemSchema = "_lumra_sys";

// Hidden column that numbers the records of every table the system creates;
// the dialect's `@` and the cursors' record numbers read it.
inline constexpr const char* RecnumColumn = "_recnum";

// Prefix of the parameters that carry host variables into a compiled block.
inline constexpr const char* HostParamPrefix = "hv_";

// Kernel error number of a statement the translator cannot read.
inline constexpr int SyntaxErrorNum = 183;

} // namespace SqlNames
