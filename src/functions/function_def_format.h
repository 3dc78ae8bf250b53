// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixed texts of the function definition file, shared by its reader and
// its writer. Matched exactly, letter case included.
namespace function_def_format {

inline constexpr const char* kFileName = "VarnelFunctionDef.txt";
inline constexpr const char* kLineEnd = "\r\n";

inline constexpr const char* kGroupHeader = "[FUNCTION_GROUP_DEF]";
inline constexpr const char* kFunctionHeader = "[FUNCTION_DEF]";
inline constexpr const char* kDefineWord = "define";

inline constexpr const char* kGroupNumber = "GROUPNUM";
inline constexpr const char* kGroupName = "GROUPNAME";
inline constexpr const char* kFunctionName = "FUNCTIONNAME";
inline constexpr const char* kFunctionOpcode = "FUNCTIONOPCODE";
inline constexpr const char* kFunctionLabel = "FUNCTIONLABEL";
inline constexpr const char* kFunctionTextColour = "FUNCTIONTEXTCOLOR";
inline constexpr const char* kFunctionButtonColour = "FUNCTIONBUTTONCOLOR";

inline constexpr char kComment = '!';
inline constexpr char kDirective = '#';
inline constexpr char kHeaderOpen = '[';
inline constexpr char kHeaderClose = ']';
inline constexpr char kValueSeparator = '=';

// A colour text is a define name or an expression from "RGB" on.
inline constexpr const char* kColourStart = "RGB";

// Defines beyond this many are dropped.
inline constexpr int kMaxDefines = 50;

inline constexpr const char* kUnknownKeywordMessage = "Unknown keyword in Function Definition File line %d: %s";
inline constexpr const char* kCannotOpenMessage =
    "Can't open a function definition file.  Setting defaults function list.";
inline constexpr const char* kCannotWriteMessage = "New function file %s could not be opened";

inline constexpr const char* kImportChooserTitle = "Function Table File";
inline constexpr const char* kExportChooserTitle = "Function Table File Export";
inline constexpr const char* kImportFilterText = "Data file(*.txt)";
inline constexpr const char* kExportFilterText = "Text file(*.txt)";
inline constexpr const char* kTextPattern = "*.txt";
inline constexpr const char* kAllFilesText = "All files(*.*)";
inline constexpr const char* kAllFilesPattern = "*.*";
inline constexpr const char* kDefaultExtension = "txt";

}  // namespace function_def_format
