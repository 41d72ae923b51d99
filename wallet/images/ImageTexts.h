// The messages of the icon catalogue, with their string-table numbers.
#pragma once

namespace ImageTexts {

// 65020, with the icon file's full path; "standart" kept as the original wrote it.
inline constexpr const char* kMissingStandardIcon = "Missing standart icon file - '%s'";
// 65021, with the icon file's full path; "must contains" kept as the original wrote it.
inline constexpr const char* kNeedsTwoSizes = "Icon file '%s' must contains 2 icons\n(16x16 and 32x32)";
// 65022, with width, height and the icon file's full path.
inline constexpr const char* kCannotCreateIconOfSize = "Cannot create icon %dx%d from '%s' file!";
// 65029, with the largest number of images a list holds; "icons is reached" kept as the original wrote it.
inline constexpr const char* kTooManyIcons = "Maximum number %s icons is reached. Remove some and try again!";

} // namespace ImageTexts
