#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// Captions of the main window. The window applies them whenever the language
// differs from the one it last applied.

// Buttons.
inline constexpr LabelText L_openButton = {0, "open...", "開く...", "aperire...", 0};
inline constexpr LabelText L_saveButton = {0, "save...", "保存...", "servare...", 0};
inline constexpr LabelText L_reset = {0, "reset", "リセット", "restituere", 0};
inline constexpr LabelText L_apply = {0, "apply", "適用", "adhibere", 0};
inline constexpr LabelText L_cancel = {0, "cancel", "キャンセル", "abrogare", 0};

// System menu, in menu order (separators are not labels).
inline constexpr LabelText L_moveWindow = {0, "move window...", "ウィンドウの移動...", "fenestram movere...", 0};
inline constexpr LabelText L_openFile = {0, "open file...", "ファイルを開く...", "fasciculum aperire...", 0};
inline constexpr LabelText L_saveFile = {0, "save file...", "ファイルを保存...", "fasciculum servare...", 0};
inline constexpr LabelText L_copy = {0, "copy", "コピー", "exscribere", 0};
inline constexpr LabelText L_paste = {0, "paste", "貼り付け", "inserere", 0};
inline constexpr LabelText L_about = {0, "about...", "バージョン情報...", "de programmate...", 0};
inline constexpr LabelText L_quit = {0, "quit", "終了", "exire", 0};

// Items of the settings combo box: which settings list the effect list shows.
inline constexpr LabelText SettingsComboItems[] = {
    {0, "Setting The Scaling Algorithm", "拡大縮小アルゴリズムの設定", "constitutio algorithmi magnitudinem mutandi", 0},
    {0, "Setting The Image Resolution For The Work", "作業用の画像解像度の設定", "constitutio resolutionis imaginis ad opus", 0},
    {0, "Setting The Background Color Of A Control", "コントロールの背景色の設定", "constitutio coloris fundi moderaminis", 0},
    EndOfLabels,
};

// Texts drawn over the preview: red after a preview render, green after Apply.
inline constexpr LabelText L_previewOverlay = {0, "PREVIEW", "プレビュー", "PRAEVISIO", 0};
inline constexpr LabelText L_filterOverlay = {0, "FILTER", "フィルター", "FILTRUM", 0};

// Status line after Apply, formatted with the elapsed seconds. The leading
// blank is part of the text; the lookup raises "%.4f" to "%.4F", which formats
// the same.
inline constexpr LabelText L_processingTime = {0, " processing time is %.4f seconds.",
                                               " 処理時間は %.4f 秒です。",
                                               " tempus processus est %.4f secundorum.", 0};

// Name of a picture pasted from the clipboard; the bitmap's handle number is
// appended to it.
inline constexpr LabelText L_pasteFile = {0, "PasteFile", "貼り付け画像", "ImagoInserta", 0};

// The editor's own menu and status messages.
inline constexpr LabelText L_languageMenu = {0, "language", "言語", "lingua", 0};
// The names of the languages, each in its own language, whatever is shown.
inline constexpr const char* kLanguageNames[] = {"English", "日本語", "Latina"};
// Said in the status line, followed by the file and the reason.
inline constexpr LabelText L_openFailed = {0, "could not open", "開けませんでした", "aperiri non potuit", 0};
inline constexpr LabelText L_saveFailed = {0, "could not save", "保存できませんでした", "servari non potuit", 0};
inline constexpr LabelText L_pasteFailed = {0, "the clipboard holds no picture", "クリップボードに画像がありません",
                                            "nulla imago in tabula transscriptionis", 0};

}  // namespace kestrova
