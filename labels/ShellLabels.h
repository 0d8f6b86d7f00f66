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

// The search field over the effect list, before anything is typed, and the
// one row of its list when nothing is found.
inline constexpr LabelText L_searchEffects = {0, "search effects (ctrl+f)", "エフェクトを検索 (Ctrl+F)",
                                              "effectus quaerere (ctrl+f)", 0};
inline constexpr LabelText L_noEffectFound = {0, "no effect has that name", "その名前のエフェクトはありません",
                                              "nullus effectus hoc nomine", 0};

// The toggles over the preview: the picture before the effect, and both
// halves side by side with a divider between them.
inline constexpr LabelText L_beforeToggle = {0, "before", "適用前", "ante", 0};
inline constexpr LabelText L_splitToggle = {0, "split", "分割", "divisum", 0};

// Puts the kestrova-cli line that renders the current effect on the clipboard.
inline constexpr LabelText L_copyAsCommand = {0, "copy as command", "コマンドとしてコピー", "ut mandatum exscribere", 0};

// The editor's own menu and status messages.
inline constexpr LabelText L_languageMenu = {0, "language", "言語", "lingua", 0};
// The names of the languages, each in its own language, whatever is shown.
inline constexpr const char* kLanguageNames[] = {"English", "日本語", "Latina"};
// Said in the status line, followed by the file and the reason.
inline constexpr LabelText L_openFailed = {0, "could not open", "開けませんでした", "aperiri non potuit", 0};
inline constexpr LabelText L_saveFailed = {0, "could not save", "保存できませんでした", "servari non potuit", 0};
inline constexpr LabelText L_pasteFailed = {0, "the clipboard holds no picture", "クリップボードに画像がありません",
                                            "nulla imago in tabula transscriptionis", 0};
// Apply that made no picture: stopped by the user (Escape, right button) or failed.
inline constexpr LabelText L_applyStopped = {0, "apply was stopped; no picture was added",
                                             "適用を中止しました。画像は追加されていません",
                                             "applicatio intermissa est; nulla imago addita est", 0};
inline constexpr LabelText L_applyFailed = {0, "apply made no picture (out of memory)",
                                            "適用で画像を作れませんでした(メモリ不足)",
                                            "applicatio nullam imaginem fecit (memoria deficit)", 0};
// Followed by the path the picture was written to.
inline constexpr LabelText L_savedTo = {0, "saved to", "保存先", "servatum in", 0};
// Said after a picture opened whose colour profile could not be read; the
// path follows.
inline constexpr LabelText L_profileNotUnderstood = {0, "colour profile not understood, colours taken as sRGB",
                                                     "カラープロファイルを読めないため sRGB として開きました",
                                                     "descriptio colorum non intellecta, colores ut sRGB accepti", 0};
// Asked before Save replaces a file; the path follows on the next line.
inline constexpr LabelText L_replaceFile = {0, "this file exists already. replace it?",
                                            "このファイルは既にあります。置き換えますか?",
                                            "hic fasciculus iam exstat. substituere?", 0};
// Tooltip of an effect drawn dimmed in the effect list.
inline constexpr LabelText L_notBuiltYet = {0, "dimmed effects are not built yet; they come in a later version",
                                            "淡色の効果はまだ作られていません。後の版で加わります",
                                            "effectus obscurati nondum facti sunt; postea venient", 0};
// Closing a picture tab (menu item, close button, Ctrl+W).
inline constexpr LabelText L_closePicture = {0, "close picture", "画像を閉じる", "imaginem claudere", 0};
inline constexpr LabelText L_closeUnsaved = {0, "this picture is an unsaved result. close it and lose it?",
                                             "この画像は保存していない結果です。閉じて破棄しますか?",
                                             "haec imago effectus non servatus est. claudere et amittere?", 0};
// With every place taken by unsaved pictures: asked before the oldest goes,
// and said when the user keeps it and the new picture is not added.
inline constexpr LabelText L_dropOldestUnsaved = {
    0, "15 pictures are held and none is saved. close the oldest unsaved picture to make room?",
    "15枚の画像を保持していて、保存済みのものがありません。最も古い未保存の画像を閉じて場所を空けますか?",
    "XV imagines tenentur neque ulla servata est. vetustissimam non servatam claudere ut locus fiat?", 0};
inline constexpr LabelText L_pictureNotAdded = {
    0, "the new picture was not added: 15 pictures are held. save or close one first",
    "新しい画像は追加されませんでした。15枚を保持しています。先に保存するか閉じてください",
    "imago nova non addita est: XV imagines tenentur. prius unam serva aut claude", 0};
// The menu of recently opened files, and its item that empties it.
inline constexpr LabelText L_recentFiles = {0, "recent files", "最近使ったファイル", "fasciculi recentes", 0};
// The settings combo's way back from a settings list to the effects.
inline constexpr LabelText L_backToEffects = {0, "back to the effect list", "効果の一覧に戻る",
                                              "ad indicem effectuum redire", 0};

}  // namespace kestrova
